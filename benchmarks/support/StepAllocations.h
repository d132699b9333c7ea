#pragma once

#include <cstddef>
#include <functional>

/// What a run of frames took from the heap. A frame is steady when nothing is created in it and no text changes.
struct StepAllocations {
    /// Calls `runFrame` that many times.
    static StepAllocations Count(int frames, const std::function<void()>& runFrame);

    int steadyFrames = 0;
    std::size_t inSteadyFrames = 0;
    std::size_t inOtherFrames = 0;
};
