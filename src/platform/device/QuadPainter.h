#pragma once

#include <array>
#include <vector>

#include "platform/device/GlObjects.h"
#include "platform/device/SpriteAtlas.h"
#include "platform/render/Quad.h"

/// Draws quads in the order in which they are added, gathering them into as few draw calls as pays.
/// Whoever changes GL state calls `Flush` first.
class QuadPainter {
public:
    QuadPainter();

    void BeginFrame(Vec2 screenSize);
    /// How the quads that follow get from their space into a viewport of that many pixels.
    void SetProjection(const Mat4& toClipSpace, Vec2 viewportSize);
    void Add(const Quad& quad);
    void Flush();

    /// Draws the quad at once, filled from `texture` with its corners' own texture coordinates.
    void DrawTextured(const Quad& quad, GLuint texture);
    /// Whether nothing shows through the quad.
    bool IsOpaque(const Quad& quad);

    /// Since the frame began.
    int DrawCalls() const { return drawCalls; }

private:
    /// Each can draw what the one before it can, and costs more for every pixel.
    enum Shader { kPlain, kSprites, kSpritesAndGlyphs };

    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Vec2 edge;
        Vec4 color;
        Vec4 outlineColor;
    };
    using Corners = std::array<Vec4, 4>;

    Corners Project(const Quad& quad) const;
    float PixelArea(const Corners& corners) const;
    SpriteAtlas::Region FindSprite(const Quad& quad, float pixelArea);
    void ChooseShader(const Quad& quad, float pixelArea);
    void Append(const Quad& quad, const Corners& corners, const SpriteAtlas::Region& region, Vec2 edge);
    void Draw(GLuint texture);

    SpriteAtlas atlas;
    std::array<GlProgram, 3> programs;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;

    Mat4 projection{1};
    Vec2 viewport{1};
    float largeArea = 0;
    Shader shader = kPlain;
    /// The pixels of the gathered quads.
    float gatheredArea = 0;
    std::vector<Vertex> vertices;
    int drawCalls = 0;
};
