#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };
inline constexpr std::array kAdFormats{AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner,
                                       AdFormat::MediumRectangle};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// A provider may also report numbers that have no name here.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

enum class ConsentRegion { Unknown, Gdpr, Other };

/// The run through the ad networks that found an advertisement, or failed to.
struct AdWaterfall {
    std::string testName;
    std::int64_t latencyMilliseconds = 0;
};

struct AdRecord {
    std::string adUnit;
    std::string format;
    std::string networkName;
    /// In US dollars.
    double revenue = 0;
    AdWaterfall waterfall;
};

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string loadFailureInfo;
    AdWaterfall waterfall;
};

/// The code's name, or its number when it has none.
std::string ToText(AdErrorCode code);
std::string ToText(const AdRecord& ad);
std::string ToText(const AdError& error);

/// What a provider reports about the advertisements of one format. A reward comes before its `Hidden`.
struct AdCallbacks {
    Event<const AdRecord&> Loaded;
    Event<const std::string& /*adUnit*/, const AdError&> LoadFailed;
    Event<const AdRecord&> Displayed;
    Event<const AdRecord&, const AdError&> DisplayFailed;
    Event<const AdRecord&> RewardReceived;
    Event<const AdRecord&> Hidden;
    Event<const AdRecord&> RevenuePaid;
};

/// An ad-mediation SDK. Its callbacks come on the main thread, and never from within the call that caused them.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    Event<> Initialized;
    AdCallbacks& On(AdFormat format) { return callbacks[static_cast<int>(format)]; }

    /// How revenue reports name this SDK.
    virtual std::string_view Name() const = 0;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void Initialize() = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void ShowMediationDebugger() = 0;
    /// In place of all earlier ones.
    virtual void SetKeywords(std::vector<std::string> keywords) = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual ConsentRegion Region() const = 0;
    /// Lets a player who has answered before answer again. `onEnd` gets the error, or an empty text.
    virtual void ShowConsentFlow(Callback<const std::string&> onEnd) = 0;

    /// For the full-screen formats: rewarded and interstitial.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnit, Color color) = 0;
    virtual void MoveBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerShown(const std::string& adUnit, bool shown) = 0;

private:
    std::array<AdCallbacks, kAdFormats.size()> callbacks;
};
