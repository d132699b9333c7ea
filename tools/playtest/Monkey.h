#pragma once

#include <map>
#include <string>

#include "platform/core/Random.h"
#include "playtest/Pilot.h"

/// Taps and drags at random, favouring buttons, with no patience for animations. Between its antics it flies to
/// whatever opens a screen and plays sensibly for a moment, or it would never leave the first meadow. It draws from a
/// source of its own, so the same seed gives the same run.
class Monkey {
public:
    Monkey(Finger& finger, std::uint64_t seed) : finger(finger), pilot(finger), random(~seed) {}

    /// For about that many real seconds. The finger is off the screen afterwards, but any panel may be open.
    void Play(float seconds);

    /// How often it has gone for each button, by name.
    const std::map<std::string, int>& Presses() const { return presses; }

private:
    struct Antic {
        void (Monkey::*act)();
        /// How often it is chosen while the bee can be steered, and while it cannot.
        int onTheField, elsewhere;
    };

    void DoSomething();
    void TapButton();
    void MashButton();
    void HoldButton();
    void TapAnywhere();
    void Scribble();
    void Dawdle();
    void VisitBuilding();
    void VisitCell();
    void PlaySensibly();
    void SitThroughAdvertisement();

    bool Chance(float share) { return random.Value() < share; }
    Vec2 AnyPoint();
    /// The middle of a button that can be pressed now, or any point when there is none.
    Vec2 AnyButton();
    void TapAt(Vec2 point);
    void SlideTo(Vec2 from, Vec2 to);
    void Wait(float seconds);
    float SecondsLeft() const;
    /// Ends each antic, down to a slide under way.
    bool TimeIsUp() const;

    Finger& finger;
    Pilot pilot;
    RandomSource random;
    double stopAt = 0;
    std::map<std::string, int> presses;
};
