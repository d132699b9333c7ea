#pragma once

#include <optional>
#include <string>

#include "framework/core/Item.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// A reward flying into its counter as icons from the object pool: one for each of the item's amount, at most 12, and
/// 10 without an item. The bunch is removed when its last icon has landed.
class UIResVFXBunch final : public Component {
public:
    /// The icons show the sprite "Type/UID.png".
    void Init(const std::optional<Item>& item, Transform& destination, Vec3 startPosLocal, float scale);
};

/// The same effect, with icons that are made by address.
class UIResVFXBunchAsync final : public Component {
public:
    /// Ends when the last icon has been made, or when the bunch is destroyed. `startPos` is in the world.
    Routine Init(std::optional<Item> item, std::string iconPath, Ref<Transform> destination, Vec3 startPos,
                 float scale);

    /// Of a template with a `UIResVFXAsync`.
    std::string ResVFXAsyncAddressablePath;
};

}  // namespace Tolvex
