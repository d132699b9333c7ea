#pragma once

#include "platform/scene/Component.h"
#include "world/records/CellKinds.h"

class AppearMenuPart;
class Cell;
class Label;

/// One offer's icon, with the marker that it puts on the field. It is hidden, on offer, or counting its boost down.
class OfferParameters final : public Component {
public:
    using Offer = ::Offer;
    enum class ShowOnIcon { ad, takeFree, timer };

    /// Slides the icon in and marks a cell, or slides it out and unmarks the cell.
    void ShowOffer(bool show);
    void ShowOnOfferIcon(ShowOnIcon show);
    /// The offer was taken: the icon stays, and shows its countdown.
    void Activate();
    void Deactivate();
    void ClearCell();
    void SetChestCost(float cost);
    /// Starts the time for which the offer stands. A chest waits for ever.
    void AppearAndShowing();

    /// On offer, or running.
    bool Showed = false;
    /// The countdown shows.
    bool Activated = false;

    // Set by the scene.
    Offer CurrentOffer = Offer::None;
    Ref<SceneObject> AdFreeIcon, TakeFreeIcon;
    /// Its parent is the whole countdown display.
    Ref<Label> TimerText;
    /// Only the chest's icon has one.
    Ref<Label> ChestCost;
    /// Keeps the icon in its place among its siblings; otherwise it comes up first.
    bool doNotRearrange = false;

private:
    AppearMenuPart& SlidingPart();
    void MarkCell();
    Routine WithdrawLater();

    Ref<AppearMenuPart> appear;
    Ref<Cell> ShowingCell;
    RoutineHandle AppearAndShowingCT;
};
