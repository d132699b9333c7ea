#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "services/ads/PlacementType.h"
#include "world/records/CellKinds.h"

class Button;
class CanvasGroup;
class Image;
class Label;

/// Offers a reward for an advertisement, and freezes the game until it has its answer: one for each opening. Its
/// object is inactive while it is closed.
class UIOfferPanel final : public Component {
public:
    /// Opens the panel. Either callback may be empty, and an empty `text` leaves the panel its own.
    void SettupRewardPanel(PlacementType placementType, PlacementType rejectPlacementType, Callback<> OnSuccessAction,
                           Callback<> OnDenyAction, std::string_view text);
    void AppearAnimation(bool appear);

    // Set by the scene.
    /// The boost that the panel grants itself. Any other reward is up to the opener's callback.
    Offer CurrentOffer = Offer::None;
    Ref<Button> AdButton, DeclineButton;
    /// Interactable only while an advertisement is loaded.
    Ref<Button> acceptAdButton;
    Ref<Image> backGround;
    std::vector<Ref<Transform>> AppearFromCenter;
    Ref<Label> customText;
    /// Round the buttons, but not the backdrop.
    Ref<CanvasGroup> controls;

private:
    void OnStart() override;

    void Init();
    void UpdateAcceptAdButton();
    void OnWatchAdClick();
    void OnAdFinished(bool bSuccess);
    void AcceptAction();
    void Close();
    void OnDeclineClick();
    void DeclineAction();

    PlacementType placement{};
    /// Declining shows no advertisement, so this is only kept.
    PlacementType rejectPlacement{};
    Callback<> OnSuccessActionCallback, OnDenyActionCallback;
    bool awaitsAnswer = false;
    RoutineHandle animation;
};
