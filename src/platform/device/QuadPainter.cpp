/*
 * Gathers quads in one vertex list and draws them in as few calls as it can. Add projects the
 * corners, finds their place in the atlas, chooses a shader and appends four vertices; Flush draws
 * the list. Since the corners are stored in clip space, the projection may change between quads
 * without a flush, but the framebuffer, viewport, scissor and depth test take effect only at the
 * draw. Plain quads, sprites and glyphs all read the one atlas, which is what lets them share a
 * call.
 */
#include "platform/device/QuadPainter.h"

#include <algorithm>

#include "platform/render/GlyphTexture.h"
#include "platform/render/Sprite.h"

namespace {

// Makes 16384 vertices, well within the reach of 16-bit indices.
constexpr std::size_t kQuadsPerDraw = 4096;
/// A quad that covers this share of the screen is worth a draw call with a cheaper shader.
constexpr float kLargeShare = 0.1f;

float Area(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 first = c - a, second = d - b;
    // Half the cross product of the diagonals. For 100 by 50 they are (100, 50) and (-100, 50),
    // which gives 10000 / 2 = 5000.
    return std::abs(first.x * second.y - first.y * second.x) / 2;
}

/// How many pixels one unit of a picture of that size takes up in the quad.
float Magnification(const Quad& quad, float pixelArea, Vec2 pictureSize) {
    const auto& [a, b, c, d] = quad.corners;
    const float area = Area(a.uv, b.uv, c.uv, d.uv) * pictureSize.x * pictureSize.y;
    // A whole sprite of 50 by 20 units spread over 4000 pixels gives the root of 4000 / 1000, so
    // 2. Without any uv area the scale falls back to 1.
    return area > 0 ? std::sqrt(pixelArea / area) : 1;
}

Vec4 Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    // An alpha of 0 makes the shared blend function add the colour and keep all that lies beneath.
    return {Vec3(color.r, color.g, color.b) * alpha, additive ? 0 : alpha};
}

}  // namespace

QuadPainter::QuadPainter()
    : programs{GlProgram({"quad"}), GlProgram({"quad"}, "#define SPRITES\n"),
               GlProgram({"quad"}, "#define SPRITES\n#define GLYPHS\n")},
      vertexBuffer(MakeGlBuffer()) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (GLuint i = 0; i < sizeof(Vertex) / sizeof(Vec4); ++i) SetGlAttribute(i, 4, sizeof(Vertex), i * sizeof(Vec4));

    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad gets 4, 5,
        // 6, 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    // The vertex array remembers this binding, so the buffer's name need not be kept.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, MakeGlBuffer());
    FillGlBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    vertices.reserve(kQuadsPerDraw * 4);
}

void QuadPainter::BeginFrame(Vec2 screenSize) {
    atlas.BeginFrame(screenSize);
    largeArea = screenSize.x * screenSize.y * kLargeShare;
    drawCalls = 0;
}

void QuadPainter::SetProjection(const Mat4& toClipSpace, Vec2 viewportSize) {
    projection = toClipSpace;
    viewport = viewportSize;
}

QuadPainter::Corners QuadPainter::Project(const Quad& quad) const {
    Corners corners;
    for (int i = 0; i < 4; ++i) corners[i] = projection * Vec4(quad.corners[i].position, 1);
    return corners;
}

float QuadPainter::PixelArea(const Corners& corners) const {
    // Clip space is 2 wide, hence the half: x from -1 to 1 in a viewport of 800 runs from -400 to
    // 400. The floor on w keeps corners at or behind the eye from dividing by zero or flipping
    // sign.
    const auto pixel = [&](int i) { return Vec2(corners[i]) / std::max(corners[i].w, 0.01f) * viewport * 0.5f; };
    return Area(pixel(0), pixel(1), pixel(2), pixel(3));
}

void QuadPainter::Add(const Quad& quad) {
    const Corners corners = Project(quad);
    const float area = PixelArea(corners);
    // Written this way round so that NaN is turned away along with empty quads.
    if (!(area > 0)) return;

    // A plain quad points at white, so that it can also go through the sprite shaders.
    SpriteAtlas::Region region = atlas.White();
    Vec2 edge(0);
    if (const GlyphTexture* glyphs = quad.glyphs) {
        region = atlas.Find(*glyphs);
        const float pixelsPerTexel = Magnification(quad, area, Vec2(glyphs->width, glyphs->height));
        // Both widths are converted from texels to pixels on the screen: a spread of 4 at 3 pixels
        // a texel gives 24.
        edge = Vec2(2 * glyphs->spread, quad.outlineWidth) * pixelsPerTexel;
    } else if (quad.sprite) {
        region = FindSprite(quad, area);
    }
    // Comes after FindSprite, which may flush and so reset the area gathered so far.
    ChooseShader(quad, area);
    Append(quad, corners, region, edge);
}

SpriteAtlas::Region QuadPainter::FindSprite(const Quad& quad, float pixelArea) {
    const float pixelsPerUnit = Magnification(quad, pixelArea, quad.sprite->Size());
    if (const auto region = atlas.Find(*quad.sprite, pixelsPerUnit)) return *region;
    // The waiting quads refer to places in the atlas, so they have to be drawn before those are
    // given away.
    Flush();
    atlas.MakeRoom();
    // Throws if the sprite finds no place even now.
    return atlas.Find(*quad.sprite, pixelsPerUnit).value();
}

bool QuadPainter::IsOpaque(const Quad& quad) {
    if (quad.glyphs || quad.additive) return false;
    if (std::ranges::any_of(quad.corners, [](const Quad::Corner& corner) { return corner.color.a < 1; })) return false;
    // This may put the sprite into the atlas, and even flush, which is why the method is not
    // const.
    return !quad.sprite || FindSprite(quad, PixelArea(Project(quad))).opaque;
}

void QuadPainter::ChooseShader(const Quad& quad, float pixelArea) {
    const Shader needed = quad.glyphs ? kSpritesAndGlyphs : quad.sprite ? kSprites : kPlain;
    // In a shared call, either this quad or those before it get a dearer shader than they need.
    const float overpaidArea = needed < shader ? pixelArea : needed > shader ? gatheredArea : 0;
    // On a screen of 800 by 600 the limit is 48000 pixels. After sprites, a plain quad of 60000
    // starts a new call, while one of 100 joins theirs.
    if (vertices.size() == kQuadsPerDraw * 4 || overpaidArea >= largeArea) Flush();
    // An empty list owes nothing to the last shader. Otherwise the dearer one wins, since it can
    // draw both kinds.
    shader = vertices.empty() ? needed : std::max(shader, needed);
    gatheredArea += pixelArea;
}

void QuadPainter::Append(const Quad& quad, const Corners& corners, const SpriteAtlas::Region& region, Vec2 edge) {
    const Vec4 outline = Premultiplied(quad.outlineColor, quad.additive);
    for (int i = 0; i < 4; ++i) {
        const Quad::Corner& corner = quad.corners[i];
        vertices.push_back({corners[i], region.origin + region.extent * corner.uv, edge,
                            Premultiplied(corner.color, quad.additive), outline});
    }
}

void QuadPainter::Flush() { Draw(atlas.Texture()); }

void QuadPainter::DrawTextured(const Quad& quad, GLuint texture) {
    // The waiting quads need the atlas, and a call has only one texture.
    Flush();
    shader = kSprites;
    Append(quad, Project(quad), {Vec2(0), Vec2(1)}, Vec2(0));
    Draw(texture);
}

void QuadPainter::Draw(GLuint texture) {
    if (!vertices.empty() && programs[shader]) {
        glUseProgram(programs[shader].Id());
        glBindTexture(GL_TEXTURE_2D, texture);
        // Set for each draw, because the mesh painter changes the same state. With the depth mask
        // off, quads can be hidden by meshes but hide nothing themselves.
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        FillGlBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls;
    }
    // Emptied even when the program is unusable, so that undrawn quads do not pile up.
    vertices.clear();
    gatheredArea = 0;
}
