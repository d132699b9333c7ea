#pragma once

#include "platform/core/Event.h"

class Finger;

/// A player's feeling for how fast honey comes in: the average over about the last minute of play in this world.
class Income {
public:
    /// Watches the honey counter after each of the finger's frames.
    explicit Income(Finger& finger);
    ~Income();
    Income(const Income&) = delete;
    Income& operator=(const Income&) = delete;

    float PerSecond() const { return seconds > 0 ? earned / seconds : 0; }

private:
    void Look();

    Finger& finger;
    Subscription watching;
    /// Both fade at the same rate.
    float earned = 0, seconds = 0;
    float lastHoney = 0;
    int world = 0;
};
