#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Camera;
class Image;
class SceneObject;
class Transform;

/// Small operations on collections, numbers, texts and scene objects.
namespace Tolvex::ExtensionMethods {

/// The element type's default for an index out of range.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetSafe(const List& list, int index) {
    if (index < 0 || index >= std::ranges::ssize(list)) return {};
    return list[index];
}

/// The element type's default for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    return GetSafe(list, ::Random::Range(0, static_cast<int>(std::ranges::size(list))));
}

template <std::ranges::range List>
bool IsNullOrEmpty(const List* list) {
    return !list || std::ranges::empty(*list);
}

inline bool NotNulAndEmpty(std::string_view text) { return !text.empty(); }

/// Counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);
/// Degrees from +y towards +x, from 0 up to 360.
float Angle(Vec2 vector);

/// From `value - delta` up to, not including, `value + delta`, but never below 1.
int RandomNear(int value, int delta);
/// Moves x and y to a random point within the radius.
Vec3 NearInCircleRaidus(Vec3 position, float radius);
/// `amount` distinct numbers from `min` up to, not including, `max`; none when there are not that many.
std::vector<int> RndNums(int min, int max, int amount);

/// The offsets widen the screen on each side, in pixels.
bool IsOnScreen(const Camera& camera, Vec3 position, float widthOffset = 0, float heightOffset = 0);
/// Where the main camera sees `position`, from the centre of a canvas that covers the screen.
Vec2 WorldToCanvasCoords(Vec3 position, Vec2 canvasSize);

/// 0.256 is "25" or "25%".
std::string ToPercent(float value, bool bAddSymbol);
std::string RemoveNewLinesAndSpaces(std::string text);

/// The root itself or the first object below it with that name, depth first; null when there is none.
Transform* FindTransform(Transform& root, std::string_view name);

/// Both leave the image as it is when the load fails.
Routine LoadSprite(Ref<Image> image, std::string uid);
void LoadSpriteAsync(Image& image, std::string_view address);

/// Returns a pooled object to its pool, and destroys any other. Harmless for one that is gone.
void CustomDestroy(Ref<SceneObject> object);

}  // namespace Tolvex::ExtensionMethods
