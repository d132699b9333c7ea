/*
 * Tests the settings pop-up, the privacy and consent buttons, and the question for a rating,
 * mostly by tapping as a player would. Results are read from the pop-up, from the saved options
 * after a restart, and from the number of the world. Preferences outlast a boot, so the rating
 * tests delete their key first to have the question come up.
 */
#include "platform/sdk/LocalAdMediation.h"
#include "platform/storage/Preferences.h"
#include "play/PlayTest.h"
#include "progression/screens/SettingsPopup.h"
#include "world/bees/AgentMover.h"
#include "world/state/SingletoneSave.h"

namespace {

class SettingsTest : public PlayTest {
protected:
    /// Music, sounds, vibration and the camera, as the pop-up shows them.
    static std::array<bool, 4> Switches() {
        // Each of these objects is active while its option is off, hence the negations.
        const SettingsPopup& popup = *SceneObject::FindComponent<SettingsPopup>();
        return {!popup.MusicOff->Active(), !popup.SfxOff->Active(), !popup.VibrationOff->Active(),
                !popup.View360Off->Active()};
    }

    /// Up to the press that asks for the next world.
    void FinishWorld() {
        GameMode::I().GameEnd();
        // The button alone is not enough: GameEnded must be set too before the press is made.
        ASSERT_TRUE(finger.WaitUntil([] { return Finger::CanTap("NextWorld") && GameMode::I().GameEnded; }, 10));
        TapAndWait("NextWorld");
    }
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnOptionAndOutlastsARestart) {
    // The expected states add up, since each step starts from what the last one saved. At first
    // everything is on but the camera option, so pressing Music gives {false, true, true, false}.
    const std::pair<std::string_view, std::array<bool, 4>> steps[] = {
        {"Music", {false, true, true, false}},       {"Sounds", {false, false, true, false}},
        {"Vibration", {false, false, false, false}}, {"View360", {false, false, false, true}},
        {"Music", {true, false, false, true}},
    };
    BootWith();
    TapAndWait("Settings");
    for (const auto& [button, expected] : steps) {
        SCOPED_TRACE(button);
        TapAndWait(button);
        EXPECT_EQ(Switches(), expected);
        // After the camera switch the player can steer at once; after the other three steering
        // stays blocked.
        EXPECT_EQ(Pilot::CanSteer(), button == "View360");

        // Without the save at quitting.
        Boot();
        const Options options = SingletoneSave::I().CurrentOption();
        EXPECT_EQ((std::array{options.music, options.sfx, options.vibration, options.View360}), expected);
        EXPECT_EQ(GameMode::I().PlayerMover->IsThirdPersonCamera(), options.View360);
        TapAndWait("Settings");
        EXPECT_EQ(Switches(), expected);
    }
    // The pop-up is open here, so unlike the shop it leaves the clock running.
    EXPECT_EQ(Time::Scale(), 1);
    // A second tap on the same button closes the pop-up.
    TapAndWait("Settings");
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(SettingsTest, OpensThePrivacyPageAndOffersConsentOnlyWhereItIsNeeded) {
    std::string opened;
    outside.openInBrowser = [&](const std::string& address) { opened = address; };
    BootWith();
    TapAndWait("Settings");
    TapAndWait("Privacy");
    EXPECT_THAT(opened, testing::EndsWith("/privacy.html"));
    EXPECT_FALSE(Finger::CanTap("Consent"));

    auto& ads = Engine::Get<LocalAdMediation>();
    ads.SetRegion(ConsentRegion::Gdpr);
    // The world is loaded anew after the change of region, and the pop-up is then opened afresh to
    // look for the consent button.
    SingletoneMain::I().LoadWorld(1);
    Step(2);
    WaitForLevel();
    TapAndWait("Settings");
    TapAndWait("Consent");
    EXPECT_EQ(ads.GetSetup().consentFlowsShown, 1);
}

TEST_F(SettingsTest, TheRatingIsAskedForOnceAndEitherAnswerLoadsTheNextWorld) {
    for (const bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        BootWith();
        Preferences::DeleteKey("RateUs");
        FinishWorld();
        // The game stands still while the question is up, and the next world is not counted until
        // it is answered.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Stats().World(), 1);

        const char* answer = accepts ? "RateUsAccept" : "RateUsDecline";
        finger.Tap(answer);
        if (Finger::CanTap("RateUsAccept")) finger.Tap("RateUsAccept");
        finger.Wait(8);
        EXPECT_EQ(Stats().World(), 2);
        // The only trace of the review flow on a device without a store.
        EXPECT_EQ(TakeErrors().size(), accepts ? 1u : 0u);

        // The answer has to outlast a restart: the second world must lead to the third with no
        // question answered on the way.
        QuitAndBoot();
        FinishWorld();
        finger.Wait(3);
        EXPECT_EQ(Stats().World(), 3);
    }
}

TEST_F(SettingsTest, ARatingInTheMiddleOfAWorldLeavesThatWorldRunning) {
    BootWith();
    Preferences::DeleteKey("RateUs");
    GameMode::I().TryRateUs();
    finger.Wait(0.6f);
    finger.Tap("RateUsDecline");
    finger.Wait(6);
    // Asked again after the refusal, the game must show nothing, so steering stays possible.
    GameMode::I().TryRateUs();
    EXPECT_EQ(Stats().World(), 1);
    EXPECT_TRUE(Pilot::CanSteer());
}

}  // namespace
