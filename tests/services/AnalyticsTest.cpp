/*
 * Raises game, advertising and attribution events and reads back what the local services wrote.
 * Each service appends to a journal of its own in the data folder, one JSON object a line, and the
 * tests compare those lines in order. Components and switches are set before Start(). The
 * remaining tests replace the event service with a recorder, or spoil the setup or the disk to see
 * that the game carries on.
 */
#include <fstream>

#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/SdkProviders.h"
#include "platform/storage/Json.h"
#include "services/ServicesTest.h"
#include "services/analytics/AdRevenueComp.h"

using namespace testing;
using CorvalinAnalytics::EventAnalyticsComp;

namespace {

class Analytics : public ServicesTest {
protected:
    std::filesystem::path PathOf(const std::string& journal) const {
        return outside.dataFolder / "analytics" / (journal + ".jsonl");
    }

    /// Each event's name and parameters.
    std::vector<std::string> Journal(const std::string& journal = "events") const {
        std::vector<std::string> entries;
        // A journal that was never written fails to open and gives an empty list, so expecting no
        // entries also covers a missing file.
        std::ifstream file(PathOf(journal));
        for (std::string line; std::getline(file, line);) {
            const Json json = Json::Parse(line);
            entries.push_back(json.At("event").AsString() + " " + json.At("parameters").Text());
        }
        return entries;
    }
};

TEST_F(Analytics, GameEventsArriveWithTheirParametersInOrder) {
    AnalyticsManager::StartLevel(1);  // Too early, and dropped without a word.
    events->bLogEventsOnDevice = true;
    Start();
    AnalyticsManager::StartLevel(2);
    // A negative level is left out of the parameters, while the event itself is still sent.
    AnalyticsManager::EndLevel(-1);
    AnalyticsManager::PrizeCell(EggRare::Legends);
    AnalyticsManager::HiveCell("Opened");
    AnalyticsManager::OfferAppear("Flower", 2, 3);
    AnalyticsManager::RateUs(4);
    AnalyticsManager::ABTestGroup("B");
    // The parameters keep the order they were given in, z before a, and a line break is escaped so
    // that the event stays on one line of the journal.
    AnalyticsManager::CustomEvent("note", {{"z", 0.5}, {"a", "two\nlines"}});
    events->Tutor({"merge"});

    EXPECT_THAT(Journal(), ElementsAre(R"(level_start {"lvl":2})", R"(level_end {})",
                                       R"(prize_cell {"egg_rare":"Legends"})", R"(hive_cell {"state":"Opened"})",
                                       R"(offer_appear {"offer":"Flower","line_cell":2,"pos_cell":3})",
                                       R"(rate_us {"rate_result":4})", R"(user_attribute {"ab_test_group":"B"})",
                                       R"(note {"z":0.5,"a":"two\nlines"})", R"(tutor {"step_name":"merge"})"));
    EXPECT_EQ(TimesLogged("Event: offer_appear and params: \noffer: Flower\nline_cell: 2\npos_cell: 3"), 1);
}

TEST_F(Analytics, OnlyLevelEventsFlushTheBufferUnasked) {
    // Notes the names of events and the flushes in one list, because their order relative to each
    // other is what counts.
    struct Recorder final : EventAnalytics {
        void ReportEvent(std::string_view name, const EventParameters&) override { calls.emplace_back(name); }
        void ReportAdRevenue(double, std::string_view) override {}
        void SetUserAttribute(std::string_view, std::string_view) override {}
        void FlushEventsBuffer() override { calls.emplace_back("flush"); }
        std::vector<std::string> calls;
    };
    const auto recorder = std::make_shared<Recorder>();
    // Put in place before Start(), so that the manager's calls reach the recorder from the first
    // event on.
    engine->GetOutside().sdks = std::make_shared<SdkProviders>(SdkProviders{.eventAnalytics = recorder});
    Start();
    AnalyticsManager::StartLevel(-1);
    AnalyticsManager::HiveCell("Appear");
    AnalyticsManager::EndLevel(1);
    // A flush follows the start and the end of a level, and none follows the cell event between
    // them.
    EXPECT_THAT(recorder->calls, ElementsAre("level_start", "flush", "hive_cell", "level_end", "flush"));
}

TEST_F(Analytics, AnAdvertisementsWholeLifeIsReported) {
    events->bSendLatencyEvents = true;
    // The first load fails. The next attempt comes after three seconds, so 3.2 is enough for it to
    // succeed.
    Sdk().FailNextLoads(AdFormat::Rewarded, 1);
    Start();
    Pass(3.2f);
    Sdk().FailNextDisplay(AdFormat::Rewarded, AdErrorCode::AdDisplayFailed);
    AskForRewarded();
    Step(2);
    // Called directly with a code that has no name: it is written as its number, and the absent
    // message as NULL.
    events->VideoAdError({}, {.code = AdErrorCode{77}}, {"unknown"});

    // Both strings are the shared tails of several entries. The second stops after "result": so
    // that each entry can add its own value.
    const std::string load = R"( {"latency":"<1","waterfall_name":"default","ad_type":"rewarded"})";
    const std::string ad = R"( {"ad_type":"rewarded","placement":"open_egg","connection":1,"result":)";
    EXPECT_THAT(
        Journal(),
        ElementsAre("on_ad_load_fail" + load, "on_ad_loaded" + load, "video_ads_available" + ad + R"("available"})",
                    "video_ads_started" + ad + R"("available"})",
                    R"(ad_display_error {"network":"house","error_message":"Not displayed",)"
                    R"("error_code":"AdDisplayFailed","ad_load_failure_info":"NULL","placement":"open_egg"})",
                    "video_ads_watch" + ad + R"("canceled"})",
                    R"(ad_display_error {"network":"unknown","error_message":"NULL",)"
                    R"("error_code":"77","ad_load_failure_info":"NULL","placement":"unknown"})"));
}

TEST(LatencyRange, EachBoundBelongsToTheRangeAbove) {
    // A bound opens the next range: 4999 is still "1-5", while 5000 is already "5-10". The
    // argument counts thousandths of the unit that the names use.
    const std::pair<int, const char*> cases[] = {{999, "<1"},         {1000, "1-5"},    {4999, "1-5"},
                                                 {5000, "5-10"},      {30000, "30-40"}, {60000, "60-90"},
                                                 {179999, "120-180"}, {180000, ">180"}};
    for (const auto& [latency, range] : cases) EXPECT_EQ(EventAnalyticsComp::GetLatencyRange(latency), range);
}

TEST_F(Analytics, RevenueReachesAllThreeServicesButNoRevenueOnlyAttribution) {
    events->bSendAdRevenue = true;
    asker->Add<AdRevenueComp>();
    Start();
    // The zero comes first and leaves an entry only with attribution, hence two entries there and
    // one in each of the other journals.
    for (const double revenue : {0.0, 0.25}) {
        Sdk().SetRevenue(revenue);
        AskForRewarded();
        CloseEarly();
    }
    EXPECT_THAT(Journal(), AllOf(Contains(StartsWith("ad_revenue")).Times(1),
                                 Contains(R"(ad_revenue {"revenue":0.25,"currency":"USD"})")));
    EXPECT_THAT(Journal("app"),
                ElementsAre(R"(ad_impression {"ad_platform":"local","ad_source":"house","ad_unit_name":"r",)"
                            R"("ad_format":"REWARDED","value":0.25,"currency":"USD"})"));
    EXPECT_THAT(Journal("attribution"),
                ElementsAre(StartsWith("ad_revenue"),
                            R"(ad_revenue {"monetization_network":"house","mediation_network":"local",)"
                            R"("revenue":0.25,"currency":"USD","custom_AdUnitIdentifier":"r"})"));
}

TEST_F(Analytics, AppAnalyticsWithoutItsDependenciesReportsNothing) {
    // Set before the component is added and the services start, so that they meet the missing
    // dependencies from the outset.
    Engine::Get<LocalAppAnalytics>().SetDependencies(AppAnalytics::Dependencies::Missing);
    asker->Add<AdRevenueComp>();
    Sdk().SetRevenue(1);
    Start();
    AskForRewarded();
    CloseEarly();
    // The failure is logged once, although a showing with revenue follows it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_THAT(Journal("app"), IsEmpty());
}

TEST_F(Analytics, AttributionNamesTheMediaSourceAndTakesItsEvents) {
    attribution->AttributionDevKey = "key";
    Start();
    // Stands until a conversion names another source.
    EXPECT_EQ(Sdk().GetSetup().keywords.back(), "media_source:Organic");
    // Only the first string holds a map with a source. The other two must leave the keyword as it
    // was instead of clearing it or raising an error.
    for (const char* data : {R"({"media_source":"Bee Ads"})", "not a map", "[]"}) {
        Sdks::GetAttribution().ConversionDataSuccess.Raise(data);
        EXPECT_EQ(Sdk().GetSetup().keywords.back(), "media_source:BeeAds");
    }

    attribution->OnRewardedShown("open_egg");
    attribution->OnInterShown();
    attribution->GameStart();
    attribution->GameEnd(2, 7);
    // Attribution gets its numbers as strings, so place 2 is written as "2".
    EXPECT_THAT(Journal("attribution"), ElementsAre(R"(RV_finish {"Placement":"open_egg"})", "IT_finish {}",
                                                    "CombatStart {}", R"(CombatEnd {"Place":"2","Kills":"7"})"));
}

TEST_F(Analytics, MisuseIsLoggedAndGoesNoFurther) {
    // Rating before the start is an error, unlike starting a level too early, which is dropped
    // silently.
    AnalyticsManager::RateUs(5);
    Start();
    AnalyticsManager::Instance().Init();
    SceneObject::Create("Second").Add<AnalyticsManager>();
    // Destroyed at once, so that the two calls below find no manager.
    AnalyticsManager::Destroy(/*immediate=*/true);
    AnalyticsManager::StartLevel(1);
    AnalyticsManager::RateUs(5);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("not started"), HasSubstr("for the second time"), "Already have Analytics on scene!",
                    "[Corvalin] Analytics Manager doesn't exist", "[Corvalin] Analytics Manager doesn't exist!"));
    // None of the misused calls may leave an event behind.
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Analytics, AJournalIsBoundedAndKeepsItsNewestEvents) {
    const std::string filler(10'000, 'x');
    // A hundred events of 10,000 characters come to about a million bytes, which has to stay well
    // above the limit for the journal to overflow.
    for (int i = 0; i < 100; ++i) Sdks::GetEventAnalytics().ReportEvent(std::to_string(i), {{"filler", filler}});
    EXPECT_THAT(Journal().back(), StartsWith("99 "));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(outside.dataFolder / "analytics"))
        bytes += file.file_size();
    // All files in the folder count together. The lower bound shows that more than one limit's
    // worth is kept, the upper one that old events really go.
    EXPECT_THAT(bytes, AllOf(Gt(EventJournal::kMostBytes), Le(2 * EventJournal::kMostBytes)));
}

TEST_F(Analytics, AJournalThatCannotBeWrittenCostsOneWarning) {
    // The stream is a temporary that closes at the end of the statement, so the file is on the
    // disk before Start() and no folder of that name can be made.
    std::ofstream(outside.dataFolder / "analytics") << "a file in the folder's place";
    Start();
    AskForRewarded();
    WatchToTheEnd();
    // The player still gets the reward, and several lost events together cost one warning.
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(TimesLogged("events.jsonl"), 1);
}

}  // namespace
