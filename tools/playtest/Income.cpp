/*
 * Keeps fading sums of the honey gained and the seconds played, whose quotient is the income. The
 * destructor unsubscribes through the finger, which must therefore outlive this object.
 */
#include "playtest/Income.h"

#include "platform/core/Time.h"
#include "playtest/Finger.h"
#include "world/state/SingletoneMain.h"

Income::Income(Finger& finger) : finger(finger), watching(finger.Stepped.Subscribe([this] { Look(); })) {}

Income::~Income() { finger.Stepped.Unsubscribe(watching); }

void Income::Look() {
    constexpr float kMemorySeconds = 60;
    constexpr float kKeptPerFrame = 1 - Finger::kFrameSeconds / kMemorySeconds;

    if (!SingletoneMain::Exist()) return;
    const GameplayStats& stats = SingletoneMain::Stats();
    const float gain = stats.Honey() - std::exchange(lastHoney, stats.Honey());
    if (std::exchange(world, stats.World()) != stats.World()) {
        earned = seconds = 0;
    } else if (Time::Scale() > 0) {
        // Spending gives a negative gain, which counts as zero rather than as lost income.
        earned = earned * kKeptPerFrame + std::max(gain, 0.0f);
        seconds = seconds * kKeptPerFrame + Finger::kFrameSeconds;
    }
}
