/*
 * Plays the part of an ad network on the device, with AdCard as its advertisement. Load leads to
 * FinishLoad, which remembers the ad unit as loaded for its format; Show uses that up and opens
 * the card. Results are raised through Later, so that listeners are not called from within the
 * request. Failures can be set up beforehand, and are used up as the requests meet them.
 */
#include "platform/sdk/LocalAdMediation.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/sdk/AdCard.h"

namespace {

constexpr int kLoadMilliseconds = 40;
// Indexed by the value of AdFormat, so the order must be the same as in that enum.
constexpr std::string_view kFormatNames[] = {"REWARDED", "INTER", "BANNER", "MREC"};

AdWaterfall Waterfall() { return {"default", kLoadMilliseconds}; }

AdError ErrorOf(AdErrorCode code, std::string message) { return {code, std::move(message), "", Waterfall()}; }

/// "empty" is what an app asks for while it has no identifier.
bool CanFill(const std::string& adUnit) { return !adUnit.empty() && adUnit != "empty"; }

}  // namespace

void LocalAdMediation::Initialize() {
    Later([this] { Initialized.Raise(); });
}

void LocalAdMediation::ShowConsentFlow(Callback<const std::string&> onEnd) {
    ++setup.consentFlowsShown;
    // The prepared error is taken at the call, not when the answer arrives, so it serves this one
    // flow and not the next.
    Later([onEnd, error = std::exchange(consentFlowError, {})] { onEnd(error); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnit) {
    if (setup.verbose) Log::Info(fmt::format("Loading {}", ToText(RecordOf(format, adUnit))));
    Later([=, this] { FinishLoad(format, adUnit); }, kLoadMilliseconds / 1000.0f);
}

void LocalAdMediation::FinishLoad(AdFormat format, const std::string& adUnit) {
    Unit& unit = UnitOf(format);
    const bool fails = unit.loadsToFail > 0;
    // With 2 set, two loads of this format fail and the third can succeed. A load that could not
    // be filled anyway uses up one too.
    if (fails) --unit.loadsToFail;
    if (fails || !CanFill(adUnit)) return On(format).LoadFailed.Raise(adUnit, ErrorOf(AdErrorCode::NoFill, "No fill"));
    // Stored before the event, so that a listener can show the advertisement straight from Loaded.
    unit.loaded = adUnit;
    On(format).Loaded.Raise(RecordOf(format, adUnit));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    // Each format remembers one ad unit: loading a second in the same format replaces the first.
    // With nothing loaded, the comparison is false for any name.
    return units[static_cast<int>(format)].loaded == adUnit;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnit) {
    const AdRecord ad = RecordOf(format, adUnit);
    if (const std::optional<AdErrorCode> code = TakeAdvertisement(format, adUnit)) {
        // The record and the code are captured by value, because this runs after Show has returned
        // and its arguments may be gone.
        return Later([=, this] { On(format).DisplayFailed.Raise(ad, ErrorOf(*code, "Not displayed")); });
    }
    Later([=, this] {
        On(format).Displayed.Raise(ad);
        On(format).RevenuePaid.Raise(ad);
    });
    card = AdCard::Show(poster, [=, this](bool watched) {
        // Two answers, so that a listener that throws over the reward cannot swallow the hiding.
        if (watched && format == AdFormat::Rewarded) Later([=, this] { On(format).RewardReceived.Raise(ad); });
        Later([=, this] { On(format).Hidden.Raise(ad); });
    });
}

std::optional<AdErrorCode> LocalAdMediation::TakeAdvertisement(AdFormat format, const std::string& adUnit) {
    // The two refusals come before anything is used up: a Show that comes too early leaves the
    // loaded advertisement and a prepared failure for the next one.
    if (card) return AdErrorCode::FullscreenAdAlreadyShowing;
    if (!IsReady(format, adUnit)) return AdErrorCode::FullscreenAdNotReady;
    Unit& unit = UnitOf(format);
    // A failing display uses up the advertisement as a shown one does, unless a spare was set. The
    // spare is cleared here, so it saves the advertisement only once.
    if (std::exchange(unit.spare, Spare::None) == Spare::None) unit.loaded.reset();
    return std::exchange(unit.displayError, std::nullopt);
}

void LocalAdMediation::FailNextDisplay(AdFormat format, AdErrorCode code, Spare spare) {
    // This waits until a Show of the format gets past both refusals in TakeAdvertisement, however
    // many come before it.
    UnitOf(format).displayError = code;
    UnitOf(format).spare = spare;
}

void LocalAdMediation::CreateBanner(const std::string& adUnit, BannerPosition position) {
    MoveBanner(adUnit, position);
    Load(AdFormat::Banner, adUnit);
}

void LocalAdMediation::SetBannerBackground(const std::string& /*adUnit*/, Color color) {
    setup.bannerBackground = color;
}

void LocalAdMediation::MoveBanner(const std::string& /*adUnit*/, BannerPosition position) {
    setup.bannerPosition = position;
}

void LocalAdMediation::SetBannerShown(const std::string& adUnit, bool shown) {
    // Only the change from hidden to shown can earn revenue: calls with true, true, false, true
    // make two appearances, each paid if the banner is loaded at that moment.
    const bool appears = !std::exchange(setup.bannerShown, shown) && shown;
    if (!appears || !IsReady(AdFormat::Banner, adUnit)) return;
    Later([this, ad = RecordOf(AdFormat::Banner, adUnit)] { On(AdFormat::Banner).RevenuePaid.Raise(ad); });
}

AdRecord LocalAdMediation::RecordOf(AdFormat format, const std::string& adUnit) const {
    return {adUnit, std::string(kFormatNames[static_cast<int>(format)]), "house", revenue, Waterfall()};
}
