/*
 * Plays a staged game with a busy field and checks that stepping it and building its draw list
 * almost never allocates from the heap.
 */
#include <gtest/gtest.h>

#include "benchmarks/support/HeapCounter.h"
#include "benchmarks/support/StagedGame.h"
#include "benchmarks/support/StepAllocations.h"
#include "platform/render/RenderSystem.h"

TEST(AllocationsTest, FramesOfABusyFieldKeepOffTheHeap) {
    constexpr int kFrames = 600;
    StagedGame game(50);
    game.OpenWholeField();
    ASSERT_GT(HeapAllocations(), 0u) << "the heap is not being watched";
    const auto runFrame = [&] {
        game.Step();
        Engine::Get<RenderSystem>().BuildDrawList();
    };
    // A first run whose result is dropped, so that lists can grow to their working size before the
    // counted one.
    StepAllocations::Count(kFrames, runFrame);
    const StepAllocations counted = StepAllocations::Count(kFrames, runFrame);

    ASSERT_GT(counted.steadyFrames, kFrames / 2);
    // The lists that are kept from frame to frame still grow now and then.
    EXPECT_LT(counted.inSteadyFrames, kFrames / 20u);
}
