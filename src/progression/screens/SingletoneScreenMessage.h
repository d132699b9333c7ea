#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/AManager.h"
#include "platform/core/Color.h"
#include "platform/scene/Template.h"
#include "world/audio/SoundsEnum.h"
#include "world/records/BeeKinds.h"

class RectTransform;

/// Short texts that fade in over the game, rise and fade out. Its object is the layer that holds them, and lives with
/// the level scene.
class SingletoneScreenMessage final : public Tolvex::AManager<SingletoneScreenMessage> {
public:
    /// The usual life of a message, in seconds.
    static constexpr float timeToLive = 3;

    /// Does nothing, and allocates nothing, while the same text is on screen.
    void ShowMessage(std::string_view message, Color color, bool doNotWrapping, float customTimeToLive = timeToLive,
                     SoundsEnum sound = SoundsEnum::empty);
    /// White and silent.
    void ShowMessage(std::string_view message, bool doNotWrapping = false);

    void ShowMessage_AdNotReady();
    /// For a screen that covers the layer: the layer stands inside `screen`, above its content, until the message has
    /// ended or the screen is switched off.
    void ShowMessage_AdNotReadyOver(SceneObject& screen);
    void ShowMessage_OutOfHoney();
    void ShowMessage_OutOfFlowers();
    void ShowMessage_YouGot(BeeRareType beeRareType);

    /// A message that began while the game was frozen has ended.
    Event<> OnEndedShowing;

    /// A rect with a `CanvasGroup` on its root and a `Label` on or below it.
    Template MessagePrefab;
    /// By `RarityIndex`.
    std::vector<Color> BeeRarityColors;

private:
    struct Message {
        std::string text;
        Ref<SceneObject> object;
        RoutineHandle life;
        /// It stands still while the game is frozen.
        bool onGameClock;
    };
    /// Where the layer stood before a screen took it in.
    struct Home {
        Ref<SceneObject> parent;
        int siblingIndex;
        Vec3 offset;
        Vec3 scale;
    };

    void OnDisable() override;

    Routine ShowAndDissapear(Ref<RectTransform> message, std::string messageText, float customTimeToLive);
    Routine ShowWhenTimescale0AndDissapear(Ref<RectTransform> message, std::string messageText, float customTimeToLive);
    void End(std::string_view messageText);
    void Forget(std::vector<Message>::iterator message);
    void ReturnHome();

    std::vector<Message> currentMessages;
    std::optional<Home> home;
};
