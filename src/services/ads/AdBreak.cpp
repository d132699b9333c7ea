/*
 * Runs the countdown before an interstitial and decides when one is due. `OnCellOpened` does the
 * counting; the advertisement is asked for when the timer has run out.
 */
#include "services/ads/AdBreak.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"
#include "services/ads/AdsManager.h"

namespace {

/// Real time.
constexpr float kCountdownSeconds = 3;
constexpr int kCellsPerBreak = 5;

}  // namespace

void UIAdBreakTimer::Show(Callback<> onComplete) {
    GetObject().SetActive(true);
    // Ends a countdown still running, so that a second `Show` starts over.
    Tweens::Kill(*FillImage);
    FillImage->SetFillAmount(0);
    Tweens::Fill(*FillImage, 1, kCountdownSeconds).OnRealTime().OnComplete(*this, [this, onComplete] {
        GetObject().SetActive(false);
        onComplete();
    });
}

namespace Brevant {

void InterstitialCounter::OnCellOpened() {
    // The cell is counted even if time is short: with 7 cells after 40 of 60 seconds, the first
    // cell opened past the minute brings the break.
    if (++openedCells < kCellsPerBreak || Time::Now() - countingSince < WaitingTime) return;
    // The counts stay, so the next cell tries again.
    if (!AdsManager::HasLoadedAd(EAdType::INTER)) return;
    Restart();
    Timer->Show({*this, [] { AdsManager::ShowInter(PlacementName(PlacementType::cooldown_open_cells)); }});
}

void InterstitialCounter::Restart() {
    openedCells = 0;
    countingSince = Time::Now();
}

}  // namespace Brevant
