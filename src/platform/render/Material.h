#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class Sprite;

/// How a mesh is drawn: a shader from assets/shaders, and its parameters. assets/materials/README.md describes the
/// files and lists what each shader reads.
///
/// "_Color" multiplies the vertex colours. With the shader "lit", a vertex whose uv.x is 1 keeps its own colour: that
/// is how a palette recolours a tile's top and leaves its sides alone.
///
/// Any material wobbles like jelly for a moment after "_ControlTime" (seconds) was 0, about "_ModelOrigin" and pushed
/// from "_ImpactOrigin". Copies that differ only in these three and in "_Color" are still drawn in one batch.
class Material {
public:
    enum class Blend { Opaque, Alpha, Additive };

    struct Parameter {
        std::string name;
        Vec4 value;
    };

    /// What the meshes of one batch have in common.
    struct Look {
        std::string shader = "lit";
        Blend blend = Blend::Opaque;
        bool twoSided = false;
        /// Opaque, but drawn after the rest because so much stands in front of it: the sea, a backdrop.
        bool backdrop = false;
        /// Repeats beyond 0..1.
        const Sprite* texture = nullptr;
        Vec2 textureOffset{0};
        Vec2 textureScale{1};
        std::vector<Parameter> parameters;
    };

    /// assets/materials/<name>.material, shared by all who ask. A missing or malformed one is logged with its name,
    /// once, and answers the default.
    static std::shared_ptr<const Material> Load(std::string_view name);
    /// Lit and opaque, in the mesh's own colours.
    static std::shared_ptr<const Material> Default();

    Material() = default;
    explicit Material(Look look) : look(std::make_shared<Look>(std::move(look))) {}

    /// A parameter that was never set reads as zero, except "_Color" (white) and "_ControlTime" (at rest).
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    /// "_Color".
    Color MainColor() const { return {color.r, color.g, color.b, color.a}; }

    void SetMainTextureOffset(Vec2 value) { OwnLook().textureOffset = value; }
    void SetMainTextureScale(Vec2 value) { OwnLook().textureScale = value; }

    const Look& GetLook() const { return *look; }
    /// A mesh's placement in the world, with the jelly bump on top.
    Mat4 Bumped(const Mat4& placement) const;

private:
    static constexpr float kBumpSeconds = 1.2f;

    Look& OwnLook();

    /// Shared with copies until one of them changes it.
    std::shared_ptr<Look> look = std::make_shared<Look>();
    Vec4 color{1};
    Vec4 controlTime{kBumpSeconds, 0, 0, 0};
    Vec4 modelOrigin;
    Vec4 impactOrigin;
};
