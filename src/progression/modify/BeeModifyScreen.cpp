/*
 * Runs a screen that takes bees from the roster: opening builds the grid and starts a delayed
 * freeze, taps fill the slots in `selected`, and the icon animation ends with the result and a new
 * grid. `selected` and `allButtons` both refer to icons that `FillPanel` destroys, so a rebuild
 * normally drops the selection first. The derived screens decide through virtual methods which
 * slot a tap fills, what the result is and how the buttons look. The animation counts real
 * seconds, because the game is usually frozen while it plays.
 */
#include "progression/modify/BeeModifyScreen.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/BeeCraftPanel.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/SelectedBeeIcon.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/widgets/AppearMenuPart.h"
#include "progression/widgets/InternetConnectionChecker.h"
#include "services/ads/AdsManager.h"
#include "world/audio/SoundManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

/// Game seconds from opening until the game is frozen.
constexpr float kFreezeDelay = 0.6f;
/// From the top of the scroll view to the middle of an icon that was scrolled to.
constexpr float kTopRowDepth = 108;

// The steps of the icon animation, in real seconds.
constexpr float kShrinkSeconds = 0.1f;
constexpr float kSecondsToBurst = 1;
constexpr float kSecondsToResult = 0.5f;

bool IsFilled(const Ref<BeeCraftIcon>& slot) { return static_cast<bool>(slot); }

}  // namespace

void BeeModifyScreen::OnStart() {
    // `mergeIcons` must not be empty: the parent of its first picture is shown, hidden and scaled
    // on behalf of them all.
    IconsParent = RectTransform::Of(*mergeIcons.front()->GetObject().Parent());
    if (!mainPanelManuPart) mainPanelManuPart = GetObject().Require<AppearMenuPart>();
    FillPanel();
}

bool BeeModifyScreen::AnyScreenInUse() {
    return std::ranges::any_of(SceneObject::FindComponents<BeeModifyScreen>(Inactive::Include), [](auto* screen) {
        // The search includes inactive screens, whose `OnStart` may not have run yet, so the panel
        // part can still be null.
        return (screen->mainPanelManuPart && screen->mainPanelManuPart->Showed) || screen->Animating() ||
               screen->WindowOpen();
    });
}

void BeeModifyScreen::Open() {
    SoundManager::I().PlayAtCamera(SoundsEnum::OpenPanel);
    mainPanelManuPart->Appear(true);
    GameMode::I().MergePanelOpened = true;
    FillPanel();
    // The handle is kept for `Close`. Without it, a screen closed within 0.6 seconds would freeze
    // the game after it had gone.
    pause = Run(PauseSoon());
    isInternetConnectionOn = InternetConnectionChecker::IsInternetConnected() && Http::NetworkReachable();
    adButton->SetInteractable(isInternetConnectionOn);
}

Routine BeeModifyScreen::PauseSoon() {
    SelectTwoSuggestPanel->SetActive(false);
    co_await Seconds(kFreezeDelay);
    GameMode::FreezeGame();
    // Asked after the wait, since the player may have filled a slot in the meantime.
    SelectTwoSuggestPanel->SetActive(!AnySlotFilled());
}

void BeeModifyScreen::Close() {
    // Stopped before resuming, so that no freeze can follow.
    pause.Stop();
    GameMode::ResumeGame();
    mainPanelManuPart->Appear(false);
    GameMode::I().MergePanelOpened = false;
}

void BeeModifyScreen::FillPanel(bool autoCancelSelection) {
    // Comes before the icons are destroyed, because `UnSelect` still works on those that the slots
    // refer to.
    if (autoCancelSelection) CancelSelection(true);
    iconsParent->GetObject().DestroyChildren();
    allButtons.clear();
    for (const BeeDataPtr& bee : SingletoneMain::Stats().BeesData) {
        if (bee->BeeLevel >= lowestRarity) AddIcon(bee);
    }
    // Each icon works out its column from its sibling index, so this has to follow the loop that
    // sets the indexes.
    iconsParent->SetButtonsYOffset(false);
    Run(ArrangeGridSoon());
    UpdateButtonsActive();
}

void BeeModifyScreen::AddIcon(const BeeDataPtr& bee) {
    // The template must carry a button. The next line relies on the icon's `OnCreate` having found
    // it during instantiation.
    auto& beeIcon = icon.Instantiate(&iconsParent->GetObject()).Require<BeeCraftIcon>();
    // The number is the icon's place in `allButtons`, so the third button's name ends in `Bee2`.
    beeIcon.Button->GetObject().SetName(fmt::format("{}Bee{}", GetObject().Name(), allButtons.size()));
    // Ahead of the old icons, which count as siblings until the end of the frame.
    beeIcon.GetObject().SetSiblingIndex(static_cast<int>(allButtons.size()));
    beeIcon.BeeData = bee;
    beeIcon.ShowEnchantIcon(bee->HasEnchantment());
    beeIcon.SetEnchantmentIcon(*bee);
    allButtons.emplace_back(beeIcon);
}

Routine BeeModifyScreen::ArrangeGridSoon() {
    // By then the old icons are gone, and the new ones in their places.
    co_await NextFrame();
    UpdateCrystalValue();

    // A tutorial keeps the screen open until its hand is followed, so the hand has to be in view.
    const auto pointedAt = std::ranges::find_if(allButtons, [](const auto& beeIcon) { return beeIcon->ShowCursor(); });
    if (pointedAt != allButtons.end()) ScrollDownTo(RectTransform::Of((*pointedAt)->GetObject()).AnchoredPosition().y);
}

void BeeModifyScreen::UpdateCrystalValue() {
    crystalText->SetText(GameMode::ConventToProperString(SingletoneMain::Stats().Crystals()));
}

void BeeModifyScreen::SelectNew(BeeCraftIcon& beeIcon, int slot) {
    SoundManager::I().PlayAtCamera(SoundsEnum::SelectBeeOnMergePlatform);
    // The old icon is released while the slot still refers to it; after the assignment it would
    // keep its selection mark. The caller has to see to it that `beeIcon` does not stand in
    // another slot already.
    if (selected[slot]) UnSelect(*selected[slot]);
    selected[slot] = beeIcon;
    beeIcon.Select();
}

void BeeModifyScreen::UnSelect(BeeCraftIcon& beeIcon) {
    // Slots are emptied in place and never erased, so the others keep their index and with it
    // their entry in `selectedBeeIcons`.
    std::ranges::replace(selected, Ref(beeIcon), Ref<BeeCraftIcon>());
    beeIcon.UnSelect();
}

void BeeModifyScreen::CancelSelection(bool updateImages) {
    for (const Ref<BeeCraftIcon>& slot : selected) {
        // `UnSelect` writes to `selected` during this loop. That works because it only replaces
        // elements; an override must not resize the vector.
        if (slot) UnSelect(*slot);
    }
    if (updateImages) UpdateSelectedImages();
}

void BeeModifyScreen::UpdateSelectedImages() {
    for (std::size_t slot = 0; slot < selected.size(); ++slot) {
        // The index is shared, so `selectedBeeIcons` needs at least as many entries as there are
        // slots. A null record shows the slot as empty.
        selectedBeeIcons[slot]->SetBeeData(selected[slot] ? selected[slot]->BeeData : nullptr, false);
    }
}

bool BeeModifyScreen::InSlot(const BeeCraftIcon& beeIcon) const {
    return std::ranges::count(selected, &beeIcon, &Ref<BeeCraftIcon>::Get) > 0;
}

bool BeeModifyScreen::AnySlotFilled() const { return std::ranges::any_of(selected, IsFilled); }

bool BeeModifyScreen::AllSlotsFilled() const { return std::ranges::all_of(selected, IsFilled); }

void BeeModifyScreen::ShowSelectionState() {
    SelectTwoSuggestPanel->SetActive(!AnySlotFilled());
    IconsParent->GetObject().SetActive(AnySlotFilled());
    ButtonsPanels->Appear(AllSlotsFilled());
}

void BeeModifyScreen::ShowPrice(float price) {
    currentPrice = price;
    // Holding exactly the price is enough, in agreement with `TryPayCrystals`.
    MergeButton->SetInteractable(price <= SingletoneMain::Stats().Crystals());
    PriceText->SetText(GameMode::ConventToProperString(price));
}

bool BeeModifyScreen::ScrollDownTo(float y) {
    // The content's y grows as the grid scrolls down. For an icon at y = -500 the target is 392:
    // content at 400 is already past it and gives false, while content at 100 moves to 392, or to
    // 300 if `MaxScroll` is 300. True therefore does not promise that the icon reached the top
    // row.
    const float target = -(y + kTopRowDepth);
    if (scrollRect->Content().AnchoredPosition().y > target) return false;
    if (y < 0) scrollRect->Content().SetAnchoredPosition({0, std::min(target, scrollRect->MaxScroll())});
    return true;
}

void BeeModifyScreen::RequestAd(Callback<bool> onFinished, std::string placement) {
    using Brevant::AdsManager;
    // `onFinished` is moved into the request, so after a refusal this method can only show the
    // message and not call it.
    if (AdsManager::ShowRewarded(GetObject(), std::move(onFinished), std::move(placement)) !=
        AdsManager::EResultCode::OK) {
        SingletoneScreenMessage::I().ShowMessage_AdNotReadyOver(GetObject());
    }
}

void BeeModifyScreen::AnimateIcons() {
    // The places are noted once, before the first show, so that `ResetIconPosition` returns to the
    // same layout however the pictures were moved later. Until then it has no positions to
    // restore.
    if (mergeIconsPos.empty()) {
        for (const Ref<RectTransform>& picture : mergeIcons) mergeIconsPos.push_back(picture->AnchoredPosition());
    }
    // A show that is still running is cut off here and never reaches its `ShowResult`.
    iconAnimation.Stop();
    iconAnimation = Run(PlayIconAnimation());
}

Routine BeeModifyScreen::PlayIconAnimation() {
    // Frames of 0.05 seconds give scales of 1 and 0.5, and then the loop ends. The last step can
    // overshoot 1, so the scale is set to 0 separately afterwards.
    for (float progress = 0; progress < 1;) {
        IconsParent->GetTransform().SetLocalScale(1 - progress);
        progress += Time::RealDelta() / kShrinkSeconds;
        co_await NextFrame();
    }
    IconsParent->GetTransform().SetLocalScale(0);

    co_await RealSeconds(kSecondsToBurst);
    SoundManager::I().PlayAtCamera(SoundsEnum::BeeMergeParticle);
    // The burst asks for the result's rarity before `ShowResult` runs, so the derived screen must
    // know its result by now.
    deformMerge->PlayParticleMerge(ResultRarity());

    co_await RealSeconds(kSecondsToResult);
    SoundManager::I().PlayAtCamera(SoundsEnum::BeeMergeShow);
    ShowResult();
    FillPanel();
    deformMerge->CancelMerge();
    Canvas::ForceLayout();
}

void BeeModifyScreen::ResetIconPosition() {
    for (std::size_t i = 0; i < mergeIconsPos.size(); ++i) mergeIcons[i]->SetAnchoredPosition(mergeIconsPos[i]);
    IconsParent->GetTransform().SetLocalScale(1);
}
