/*
 * Loads the service settings once and spreads them over two objects, one for ads and one for
 * analytics. Links and the address for the internet check come from `FrameworkConfig` instead. The
 * terms panel is handed over as a template, and it and its canvas are set up only if the settings
 * ask for the terms flow. The debug switch reaches both the ad network and the attribution
 * component.
 */
#include "scenes/ServiceObjects.h"

#include "framework/core/FrameworkConfig.h"
#include "platform/assets/Config.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/LocalAdMediation.h"
#include "scenes/AdPoster.h"
#include "scenes/kit/Kit.h"
#include "services/ads/AdNetworkComp.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TermsAndATT.h"
#include "services/ads/UITermsPanel.h"
#include "services/analytics/AdRevenueComp.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionComp.h"
#include "services/analytics/EventAnalyticsComp.h"

namespace {

/// Above the loading screen, which is up while the boot waits for the terms.
constexpr int kTermsSortingOrder = 20000;

// The initial values here are the settings a default-made config has: no terms flow, nothing sent
// and 30 between interstitials.
struct ServiceConfig {
    Brevant::AdCustomSettings CustomSettings;
    bool bUseTermsAndATT = false;
    int CooldownBetweenInterstitials = 30;
    bool bShowDebug = false;

    bool bSendAdRevenue = false;
    bool bSendLatencyEvents = false;
    bool bLogEventsOnDevice = false;
    std::string AttributionDevKey;
};
// Boost.Describe exposes only the members listed here, so a new setting must be added to this list
// as well before code that walks the members can see it.
BOOST_DESCRIBE_STRUCT(ServiceConfig, (),
                      (CustomSettings, bUseTermsAndATT, CooldownBetweenInterstitials, bShowDebug, bSendAdRevenue,
                       bSendLatencyEvents, bLogEventsOnDevice, AttributionDevKey))

void BuildTermsPanel(SceneObject& root) {
    // The root fills its parent, so that the sky covers whatever lies behind the smaller window.
    kit::Place(root, kit::Fill());
    kit::Scenery(root, "ui/gradient_sky");
    SceneObject& window = kit::Window(root, "TermsWindow", kit::Sized(460, 580), "SID_TERMS_TITLE").window;
    kit::Sunburst(window, kit::Top(0, -36, 220, 220));
    kit::FloatingIcon(window, "art/player_bee", kit::Top(0, -66, 160, 160));
    kit::Body(window, "SID_TERMS_TEXT", kit::Top(0, -244, 400, 124));

    auto& panel = root.Add<Brevant::UITermsPanel>();
    panel.PrivacyLink = Tolvex::FrameworkConfig::Get().TermsAndPrivacyUrl;
    // The two link buttons are 196 wide and centred at -104 and 104. They span -202 to -6 and 6 to
    // 202, which leaves a gap of 12 and makes the pair as wide as the 404 of the accept button
    // below.
    panel.TermsButton =
        kit::PlainButton(window, "TermsLink", kit::Bottom(-104, 124, 196, 66), "SID_TERMS_LINK", {}, kit::Tone::Cream);
    panel.PrivacyButton = kit::PlainButton(window, "TermsPrivacy", kit::Bottom(104, 124, 196, 66), "SID_TERMS_PRIVACY",
                                           {}, kit::Tone::Cream);
    panel.AcceptButton = kit::PlainButton(window, "TermsAccept", kit::Bottom(0, 32, 404, 78), "SID_TERMS_ACCEPT");
}

void BuildAds(const ServiceConfig& config) {
    // The poster goes to the engine's mediation service, not to the ads object, so it is set
    // whether or not the terms flow is in use.
    Engine::Get<LocalAdMediation>().SetPoster(Template("AdPoster", BuildAdPoster));
    SceneObject& object = SceneObject::Create("AdsManager");
    object.Add<Brevant::AdNetworkComp>().bShowDebug = config.bShowDebug;
    auto& ads = object.Add<Brevant::AdsManager>();
    // Left on, this would let the manager start by itself instead of waiting for the boot to call
    // for it.
    ads.bInitializeOnStart = false;
    ads.CustomSettings = config.CustomSettings;
    ads.CooldownBetweenInterstitials = config.CooldownBetweenInterstitials;
    ads.InternetCheckUrl = Tolvex::FrameworkConfig::Get().InternetCheckUrl;
    ads.bUseTermsAndATT = config.bUseTermsAndATT;
    // The manager has been told the same flag just above, so it expects a `TermsAndATT` beside it
    // exactly when one is added.
    if (!config.bUseTermsAndATT) return;

    auto& terms = object.Add<Brevant::TermsAndATT>();
    terms.TermsPanelPrefab = Template("TermsPanel", BuildTermsPanel);
    terms.PanelParentCanvas = kit::ScreenCanvas("TermsCanvas", kTermsSortingOrder);
}

void BuildAnalytics(const ServiceConfig& config) {
    SceneObject& object = SceneObject::Create("AnalyticsManager");
    object.Add<CorvalinAnalytics::AnalyticsManager>();
    auto& events = object.Add<CorvalinAnalytics::EventAnalyticsComp>();
    events.bSendAdRevenue = config.bSendAdRevenue;
    events.bSendLatencyEvents = config.bSendLatencyEvents;
    events.bLogEventsOnDevice = config.bLogEventsOnDevice;
    auto& attribution = object.Add<CorvalinAnalytics::AttributionComp>();
    attribution.AttributionDevKey = config.AttributionDevKey;
    attribution.bIsDebug = config.bShowDebug;
    object.Add<AdRevenueComp>();
}

}  // namespace

void BuildServiceObjects() {
    // The config lives only until this call returns. The builders must therefore copy values into
    // their components and keep no reference to it.
    const auto config = LoadConfig<ServiceConfig>("config/services.json");
    BuildAds(config);
    BuildAnalytics(config);
}
