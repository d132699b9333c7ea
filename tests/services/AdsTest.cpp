/*
 * Drives the advertising manager against the local SDK, from loading to the requester's callback.
 * Two records are compared: outcomes holds what the requester was told, stages what the manager's
 * own events announced, as event, placement and availability. Settings and planned failures have
 * to be in place before Start() or before the showing they concern. A restart brings a new
 * manager, so Build() and then Listen() must follow it, or its events go unrecorded.
 */
#include "platform/core/App.h"
#include "platform/net/CurlTransport.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

#include <thread>

using namespace testing;
using Spare = LocalAdMediation::Spare;

namespace {

class Ads : public ServicesTest {
protected:
    Ads() { Listen(); }

    void Listen() {
        // Makes one listener for each event name. The listener keeps only the pointer, so the name
        // has to be a literal or otherwise outlive the subscription.
        const auto record = [this](const char* event) {
            return [this, event](const Brevant::AdInfo& info) {
                stages.push_back(fmt::format("{} {} {}", event, info.Placement, info.Availability));
            };
        };
        ads->OnAdAvailable.Subscribe(record("offered"));
        ads->OnAdStarted.Subscribe(record("started"));
        ads->OnAdShown.Subscribe(record("ended"));
        // This event carries two arguments more than the others. The recorder is captured by value
        // because the local one is gone by the time the event is raised.
        ads->OnAdDisplayError.Subscribe(
            [record](const AdRecord&, const AdError&, const Brevant::AdInfo& info) { record("failed")(info); });
    }

    void StartAfresh() {
        Restart();
        Build();
        Listen();
        // Cleared before Start(), so that the records hold nothing but this run.
        outcomes.clear();
        stages.clear();
        Start();
    }

    std::vector<std::string> stages;
};

TEST_F(Ads, EveryShowingEndsInExactlyOneCallback) {
    using enum AdErrorCode;
    const std::string watched = "ended open_egg watched", canceled = "ended open_egg canceled";
    const std::string failed = "failed open_egg available", retried = "offered open_egg waited";
    // Each row gives the planned failure, whether another ad is spare, whether the player closes
    // early, and then the expected outcome and stages. AdDisplayFailed with a spare goes on to a
    // second offer marked "waited", which can still be watched and earn true. Without a spare it
    // ends as canceled and false. The last two errors are not tried again even though a spare is
    // loaded.
    const struct {
        std::optional<AdErrorCode> error;
        Spare spare;
        bool closed;
        bool earned;
        std::vector<std::string> stages;
    } cases[] = {
        {{}, Spare::None, false, true, {watched}},
        {{}, Spare::None, true, false, {canceled}},
        {AdDisplayFailed, Spare::None, false, false, {failed, canceled}},
        {AdDisplayFailed, Spare::Loaded, false, true, {failed, retried, watched}},
        {AdDisplayFailed, Spare::Loaded, true, false, {failed, retried, canceled}},
        {FullscreenAdAlreadyShowing, Spare::Loaded, false, false, {failed, canceled}},
        {DontKeepActivitiesEnabled, Spare::Loaded, false, false, {failed, canceled}},
    };
    for (const auto& test : cases) {
        // The distance from the start of the array is the row's index, which works only while the
        // loop variable is a reference.
        SCOPED_TRACE(&test - cases);
        StartAfresh();
        ads->InitAdService();  // A second start must not double anything.
        if (test.error) Sdk().FailNextDisplay(AdFormat::Rewarded, *test.error, test.spare);

        ASSERT_EQ(AskForRewarded(), OK);
        if (test.closed) CloseEarly();
        // Runs for each row, so that a second callback arriving late would be caught as well.
        WatchToTheEnd();

        EXPECT_THAT(outcomes, ElementsAre(test.earned));
        std::vector<std::string> expected = {"offered open_egg available", "started open_egg available"};
        expected.insert(expected.end(), test.stages.begin(), test.stages.end());
        EXPECT_EQ(stages, expected);
        EXPECT_FALSE(CardShows());
        // However the showing ended, the next advertisement is loaded by now.
        EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    }
}

TEST_F(Ads, ADestroyedInstigatorGetsNoCallbackButTheShowingIsReported) {
    Start();
    AskForRewarded();
    // Destroyed while its advertisement is on show, so the callback has lost its owner when the
    // end comes.
    asker->Destroy();
    WatchToTheEnd();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(stages.back(), "ended open_egg watched");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Corvalin] Ads Instigator was destroyed or nulled"));
}

TEST_F(Ads, AShowingThatFailsIsTriedAgainThoughItsRequesterHasGone) {
    Start();
    Sdk().FailNextDisplay(AdFormat::Rewarded, AdErrorCode::AdDisplayFailed, Spare::Loaded);
    AdsManager::ShowRewarded(asker, {*asker, [this](bool earned) { outcomes.push_back(earned); }}, "open_egg");
    // Gone at once, before the display failure is handled. The retry must therefore work without a
    // requester, and the missing one is logged once, not for each attempt.
    asker->DestroyNow();
    WatchToTheEnd();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(stages, ElementsAre("offered open_egg available", "started open_egg available",
                                    "failed open_egg available", "offered open_egg waited", "ended open_egg watched"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Corvalin] Ads Instigator was destroyed or nulled"));
}

TEST_F(Ads, ACallbackMayAskForTheNextAdvertisement) {
    ads->CustomSettings.bUseInters = true;
    Start();
    // The request comes from inside the callback of a showing that is just ending, so the manager
    // must already be able to accept another one. The callback ignores its own result, which
    // leaves the rewarded showing as the only source of an outcome.
    AdsManager::ShowInter(asker, {*asker, [this](bool) { AskForRewarded(); }}, "pause");
    // One wait for the interstitial, one for the rewarded advertisement that its callback asked
    // for.
    WatchToTheEnd();
    WatchToTheEnd();
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(stages, IsSupersetOf({"ended pause available", "ended open_egg watched"}));
}

TEST_F(Ads, TheCardTakesEveryPressAndHoldsTheGameWhateverItsTimeScale) {
    Start();
    int clicks = 0;
    AddRect().Add<Button>().OnClick.Subscribe([&] { ++clicks; });
    // At scale 0 the card must still run out in real time, and afterwards the game must get back
    // the 0 it had, not 1.
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        const double before = Time::Now();
        ASSERT_EQ(AskForRewarded(), OK);
        Tap();
        // Stops just short of the card's end. The second wait, twice as long as the margin,
        // carries it just past.
        Pass(AdCard::kSeconds - kMoment);
        EXPECT_TRUE(CardShows());
        EXPECT_EQ(Time::Now(), before);
        Pass(2 * kMoment);
        EXPECT_EQ(Time::Scale(), scale);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(clicks, 0);
    // Shows that the button can be reached once the card is gone, without which the zero above
    // would prove nothing.
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ads, AFailedLoadIsTriedAgainEveryThreeSeconds) {
    int loads = 0;
    ads->OnNewRewardedLoaded.Subscribe([&] { ++loads; });
    // Two failures three seconds apart put the third attempt about six seconds after the start:
    // nothing is loaded at 5.7, and the advertisement is there at 6.3.
    Sdk().FailNextLoads(AdFormat::Rewarded, 2);
    Start();
    EXPECT_TRUE(AdsManager::Ready());
    Pass(5.7f);
    EXPECT_EQ(AskForRewarded(), NOT_LOADED);
    Pass(0.6f);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    EXPECT_EQ(loads, 1);
    // A refused request is answered by its return value alone, not by the callback.
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Ads, TheInternetCheckAsksForTheHeadOfAPage) {
    LoopbackServer server;
    server.SetAnswer("/up", {});
    server.SetAnswer("/silent", {.hangs = true});
    outside.network = std::make_shared<CurlTransport>();
    // Restarted so that the engine takes up the real transport. Start() is left out, so nothing
    // loads and each request below is refused.
    Restart();
    Build();
    Listen();

    // Each check turns the last one's result round, which shows that it has ended.
    const auto check = [&](const std::string& path, bool connected) {
        ads->InternetCheckUrl = server.Url(path);
        const auto start = std::chrono::steady_clock::now();
        const auto waited = [&] {
            return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        };
        // The request is what sets the check going, and its own answer does not wait for the
        // result.
        EXPECT_EQ(AskForRewarded(), NOT_LOADED);
        // The server and the transport work in real time, so the loop sleeps between frames and
        // gives up after 20 seconds.
        for (; ads->HasInternet() != connected && waited() < 20; Step()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        EXPECT_EQ(ads->HasInternet(), connected) << path;
        return waited();
    };
    // The results have to alternate. Two equal ones in a row would end the second wait before its
    // check had finished.
    check("/missing", false);
    check("/up", true);
    // A server that accepts the request but stays silent counts as no connection only after a time
    // limit.
    EXPECT_GT(check("/silent", false), 2.5f);

    EXPECT_THAT(server.Requests(), AllOf(SizeIs(3), Each(Field(&LoopbackServer::Received::method, "HEAD"))));
    // Once for the missing page and once for the silent one.
    EXPECT_EQ(TimesLogged("[Corvalin] Some problem with connection."), 2);
    EXPECT_THAT(stages, IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Ads, InterstitialsKeepTheirCooldownAndCanBeSwitchedOff) {
    ads->CustomSettings.bUseInters = true;
    Start();
    ASSERT_EQ(AdsManager::ShowInter(asker, Listener(), "pause"), OK);
    CloseEarly();
    // An interstitial closed early still reports true, unlike a rewarded advertisement.
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(AdsManager::ShowInter("pause"), ON_COOLDOWN);
    Pass(30);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER));

    AskForRewarded();
    WatchToTheEnd();
    // A rewarded showing starts the interstitial cooldown afresh as well.
    EXPECT_NEAR(AdsManager::CooldownLeft(), 30, kMoment);
    AdsManager::CancelAllAds(/*disableInters=*/true, /*disableBanners=*/false);
    EXPECT_EQ(AdsManager::ShowInter("pause"), ADS_FREE);

    for (const Spare spare : {Spare::None, Spare::Loaded}) {
        outcomes.clear();
        Sdk().FailNextDisplay(AdFormat::Interstitial, AdErrorCode::NetworkError, spare);
        // A forced showing ignores both the cooldown and the switch that has just turned
        // interstitials off.
        ASSERT_EQ(AdsManager::ShowInterForced(asker, Listener(), "pause"), OK);
        Pass(kMoment);
        // With a spare the retry puts up a card. Without one nothing is shown, yet the requester
        // is told true in both cases, so the game can go on.
        EXPECT_EQ(CardShows(), spare == Spare::Loaded);
        WatchToTheEnd();
        EXPECT_THAT(outcomes, ElementsAre(true));
    }
}

TEST_F(Ads, OneKindStandsInForTheOther) {
    Start();
    // Without a requester nothing is shown.
    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(nullptr, Listener(), "pause"));
    EXPECT_TRUE(AdsManager::ShowInterWithSubstitution(asker, Listener(), "pause"));
    WatchToTheEnd();
    // Interstitials were not switched on here, so a rewarded advertisement stands in. The suffix
    // marks the substitute: "_r" for rewarded, "_i" for interstitial.
    EXPECT_EQ(stages.back(), "ended pause_r watched");

    Restart();
    Build();
    Listen();
    ads->CustomSettings.bUseInters = true;
    // Enough failures to keep rewarded advertisements away for the whole test. They are set before
    // Start(), which is why StartAfresh() is not used.
    Sdk().FailNextLoads(AdFormat::Rewarded, 9);
    Start();
    EXPECT_TRUE(AdsManager::ShowRewardedWithSubstitution(asker, Listener(), "egg"));
    EXPECT_EQ(stages.back(), "started egg_i available");
}

TEST_F(Ads, TheBannerShowsUntilBannersAreCancelled) {
    ads->CustomSettings.bUseBanners = true;
    Start();
    AdsManager::ToggleBanner(true, BannerPosition::TopLeft);
    Pass(kMoment);
    EXPECT_TRUE(Sdk().GetSetup().bannerShown);
    EXPECT_EQ(Sdk().GetSetup().bannerPosition, BannerPosition::TopLeft);
    // A banner passes through all three stages as soon as it appears, since nobody watches it to
    // an end.
    EXPECT_THAT(stages, ElementsAre("offered banner available", "started banner available", "ended banner available"));

    AdsManager::CancelAllAds(/*disableInters=*/false, /*disableBanners=*/true);
    EXPECT_FALSE(Sdk().GetSetup().bannerShown);
    // The cancellation lasts: a later request to show the banner has no effect.
    AdsManager::ToggleBanner(true);
    EXPECT_FALSE(Sdk().GetSetup().bannerShown);
}

TEST_F(Ads, KeywordsNameTheDeviceTierAndReachTheSdkWhenApplied) {
    std::string version = fmt::format("app_version:{}", App::Version());
    // The keyword carries the version without its dots, as 1.2.3 would become 123.
    std::erase(version, '.');
    // Each "lower" row puts just one number on the wrong side of its bound: 5000, 2000 and 7 fail
    // where 5001, 2001 and 8 pass. With the first field false the numbers do not count, so even
    // zeros give "upper".
    const std::pair<DeviceSpecs, const char*> cases[] = {
        {{false, 0, 0, 0}, "tier:upper"},      {{true, 5000, 2001, 8}, "tier:lower"},
        {{true, 5001, 2000, 8}, "tier:lower"}, {{true, 5001, 2001, 7}, "tier:lower"},
        {{true, 5001, 2001, 8}, "tier:upper"},
    };
    outside.screen.size = {1080, 1920};
    for (const auto& [specs, tier] : cases) {
        outside.specs = specs;
        StartAfresh();
        EXPECT_THAT(Sdk().GetSetup().keywords, ElementsAre(tier, version));
    }

    // The last row left the tier at "upper", and adding the value it already has is refused.
    EXPECT_FALSE(network->TryAddKeyword("tier", "upper", /*applyNow=*/true));
    EXPECT_TRUE(network->TryAddKeyword("tier", "top", /*applyNow=*/false));
    // The new tier is kept but not applied yet. Adding the media source applies both, with the
    // blank and the line break taken out of its name.
    EXPECT_THAT(Sdk().GetSetup().keywords, Contains("tier:upper"));
    AdsManager::AddMediaSource("Spring Sale\r\n");
    EXPECT_THAT(Sdk().GetSetup().keywords, ElementsAre("tier:top", version, "media_source:SpringSale"));
}

TEST_F(Ads, EmptySettingsAreErrors) {
    ads->CustomSettings.SDKKey = "";
    Start();
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Corvalin] Cant init SDK with a null SDK key!"));

    Restart();
    Build();
    ads->CustomSettings.RewardedID = "";
    Start();
    // Longer than two of the three-second retry intervals, and still the empty identifier is
    // reported only once.
    Pass(7);
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Corvalin] Rewarded ID in Settings is Empty!"));
}

TEST_F(Ads, ASecondManagerGoesAndAMissingOneAnswersError) {
    const ::Ref<SceneObject> second = SceneObject::Create("Second");
    second->Add<AdsManager>();
    Step();
    // The reference turns false when its object is destroyed, so the newcomer has gone and the
    // first manager stays.
    EXPECT_FALSE(second);
    EXPECT_EQ(&AdsManager::Instance(), ads.Get());

    AdsManager::Destroy(/*immediate=*/true);
    EXPECT_EQ(AdsManager::ShowRewarded(asker, {}, "open_egg"), ERROR);
    EXPECT_EQ(AdsManager::CooldownLeft(), -1);
    // Asking for the instance must not bring up a working service by itself.
    AdsManager::Instance();
    Pass(kMoment);
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Corvalin] Two AdsManagers at the same time!", "[Corvalin] Ads Manager doesn't exist!",
                            "[Corvalin] AdsManager wasn't created yet!"));
}

}  // namespace
