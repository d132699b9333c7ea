#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "progression/modify/IBeeModifyPanel.h"
#include "world/records/BeeData.h"

class AppearMenuPart;
class BeeCraftPanel;
class Button;
class DeformMerge;
class Label;
class RectTransform;
class ScrollView;
class SelectedBeeIcon;

/// What the merge and enchant screens do alike: they slide in and freeze the game, show the roster in a grid, take
/// bees from it into their slots, and play a little show before the result. Their objects stay active while closed.
class BeeModifyScreen : public Component, public IBeeModifyPanel {
public:
    /// Rebuilds the grid from the roster.
    void FillPanel(bool autoCancelSelection = true);
    void CancelSelection(bool updateImages);
    void UpdateSelectedImages();
    void UpdateCrystalValue();
    /// Brings hint, buttons and tutorial hands in line with the selection.
    virtual void UpdateButtonsActive() = 0;

    /// Shrinks the slot pictures away, bursts after a second, and then presents the result and refills the grid.
    void AnimateIcons();
    /// Puts the slot pictures back after `AnimateIcons`.
    virtual void ResetIconPosition();

    // Set by the scene.
    Template icon;
    /// The grid.
    Ref<BeeCraftPanel> iconsParent;
    Ref<ScrollView> scrollRect;
    /// The whole screen; by default the part on the screen's own object.
    Ref<AppearMenuPart> mainPanelManuPart;
    Ref<AppearMenuPart> ButtonsPanels;
    /// Pays in crystals.
    Ref<Button> MergeButton;
    Ref<SceneObject> MergePanelButton;
    Ref<Label> PriceText;
    Ref<Button> adButton;
    Ref<DeformMerge> deformMerge;
    /// One for each slot.
    std::vector<Ref<SelectedBeeIcon>> selectedBeeIcons;
    /// The slot pictures, which share a parent.
    std::vector<Ref<RectTransform>> mergeIcons;
    /// The hint for a player who has selected nothing.
    Ref<SceneObject> SelectTwoSuggestPanel;
    Ref<Label> crystalText;

protected:
    /// The grid lists the bees of `lowestRarity` and above.
    BeeModifyScreen(int slots, BeeRareType lowestRarity) : selected(slots), lowestRarity(lowestRarity) {}

    void OnStart() override;

    /// One of the two screens is open, or was closed before its result had been dealt with. Neither may open then: its
    /// grid would go stale under the window, or the window lie hidden under the screen.
    static bool AnyScreenInUse();
    /// Slides in with a fresh grid, checks the connection, and freezes the game a moment later.
    void Open();
    /// Slides out and resumes the game.
    void Close();

    /// Puts the icon in that slot, in place of whatever is there.
    virtual void SelectNew(BeeCraftIcon& beeIcon, int slot);
    virtual void UnSelect(BeeCraftIcon& beeIcon);
    bool InSlot(const BeeCraftIcon& beeIcon) const;
    bool AnySlotFilled() const;
    bool AllSlotsFilled() const;
    /// Shows the hint or else the slot pictures, and slides the buttons in when every slot is filled.
    void ShowSelectionState();
    /// Sets `currentPrice`, writes it on the button, and lets that be pressed when the player can pay.
    void ShowPrice(float price);

    /// Scrolls down, never up, until what stands at that anchored y of the grid is in the top row. False when the grid
    /// is further down already.
    bool ScrollDownTo(float y);
    /// Asks for a rewarded advertisement; when there is none, says so over the screen.
    void RequestAd(Callback<bool> onFinished, std::string placement);

    /// From `AnimateIcons` until the grid is refilled. Meanwhile its icons hold records that have left the roster.
    bool Animating() const { return static_cast<bool>(iconAnimation); }
    /// Of the record that the result window is about to show.
    virtual BeeRareType ResultRarity() const = 0;
    virtual void ShowResult() = 0;
    /// The result window, or one that follows it, is waiting for the player.
    virtual bool WindowOpen() const = 0;

    /// The slots; an empty one holds nothing.
    std::vector<Ref<BeeCraftIcon>> selected;
    /// The grid's icons, in roster order.
    std::vector<Ref<BeeCraftIcon>> allButtons;
    float currentPrice = 0;
    /// As found when the screen was opened.
    bool isInternetConnectionOn = false;

private:
    Routine PauseSoon();
    Routine ArrangeGridSoon();
    Routine PlayIconAnimation();
    void AddIcon(const BeeDataPtr& bee);

    BeeRareType lowestRarity;
    /// The parent of the slot pictures.
    Ref<RectTransform> IconsParent;
    std::vector<Vec2> mergeIconsPos;
    RoutineHandle pause, iconAnimation;
};
