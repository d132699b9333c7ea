#pragma once

#include <array>

#include "progression/merge/BonusMergeOffer.h"
#include "progression/modify/BeeModifyScreen.h"

class Image;
class RecieveCraftedBee;
class UIUpgradeCraftedBee;

/// The screen on which three bees of one rarity become one of the next, for crystals or an advertisement. It also runs
/// the bonus merge at the end of a world, whose panels stand beside the screen and leave the game running.
class BeeCraftMainPanel final : public BeeModifyScreen {
public:
    /// A rarity's picture with the number of such bees. The icon's object holds both.
    struct BeeCount {
        Ref<BeeCraftIcon> icon;
        Ref<Label> text;
    };
    /// Common, Uncommon and Rare.
    using BeeCounts = std::array<BeeCount, 3>;

    BeeCraftMainPanel();

    void OpenPanel();
    /// Refused while the tutorial leads to a merge.
    void ClosePanel();
    void Select(BeeCraftIcon& beeIcon) override;
    void Merge();
    void MergeForAd();
    /// Offers to raise the bee of the last merge once more, if there is a rarity above it.
    void ShowExtraUpgrade();
    void UpdateButtonsActive() override;
    void PickTutorCursor();

    /// Offers the bonus merge, or goes on to the end panel when the roster earns no prize.
    void PrepareCraft();
    // These four do nothing once the offer has been taken or turned down.
    void EndMergePanelOn();
    void EndAcceptMerge();
    void EndTryAdAcceptMerge();
    void EndConfirmCancelPanelOn();
    /// Leaves the bonus merge for the end panel, with or without a new bee.
    void EndNoThanks();

    // Set by the scene: the merge screen.
    /// Shown in place of `MergePanelButton` for bees of the top rarity.
    Ref<SceneObject> MergeMaximum;
    Ref<RecieveCraftedBee> recieveBeePanel;
    Ref<UIUpgradeCraftedBee> UIUpgradeBeePanel;
    Ref<SceneObject> MergeButtonTutorialCursor;

    // Set by the scene: the bonus merge.
    Ref<Image> EndMergeBackground;
    Ref<AppearMenuPart> EndMergePanel;
    BeeCounts offerEntries;
    Ref<SceneObject> firstPlus, secondPlus;
    /// The prizes for crystals and for an advertisement.
    Ref<BeeCraftIcon> iconResult, iconResultVIP;
    Ref<Button> EndCraftButton, EndCraftVIPButton;
    /// Shows the cost.
    Ref<Label> EndMergePrize;
    Ref<AppearMenuPart> EndMergePanelCancelConfirm;
    BeeCounts cancelEntries;
    Ref<SceneObject> EndNewBeeConfirm;
    Ref<BeeCraftIcon> EndBeeIconConfirm;

private:
    enum class BonusState { Idle, Offered, Granted, Over };

    void OnStart() override;
    void SelectNew(BeeCraftIcon& beeIcon, int slot) override;
    BeeRareType ResultRarity() const override;
    void ShowResult() override;
    bool WindowOpen() const override;

    /// The tutorial is due, and the grid has the three Common bees that it needs.
    bool Guided() const;
    bool IsBlocked(const BeeCraftIcon& beeIcon) const;
    bool CanMerge() const;
    void OnAdFinished(bool success);
    void MergeFunc();

    // BeeCraftMainPanelBonus.cpp
    void ShowCounts(const BeeCounts& entries) const;
    Routine CheckIfVipRewardReady();
    void OnAdFinished_EndTry(bool success);
    void EndAdMergeSuccess();
    void GrantBonusBee(BeeRareType rarity, float price);
    void HideEndPanel();
    void EndMergePanelAppear(bool show);
    void EndMergePanelCancelConfirmAppear(bool show);
    void EndMergeBackgroundAppear(bool show);
    void EndNewBeeConfirmAppear(bool show);

    /// The last merge finished the tutorial.
    bool bFirstTime = false;

    BonusMergeOffer bonus;
    BonusState bonusState = BonusState::Idle;
    RoutineHandle CheckIfVipRewardReadyCT, EndNewBeeConfirmCT, EndMergeBackgroundAppearCT;
    /// The new-bee panel's scale in the scene; zero until it is first shown.
    Vec3 EndNewBeeConfirmEndScale{0};
};
