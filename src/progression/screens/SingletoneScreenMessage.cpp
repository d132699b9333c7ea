/*
 * Puts short texts on the layer and runs one routine for each, which lifts and fades it until its
 * life is over. ShowMessage chooses the routine by whether the game is frozen at that moment. The
 * list of current messages is shared by all paths, and a text is the key in it: it bars duplicates
 * and lets End find the entry. The layer may be moved into another screen for the advertisement
 * message, and goes back to its recorded place when that message ends or the layer is switched
 * off.
 */
#include "progression/screens/SingletoneScreenMessage.h"

#include <algorithm>

#include "framework/core/ExtensionMethods.h"
#include "framework/core/Locale.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "progression/widgets/RarityName.h"
#include "world/audio/SoundManager.h"
#include "world/labels/LifeFade.h"

using Tolvex::Locale;

namespace {

/// Interface units for each second of a message's life.
constexpr float kRiseSpeed = 15;
/// What a frame counts as while the game is frozen, however long it really is.
constexpr float kFrozenFrameSeconds = 0.05f;

std::string_view AdNotReadyText() { return Locale::ViewText("SID_VIDEO_NOT_READY"); }

// Rises by a step but fades by age: the position adds up from frame to frame, while the fade is
// worked out anew from age and life.
void Advance(RectTransform& message, float age, float life, float stepSeconds) {
    message.SetAnchoredPosition(message.AnchoredPosition() + Vec2(0, kRiseSpeed * stepSeconds));
    FadeOverLife(message.GetObject().Require<CanvasGroup>(), age, life);
}

}  // namespace

void SingletoneScreenMessage::ShowMessage(std::string_view message, Color color, bool doNotWrapping,
                                          float customTimeToLive, SoundsEnum sound) {
    if (std::ranges::find(currentMessages, message, &Message::text) != currentMessages.end()) return;
    if (sound != SoundsEnum::empty) SoundManager::I().PlayAtCamera(sound);

    SceneObject& object = MessagePrefab.Instantiate(&GetObject());
    std::string text(message);
    if (Label* label = object.GetInChildren<Label>()) {
        label->SetText(text).SetColor(color);
        // False leaves the wrapping as the template has it.
        if (doNotWrapping) label->SetWrap(false);
    }

    // Chosen once, at the start. A message keeps its clock even if the game freezes or resumes
    // during its life.
    const bool onGameClock = Time::Scale() != 0;
    // Listed before its routine starts, because End looks for this entry and a routine with no
    // life left ends at once. The handle is filled in below.
    currentMessages.push_back({text, object, {}, onGameClock});
    RectTransform& rect = RectTransform::Of(object);
    const RoutineHandle life =
        Run(onGameClock ? ShowAndDissapear(rect, std::move(text), customTimeToLive)
                        : ShowWhenTimescale0AndDissapear(rect, std::move(text), customTimeToLive));
    // A life of 0 has already ended it.
    const auto shown = std::ranges::find(currentMessages, &object, [](const Message& m) { return m.object.Get(); });
    // Looked up again by object, since the entry may be gone by now.
    if (shown != currentMessages.end()) shown->life = life;
}

void SingletoneScreenMessage::ShowMessage(std::string_view message, bool doNotWrapping) {
    ShowMessage(message, kWhite, doNotWrapping);
}

void SingletoneScreenMessage::ShowMessage_AdNotReady() {
    // One that the field showed just before the game froze stands still under the panel that froze it, for as long as
    // the panel is open; the panel's own takes its place.
    const auto stalled = std::ranges::find(currentMessages, AdNotReadyText(), &Message::text);
    // Forget and not End, because End would send the layer home and undo the move that
    // ShowMessage_AdNotReadyOver has just made.
    if (Time::Scale() == 0 && stalled != currentMessages.end() && stalled->onGameClock) Forget(stalled);
    ShowMessage(AdNotReadyText());
}

void SingletoneScreenMessage::ShowMessage_AdNotReadyOver(SceneObject& screen) {
    // Inside an inactive screen the layer would be inactive too, and the message could not be
    // seen.
    if (screen.ActiveInHierarchy()) {
        SceneObject& layer = GetObject();
        // Recorded on the first move only. A second call while the layer is inside a screen would
        // otherwise take that screen for its home. Offset and scale are kept as well, because
        // holding the world placement under a new parent changes them.
        if (!home) home = {layer.Parent(), layer.SiblingIndex(), GetTransform().Offset(), GetTransform().LocalScale()};
        layer.SetParent(&screen, Keep::WorldPlacement);
    }
    ShowMessage_AdNotReady();
}

void SingletoneScreenMessage::ShowMessage_OutOfHoney() {
    ShowMessage(Locale::ViewText("SID_OUT_OF_HONEY"), kRed, true, timeToLive, SoundsEnum::NotEnoughHoney);
}

void SingletoneScreenMessage::ShowMessage_OutOfFlowers() {
    ShowMessage(Locale::ViewText("SID_OUT_OF_FLOWERS"), kRed, true, timeToLive, SoundsEnum::NotEnoughHoney);
}

void SingletoneScreenMessage::ShowMessage_YouGot(BeeRareType beeRareType) {
    const Color color = Tolvex::ExtensionMethods::GetSafe(BeeRarityColors, RarityIndex(beeRareType));
    ShowMessage(Locale::GetText("SID_YOU_GOT") + RarityName(beeRareType), color, false);
}

void SingletoneScreenMessage::OnDisable() {
    // Nothing is cleared while the object itself is still active.
    if (GetObject().ActiveInHierarchy()) return;
    // The life routines have ended with the object, so what they showed would stay for good.
    while (!currentMessages.empty()) End(std::string(currentMessages.back().text));
    // Needed even after the loop, as the layer may be away with no advertisement message in the
    // list. If it is already home this does nothing.
    ReturnHome();
}

Routine SingletoneScreenMessage::ShowAndDissapear(Ref<RectTransform> message, std::string messageText,
                                                  float customTimeToLive) {
    for (float age = 0; age < customTimeToLive;) {
        Advance(*message, age, customTimeToLive, Time::Delta());
        age += Time::Delta();
        co_await NextFrame();
    }
    End(messageText);
}

Routine SingletoneScreenMessage::ShowWhenTimescale0AndDissapear(Ref<RectTransform> message, std::string messageText,
                                                                float customTimeToLive) {
    // Time is counted in frames here, since game time does not pass. A life of 3 s takes 60 frames
    // of 0.05 s, and each lifts the text by 15 * 0.05 = 0.75 units, 45 in all.
    for (int frame = 0; frame * kFrozenFrameSeconds < customTimeToLive; ++frame) {
        Advance(*message, frame * kFrozenFrameSeconds, customTimeToLive, kFrozenFrameSeconds);
        co_await NextFrame();
    }
    End(messageText);
    OnEndedShowing.Raise();
}

// A text that is no longer listed is ignored, so ending a message twice does no harm.
void SingletoneScreenMessage::End(std::string_view messageText) {
    const auto message = std::ranges::find(currentMessages, messageText, &Message::text);
    if (message == currentMessages.end()) return;
    Forget(message);
    if (messageText == AdNotReadyText()) ReturnHome();
}

// Takes the message off the screen and out of the list but leaves the layer where it stands. The
// iterator is invalid afterwards.
void SingletoneScreenMessage::Forget(std::vector<Message>::iterator message) {
    message->life.Stop();
    if (message->object) message->object->Destroy();
    currentMessages.erase(message);
}

void SingletoneScreenMessage::ReturnHome() {
    if (!home) return;
    // Emptied before the move, so that a nested call finds nothing to do and the next screen
    // records the place afresh.
    const Home place = *std::exchange(home, std::nullopt);
    GetObject().SetParent(place.parent.Get());
    // After the new parent is set, because the index counts among that parent's children.
    GetObject().SetSiblingIndex(place.siblingIndex);
    GetTransform().SetOffset(place.offset);
    GetTransform().SetLocalScale(place.scale);
}
