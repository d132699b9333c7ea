/*
 * Pairs a name with a builder that puts the components on an object. Both icons get the same
 * picture and differ in what drives them: the pooled one carries a `PoolObject` and a `UIResVFX`,
 * the other a `UIResVFXAsync`.
 */
#include "framework/ui/UIResVFXTemplates.h"

#include "framework/core/Constants.h"
#include "framework/core/PoolObject.h"
#include "framework/ui/UIResVFX.h"
#include "framework/ui/UIResVFXBunch.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tolvex::UIResVFXTemplates {
namespace {

constexpr float kIconSize = 40;

void AddPicture(SceneObject& icon) {
    RectTransform::Of(icon).SetSize(Vec2(kIconSize));
    icon.Add<Image>("Resource/SOFT").SetKeepAspect().SetPresses(Presses::PassThrough);
}

}  // namespace

Template PooledIcon() {
    const auto build = [](SceneObject& icon) {
        // The picture goes on first, since `UIResVFX::OnCreate` requires an `Image` on its object.
        AddPicture(icon);
        icon.Add<PoolObject>();
        icon.Add<UIResVFX>();
    };
    return {std::string(Constants::VFX::SoftVFX), build};
}

Template PooledBunch() {
    const auto build = [](SceneObject& bunch) {
        RectTransform::Of(bunch).Stretch();
        bunch.Add<UIResVFXBunch>();
    };
    return {std::string(Constants::VFX::SoftVFXBunch), build};
}

Template AsyncIcon() {
    const auto build = [](SceneObject& icon) {
        AddPicture(icon);
        // The bunch requires this derived type when an icon arrives, so a plain `UIResVFX` would
        // not do.
        icon.Add<UIResVFXAsync>();
    };
    return {"UIResVFXAsync", build};
}

Template AsyncBunch(std::string iconAddress) {
    // The builder owns the address, because it runs after this function has returned.
    const auto build = [iconAddress = std::move(iconAddress)](SceneObject& bunch) {
        RectTransform::Of(bunch).Stretch();
        bunch.Add<UIResVFXBunchAsync>().ResVFXAsyncAddressablePath = iconAddress;
    };
    return {"UIResVFXBunchAsync", build};
}

}  // namespace Tolvex::UIResVFXTemplates
