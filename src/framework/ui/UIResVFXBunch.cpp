#include "framework/ui/UIResVFXBunch.h"

#include <fmt/format.h>

#include "framework/core/Constants.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/core/TheObjectPool.h"
#include "framework/ui/UIResVFX.h"
#include "platform/assets/Addressables.h"
#include "platform/ui/Image.h"

namespace Tolvex {
namespace {

constexpr int kMostIcons = 12;
constexpr int kIconsWithoutItem = 10;

int IconCount(const std::optional<Item>& item) { return item ? std::min(item->Amount, kMostIcons) : kIconsWithoutItem; }

/// What the icons of one bunch have in common.
struct Flight {
    /// For an icon that already stands at the start, under its bunch.
    void Launch(UIResVFX& icon, int index) const {
        icon.GetTransform().SetLocalScale(scale);
        ExtensionMethods::LoadSpriteAsync(icon.GetObject().Require<Image>(), iconPath);
        icon.SetDistort(index, destination, index == iconCount - 1 ? icon.GetObject().Parent() : nullptr);
    }

    int iconCount;
    std::string iconPath;
    Ref<Transform> destination;
    float scale;
};

}  // namespace

void UIResVFXBunch::Init(const std::optional<Item>& item, Transform& destination, Vec3 startPosLocal, float scale) {
    // They are taken first: when the pool runs out, the last icon that it did give has to remove the bunch.
    std::vector<SceneObject*> icons;
    for (int i = 0; i < IconCount(item); ++i) {
        if (SceneObject* icon = TheObjectPool::Get(Constants::VFX::SoftVFX)) icons.push_back(icon);
    }
    const std::string iconPath = item ? fmt::format("{}/{}.png", item->Type, item->UID) : "Resource/SOFT.png";
    const Flight flight{static_cast<int>(icons.size()), iconPath, destination, scale};
    for (int index = 0; SceneObject* const icon : icons) {
        icon->SetParent(&GetObject());
        icon->GetTransform().SetLocalPosition(startPosLocal);
        flight.Launch(icon->Require<UIResVFX>(), index++);
    }
}

Routine UIResVFXBunchAsync::Init(std::optional<Item> item, std::string iconPath, Ref<Transform> destination,
                                 Vec3 startPos, float scale) {
    // Another component's routine may wait for this one, and outlive the bunch.
    const Ref<UIResVFXBunchAsync> self(*this);
    const Flight flight{IconCount(item), std::move(iconPath), destination, scale};
    const auto answered = std::make_shared<int>(0);
    for (int index = 0; self && index < flight.iconCount; ++index) {
        // Launched by the callback, because this routine resumes only after the new icon would have been drawn.
        const auto launch = [flight, answered, index, startPos](SceneObject* icon) {
            ++*answered;
            if (!icon) return;
            icon->GetTransform().SetPosition(startPos);
            flight.Launch(icon->Require<UIResVFXAsync>(), index);
        };
        Addressables::Instantiate(ResVFXAsyncAddressablePath, &GetObject(), {*this, launch});
        co_await Until([&] { return !self || *answered > index; });
    }
}

}  // namespace Tolvex
