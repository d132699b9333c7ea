#pragma once

#include <limits>

#include "progression/enchant/EnchantmentLabels.h"
#include "progression/modify/BeeModifyScreen.h"

class BeeEnchantmentViewer;
class BeeStats;
class Dropdown;
class Image;
class RecieveEcnhantedBee;

/// The screen on which one bee of rarity Epic or above gets new enchantments, for crystals or an advertisement, or
/// gets its previous ones back. During the enchant tutorial it leads to a first enchantment, and pays for it.
class EnchantMainPanel final : public BeeModifyScreen, public EnchantmentLabels {
public:
    EnchantMainPanel() : BeeModifyScreen(1, BeeRareType::Epic) {}

    void OpenPanel();
    /// Refused while the tutorial waits for an enchantment that can be made.
    void ClosePanel();

    void Select(BeeCraftIcon& beeIcon) override;
    /// Selects the bee of the last result in the refilled grid.
    void SelectLastAgain();
    /// Null when there is none.
    BeeCraftIcon* SelectedIcon() const { return selected.front().Get(); }
    /// Gives the bee on the altar the aura of that record.
    void SetPreview(BeeDataPtr bee);

    // These do nothing without a selection, or while the last change is still being shown.
    void Enchant();
    void EnchantForAd();
    void DeEnchant();

    void UpdateButtonsActive() override;
    void UpdateReturnButton(bool isSelect, const BeeDataPtr& bee);
    void PickTutorCursor();
    /// Blocks or frees the icons of the grid.
    void SetButtonsState(bool isInteractable);

    void SetSelectedEnchantedText(const BeeCraftIcon& beeIcon, bool clear);
    static std::string GetEnchantmentDescription(Enchantment enchantment, int level) {
        return EnchantmentDescription(enchantment, level);
    }
    void ShowEnchantmentsOnText(const BeeDataPtr& bee, Label& label);

    void ResetIconPosition() override;
    /// Scrolls down, never up, to the icon at that anchored y.
    void ScrollTO(float scroll);
    void ReturnScroll();

    // Set by the scene.
    Ref<RecieveEcnhantedBee> recieveEcnhantedPanel;
    /// Sums up the last result.
    Ref<Label> enchantText;
    /// Holds the four labels and `enchantmentIcon`.
    Ref<AppearMenuPart> showEnchantmentDesctiotion;
    Ref<Image> enchantmentIcon;
    /// The undo.
    Ref<Button> returnButton;
    Ref<SceneObject> EnchantButtonTutorialCursor;

    /// For designers: a panel that gives the selected bee an enchantment of their choice.
    bool isDebugOn = false;
    Ref<SceneObject> debugPanel;
    Ref<Dropdown> enchantmentDebugDropdown, enchantmentLevelDebugDropdown;
    Ref<Button> enchantDebugButton;

private:
    void OnStart() override;
    void SelectNew(BeeCraftIcon& beeIcon, int slot) override;
    void UnSelect(BeeCraftIcon& beeIcon) override;
    BeeRareType ResultRarity() const override;
    void ShowResult() override;
    bool WindowOpen() const override;

    /// The record of the bee that may be changed now; null when there is none.
    BeeDataPtr BeeToChange() const;
    void EnchantFunc(float price);
    Routine RestoreButtonsSoon();
    void AdsSuccededDeenchant();
    /// Plays the show that ends in the result window.
    void Present(const BeeDataPtr& result);

    // EnchantMainPanelDebug.cpp
    void SetUpDebugPanel();
    void ChooseDebugEnchantment(int index);
    void ChooseDebugLevel(int index);
    void DebugEnchant();

    /// Found below `deformMerge`.
    Ref<BeeStats> beePreview;
    Ref<BeeEnchantmentViewer> enchantmentEffects;
    BeeDataPtr LastSelectedData;
    /// Where the grid stood before `ScrollTO`.
    float returnScroll = std::numeric_limits<float>::max();
    Enchantment debugEnchantment = Enchantment::Agility;
    /// From 0.
    int debugEnchantmentLevel = 0;
};
