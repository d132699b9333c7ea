/*
 * Boots the loading scene with its service objects and follows the advertising service from there
 * to readiness, with and without the terms panel in its way. The gate is switched on in a scratch
 * copy of the assets, which has to happen before the scene loads. Each load restarts the engine
 * first, so a second one within a test stands for the next run of the game, with the stored
 * preferences still there.
 */
#include "scenes/ServiceObjects.h"

#include "framework/core/FrameworkConfig.h"
#include "framework/core/Locale.h"
#include "platform/assets/Assets.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenQuery.h"
#include "scenes/LoadingScreen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TermsAndATT.h"
#include "support/PointerTest.h"

using namespace testing;
using Brevant::AdsManager;

namespace {

class ServiceObjects : public PointerTest {
protected:
    /// Leaves the other assets as they are shipped.
    void SwitchTermsGateOn() {
        Json config = Json::Parse(Assets::Read("config/services.json"));
        config.Set("bUseTermsAndATT", true);
        // Call this once a test: without an overwrite option, std::filesystem::copy fails on files
        // that are already there.
        std::filesystem::copy(outside.assetFolder / "", scratchFolder / "assets",
                              std::filesystem::copy_options::recursive);
        WriteAsset("config/services.json", config.Text());
    }

    void LoadBootScene() {
        Restart();
        engine->AddScene([] {
            BuildLoadingScreen();
            BuildServiceObjects();
        });
        engine->LoadScene(0);
        Step();
        SceneObject::Create("Locale").Add<Tolvex::Locale>().Init();
        Step(3);
    }

    void StartAds() {
        AdsManager::Instance().InitAdService();
        Pass(0.5f);
    }

    void TapButton(std::string_view name) { Tap(::Ref(SceneObject::Find(name))->Require<Button>()); }
};

TEST_F(ServiceObjects, AsShippedTheyAreReadyWithinAFewFramesWithoutANetwork) {
    LoadBootScene();
    AdsManager::Instance().InitAdService();
    Step(2);
    EXPECT_TRUE(AdsManager::Ready());
    Step(4);
    EXPECT_TRUE(AdsManager::HasLoadedAd(Brevant::EAdType::REWARDED));
}

TEST_F(ServiceObjects, TheTermsGateHoldsTheServiceBackUntilAcceptedOnce) {
    std::vector<std::string> opened;
    outside.openInBrowser = [&](const std::string& address) { opened.push_back(address); };
    SwitchTermsGateOn();
    LoadBootScene();
    StartAds();
    TapButton("TermsLink");
    TapButton("TermsPrivacy");
    // Both links lead to the same configured address.
    EXPECT_THAT(opened, AllOf(SizeIs(2), Each(Tolvex::FrameworkConfig::Get().TermsAndPrivacyUrl)));
    EXPECT_FALSE(AdsManager::Ready());

    TapButton("TermsAccept");
    Step(3);
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_TRUE(Engine::Get<LocalAdMediation>().GetSetup().userConsent);
    EXPECT_EQ(SceneObject::Find("TermsPanel"), nullptr);

    // The acceptance outlives the restart, so no panel comes up and the service starts unasked.
    LoadBootScene();
    StartAds();
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_EQ(SceneObject::Find("TermsPanel"), nullptr);
}

TEST_F(ServiceObjects, TheTermsFitTheirPanelInBothLanguages) {
    SwitchTermsGateOn();
    for (const char* language : {"en", "ru"}) {
        // Cleared and saved before the restart, so that nothing stored under the first language
        // reaches the second.
        Preferences::DeleteAll();
        Preferences::Save();
        outside.language = language;
        LoadBootScene();
        StartAds();
        // Without this count, an empty screen would pass the loop below.
        ASSERT_THAT(ScreenQuery::Texts(), SizeIs(5));
        for (const ScreenQuery::Text& text : ScreenQuery::Texts()) {
            // A size of exactly 14 still passes.
            EXPECT_FALSE(text.spills || text.fontSize < 14 || text.text.starts_with("SID_")) << text.text;
        }
    }
}

TEST_F(ServiceObjects, TheTermsGateNeedsACanvas) {
    SceneObject::Create("Gate").Add<Brevant::TermsAndATT>().BeginPlay();
    EXPECT_THAT(TakeErrors(), ElementsAre("Brevant: Unable to find proper canvas for Terms panel!"));
}

}  // namespace
