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
    const std::string& text = currentMessages.emplace_back(Message{std::string(message), object}).text;
    if (Label* label = object.GetInChildren<Label>()) {
        label->SetText(text).SetColor(color);
        if (doNotWrapping) label->SetWrap(false);
    }

    RectTransform& rect = RectTransform::Of(object);
    Run(Time::Scale() == 0 ? ShowWhenTimescale0AndDissapear(rect, text, customTimeToLive)
                           : ShowAndDissapear(rect, text, customTimeToLive));
}

void SingletoneScreenMessage::ShowMessage(std::string_view message, bool doNotWrapping) {
    ShowMessage(message, kWhite, doNotWrapping);
}

void SingletoneScreenMessage::ShowMessage_AdNotReady() { ShowMessage(AdNotReadyText()); }

void SingletoneScreenMessage::ShowMessage_AdNotReadyOver(SceneObject& screen) {
    if (screen.ActiveInHierarchy()) {
        SceneObject& layer = GetObject();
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
    if (GetObject().ActiveInHierarchy()) return;
    // The life routines have ended with the object, so what they showed would stay for good.
    while (!currentMessages.empty()) End(std::string(currentMessages.back().text));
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
    for (int frame = 0; frame * kFrozenFrameSeconds < customTimeToLive; ++frame) {
        Advance(*message, frame * kFrozenFrameSeconds, customTimeToLive, kFrozenFrameSeconds);
        co_await NextFrame();
    }
    End(messageText);
    OnEndedShowing.Raise();
}

void SingletoneScreenMessage::End(std::string_view messageText) {
    const auto message = std::ranges::find(currentMessages, messageText, &Message::text);
    if (message == currentMessages.end()) return;
    if (message->object) message->object->Destroy();
    currentMessages.erase(message);
    if (messageText == AdNotReadyText()) ReturnHome();
}

void SingletoneScreenMessage::ReturnHome() {
    if (!home) return;
    const Home place = *std::exchange(home, std::nullopt);
    GetObject().SetParent(place.parent.Get());
    GetObject().SetSiblingIndex(place.siblingIndex);
    GetTransform().SetOffset(place.offset);
    GetTransform().SetLocalScale(place.scale);
}
