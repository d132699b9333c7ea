/*
 * Offers free functions for geometry, random choice, screen positions, text, sprites and the
 * removal of scene objects. They keep no state of their own; beyond the arguments, some depend on
 * the random generator, the engine's screen or the main camera. Sprites are set once their load
 * has finished, and removal goes through the pool helpers.
 */
#include "framework/core/ExtensionMethods.h"

#include <numeric>
#include <unordered_set>

#include "framework/core/PoolExtensionMethods.h"
#include "framework/core/PoolObject.h"
#include "platform/assets/Addressables.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Tolvex::ExtensionMethods {

Vec2 Rotate(Vec2 vector, float degrees) {
    const float sin = std::sin(glm::radians(degrees));
    const float cos = std::cos(glm::radians(degrees));
    return {cos * vector.x - sin * vector.y, sin * vector.x + cos * vector.y};
}

// `atan2` takes x first, which measures from +y, and gives negative degrees on the left side: (-1,
// 0) is -90 and becomes 270.
float Angle(Vec2 vector) { return glm::degrees(std::atan2(vector.x, vector.y)) + (vector.x < 0 ? 360 : 0); }

// The limits are raised separately so that at least 1 can come out: 2 with a delta of 5 draws from
// 1 to 6.
int RandomNear(int value, int delta) { return ::Random::Range(std::max(1, value - delta), std::max(2, value + delta)); }

Vec3 NearInCircleRaidus(Vec3 position, float radius) {
    return position + Vec3(::Random::InsideUnitCircle() * radius, 0);
}

std::vector<int> RndNums(int min, int max, int amount) {
    // In 64 bits, since `max - min` can exceed an int when the ends have opposite signs.
    const std::int64_t available = std::int64_t{max} - min;
    if (amount <= 0 || available < amount) return {};

    std::vector<int> numbers;
    // Every number is wanted, so they come in ascending order, without a draw; redrawing repeats
    // would be slow for the last ones.
    if (available == amount) {
        numbers.resize(amount);
        std::iota(numbers.begin(), numbers.end(), min);
        return numbers;
    }
    std::unordered_set<int> drawn;
    while (std::ssize(numbers) < amount) {
        const int number = ::Random::Range(min, max);
        if (drawn.insert(number).second) numbers.push_back(number);
    }
    return numbers;
}

bool IsOnScreen(const Camera& camera, Vec3 position, float widthOffset, float heightOffset) {
    const Vec3 point = camera.WorldToScreenPoint(position);
    const Vec2 screen = Engine::Current().GetOutside().screen.size;
    return point.x > -widthOffset && point.x < screen.x + widthOffset && point.y > -heightOffset &&
           point.y < screen.y + heightOffset;
}

Vec2 WorldToCanvasCoords(Vec3 position, Vec2 canvasSize) {
    const Ref<Camera> camera = Camera::Main();
    // The viewport runs from 0 to 1: 0.75 on a canvas 800 wide gives 200. A main camera must
    // exist.
    return (Vec2(camera->WorldToViewportPoint(position)) - 0.5f) * canvasSize;
}

std::string ToPercent(float value, bool bAddSymbol) {
    return std::to_string(static_cast<long long>(std::floor(value * 100))) + (bAddSymbol ? "%" : "");
}

std::string RemoveNewLinesAndSpaces(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    return text;
}

Transform* FindTransform(Transform& root, std::string_view name) {
    if (name.empty()) return nullptr;
    if (root.GetObject().Name() == name) return &root;
    const SceneObject* found = root.GetObject().FindChild(name);
    return found ? &found->GetTransform() : nullptr;
}

Routine LoadSprite(Ref<Image> image, std::string uid) {
    const Pending<const Sprite*> load = Addressables::LoadSprite(std::move(uid));
    co_await load.Finished();
    // The image may have gone during the wait, so it is checked only now.
    if (image && load.Result()) image->SetSprite(load.Result());
}

void LoadSpriteAsync(Image& image, std::string_view address) {
    const auto show = [&image](const Sprite* sprite) {
        if (sprite) image.SetSprite(sprite);
    };
    Addressables::LoadSprite(std::string(address), {image, show});
}

void CustomDestroy(Ref<SceneObject> object) {
    const PoolObject* pooled = object ? object->Get<PoolObject>() : nullptr;
    if (pooled && pooled->IsPooled()) {
        PoolExtensionMethods::PoolDestroy(object);
    } else {
        PoolExtensionMethods::ADestroy(object);
    }
}

}  // namespace Tolvex::ExtensionMethods
