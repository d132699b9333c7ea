/*
 * Holds a material's named values and bends a placement for the bump after an impact. Four names
 * are stored in the material itself, and the rest in a look that several materials may share.
 * Writing one of the rest first gives the material a look of its own, so the others keep theirs.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace {

// The largest squash along the impact axis, as a share of the length, before it fades.
constexpr float kBumpSquash = 0.3f;
constexpr float kBumpSway = 0.16f;
/// Radians a second. The two differ so that the wobble does not look mechanical.
constexpr float kSquashRate = 21;
constexpr float kSwayRate = 14;

}  // namespace

Vec4 Material::GetVector(std::string_view name) const {
    if (name == "_Color") return color;
    if (name == "_ControlTime") return controlTime;
    if (name == "_ModelOrigin") return modelOrigin;
    if (name == "_ImpactOrigin") return impactOrigin;
    const auto found = std::ranges::find(look->parameters, name, &Parameter::name);
    // An unknown name reads as zero, not as an error.
    return found == look->parameters.end() ? Vec4(0) : found->value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (name == "_Color") {
        color = value;
    } else if (name == "_ControlTime") {
        controlTime = value;
    } else if (name == "_ModelOrigin") {
        modelOrigin = value;
    } else if (name == "_ImpactOrigin") {
        impactOrigin = value;
    } else {
        std::vector<Parameter>& parameters = OwnLook().parameters;
        const auto found = std::ranges::find(parameters, name, &Parameter::name);
        (found == parameters.end() ? parameters.emplace_back(Parameter{std::string(name)}) : *found).value = value;
    }
}

// Copies the look only while it is shared. Every write to a look has to go through here, or it
// would show on other materials.
Material::Look& Material::OwnLook() {
    if (look.use_count() > 1) look = std::make_shared<Look>(*look);
    return *look;
}

// The bump is a squash and a shear, so it fits into the placement and bumped meshes need no draw call of their own.
Mat4 Material::Bumped(const Mat4& placement) const {
    const float time = controlTime.x;
    if (time >= kBumpSeconds) return placement;

    const Vec3 origin = modelOrigin;
    const Vec3 axis = Normalized(Vec3(impactOrigin) - origin);
    // An impact at the model's origin has no direction to squash along.
    if (axis == Vec3(0)) return placement;

    // Falls from 1 to 0, and is down to an eighth at half time, so the bump ends without a jump.
    const float strength = std::pow(1 - time / kBumpSeconds, 3.0f);
    const float squash = kBumpSquash * strength * std::sin(time * kSquashRate);
    const Vec3 sway = glm::cross(axis, kForward) * kBumpSway * strength * std::sin(time * kSwayRate);
    // Along the axis the scale is 1 - squash, across it 1 + squash / 2: a squash of 0.2 gives 0.8
    // and 1.1, which roughly keeps the volume. The sway is at right angles to the axis and so only
    // shears.
    const glm::mat3 wobble = glm::mat3(1 + squash / 2) + glm::outerProduct(sway - axis * squash * 1.5f, axis);

    Mat4 bump(wobble);
    // This shift keeps the model's origin in place while the rest wobbles round it.
    bump[3] = Vec4(origin - wobble * origin, 1);
    return bump * placement;
}
