/*
 * Places the joystick's ring under the finger, shows it once the drag is long enough, and lets it
 * trail a finger that goes too far.
 */
#include "world/bees/DynamicJoystick.h"

#include "platform/ui/RectTransform.h"
#include "world/audio/SoundManager.h"
#include "world/level/GameMode.h"

namespace {

/// In ring radii. A tap stays below it.
constexpr float kTravelThatShowsRing = 0.25f;

}  // namespace

void DynamicJoystick::OnStart() {
    Joystick::OnStart();
    background->GetObject().SetActive(false);
}

void DynamicJoystick::OnPointerDown(const PointerEvent& event) {
    GameMode::ResumeGame();
    SoundManager::MuteSoundAndMusic = false;
    // The ring moves, still hidden, before the base class handles the press.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    Joystick::OnPointerDown(event);
}

void DynamicJoystick::OnDrag(const PointerEvent& event) {
    Joystick::OnDrag(event);
    if (dragMovement > kTravelThatShowsRing) background->GetObject().SetActive(true);
}

void DynamicJoystick::OnPointerUp(const PointerEvent& event) {
    background->GetObject().SetActive(false);
    Joystick::OnPointerUp(event);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (magnitude > moveThreshold) {
        // Moves the ring by the excess only: with a threshold of 1, a magnitude of 1.5 and a
        // radius of 100, it shifts 50 towards the finger.
        const Vec2 pull = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + pull);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}
