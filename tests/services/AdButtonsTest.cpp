/*
 * Puts each advertising button in the middle of the screen, taps it and reads the effect from the
 * outcomes, the log, the local SDK's setup or the card on show. The service starts only when a
 * test calls Start(), so what a button does before that can be checked too. The last test needs no
 * tap: it raises cell events and lets time pass until an interstitial is due.
 */
#include "services/ServicesTest.h"
#include "services/ads/AdBreak.h"
#include "services/ads/AdButton.h"
#include "services/ads/SampleButtons.h"
#include "services/ads/UIConsentSettingsButton.h"

using namespace testing;

namespace {

class AdButtons : public ServicesTest {
protected:
    /// A button in the middle of the screen.
    template <class Behaviour>
    Behaviour& AddButton() {
        SceneObject& object = AddRect();
        object.Add<Button>();
        return object.Add<Behaviour>();
    }
};

TEST_F(AdButtons, AnAdButtonReportsEachClickOnceAndComesBack) {
    auto& button = AddButton<Brevant::AdButton>();
    button.SetCallback(Listener(), "");
    EXPECT_EQ(button.Placement, "revive_hero");
    Step();
    Tap();
    // Before the service starts, a click is answered with false at once.
    EXPECT_THAT(outcomes, ElementsAre(false));

    Start();
    Tap();
    WatchToTheEnd();
    Tap();
    CloseEarly();
    // The third tap must add no outcome, although time enough for a whole showing passes after it.
    button.SetInteractable(false);
    Tap();
    WatchToTheEnd();
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
}

TEST_F(AdButtons, TheConsentButtonShowsOnlyInItsRegionAndOpensTheFlowOnceAClick) {
    Sdk().SetRegion(ConsentRegion::Gdpr);
    SceneObject& button = AddButton<Drumlow::UIConsentSettingsButton>().GetObject();
    EXPECT_FALSE(button.Active()) << "the region is not known before the service is ready";

    Start();
    // Switched on twice, so a click handler added at each activation and not removed would open
    // two flows for one tap.
    for (const bool active : {true, false, true}) button.SetActive(active);
    Sdk().FailNextConsentFlow("No form");
    Tap();
    Pass(kMoment);
    EXPECT_EQ(Sdk().GetSetup().consentFlowsShown, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No form"));

    Sdk().SetRegion(ConsentRegion::Other);
    for (const bool active : {false, true}) button.SetActive(active);
    EXPECT_FALSE(button.Active());
}

TEST_F(AdButtons, TheSampleButtonsAskForTheirAdvertisements) {
    ads->CustomSettings.bUseInters = ads->CustomSettings.bUseBanners = true;
    AddButton<Brevant::InterstitialButton>();
    Start();
    Tap();
    WatchToTheEnd();
    Tap();
    // The second tap falls within the 30 seconds of cooldown, a little of which has passed, hence
    // 29 and a fraction.
    for (const char* line : {"Inter was shown", "User dismissed the interstitial ad", "Can show inter in 29."}) {
        EXPECT_EQ(TimesLogged(line), 1) << line;
    }

    AddButton<Brevant_Demo::ShowBannerExample>();
    Step();
    for (const bool shown : {true, false}) {
        Tap();
        EXPECT_EQ(Sdk().GetSetup().bannerShown, shown);
    }
}

TEST_F(AdButtons, AnAdBreakNeedsFiveCellsAndTheWaitingTimeAndCountsDownFirst) {
    ads->CustomSettings.bUseInters = true;
    Start();
    SceneObject& dial = AddRect();
    auto& counter = asker->Add<Brevant::InterstitialCounter>();
    counter.WaitingTime = 10;
    counter.Timer = dial.Add<UIAdBreakTimer>();
    counter.Timer->FillImage = dial.Add<Image>();
    dial.SetActive(false);
    Event<int> cellOpened;
    counter.Init(cellOpened);

    // Five cells are enough, but the 10 seconds have not passed, so the dial stays hidden. The
    // sixth cell, at 10.1 seconds, starts the countdown.
    for (int cell = 0; cell < 5; ++cell) cellOpened.Raise(cell);
    EXPECT_FALSE(dial.Active());
    Pass(10.1f);
    cellOpened.Raise(5);
    // The countdown of about three seconds must run on while the game's time stands still.
    Time::SetScale(0);
    Pass(2.9f);
    EXPECT_TRUE(dial.Active());
    EXPECT_FALSE(CardShows());
    Pass(kMoment);
    EXPECT_FALSE(dial.Active());
    EXPECT_TRUE(CardShows());
}

}  // namespace
