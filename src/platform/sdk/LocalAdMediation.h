#pragma once

#include <optional>

#include "platform/scene/Template.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/LocalProvider.h"

class AdCard;

/// Ad mediation that needs no network: every full-screen advertisement is an `AdCard`, and a banner is only kept
/// account of. What can go wrong with a real one can be brought about.
class LocalAdMediation final : public AdMediation, public LocalProvider {
public:
    /// What the app has asked for so far.
    struct Setup {
        std::string sdkKey;
        bool verbose = false;
        bool debuggerShown = false;
        std::vector<std::string> keywords;
        bool userConsent = false;
        int consentFlowsShown = 0;
        BannerPosition bannerPosition = BannerPosition::BottomCenter;
        Color bannerBackground;
        bool bannerShown = false;
    };

    /// Whether a second advertisement is at hand when the first fails to display.
    enum class Spare { None, Loaded };

    std::string_view Name() const override { return "local"; }
    void SetSdkKey(std::string key) override { setup.sdkKey = std::move(key); }
    void Initialize() override;
    void SetVerboseLogging(bool verbose) override { setup.verbose = verbose; }
    void ShowMediationDebugger() override { setup.debuggerShown = true; }
    void SetKeywords(std::vector<std::string> keywords) override { setup.keywords = std::move(keywords); }

    void SetHasUserConsent(bool consent) override { setup.userConsent = consent; }
    ConsentRegion Region() const override { return region; }
    void ShowConsentFlow(Callback<const std::string&> onEnd) override;

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit) override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackground(const std::string& adUnit, Color color) override;
    void MoveBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerShown(const std::string& adUnit, bool shown) override;

    /// What every card shows behind its countdown.
    void SetPoster(Template value) { poster = std::move(value); }

    const Setup& GetSetup() const { return setup; }

    void SetRegion(ConsentRegion value) { region = value; }
    /// What each showing earns, in US dollars.
    void SetRevenue(double value) { revenue = value; }
    void FailNextLoads(AdFormat format, int count) { UnitOf(format).loadsToFail = count; }
    void FailNextDisplay(AdFormat format, AdErrorCode code, Spare spare = Spare::None);
    void FailNextConsentFlow(std::string error) { consentFlowError = std::move(error); }

private:
    struct Unit {
        /// The ad unit that has an advertisement ready.
        std::optional<std::string> loaded;
        int loadsToFail = 0;
        std::optional<AdErrorCode> displayError;
        Spare spare = Spare::None;
    };

    Unit& UnitOf(AdFormat format) { return units[static_cast<int>(format)]; }
    AdRecord RecordOf(AdFormat format, const std::string& adUnit) const;
    void FinishLoad(AdFormat format, const std::string& adUnit);
    std::optional<AdErrorCode> TakeAdvertisement(AdFormat format, const std::string& adUnit);

    Setup setup;
    std::array<Unit, kAdFormats.size()> units;
    Template poster;
    Ref<AdCard> card;
    ConsentRegion region = ConsentRegion::Other;
    double revenue = 0;
    std::string consentFlowError;
};
