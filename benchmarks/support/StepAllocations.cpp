/*
 * Runs frames one at a time and charges each frame's heap allocations to steady or to other
 * frames. It hashes the whole stage after each frame and compares that with the hash from before,
 * so allocations that come with new objects or changed texts stay apart from the rest.
 */
#include "benchmarks/support/StepAllocations.h"

#include "benchmarks/support/HeapCounter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace {

/// Changes when an object comes or goes, or a label gets another text.
std::size_t Fingerprint(const SceneObject& object) {
    std::size_t print = std::hash<const void*>()(&object);
    if (const Label* label = object.Get<Label>()) print ^= std::hash<std::string_view>()(label->Text());
    for (const auto& child : object.Children()) print = print * 31 + Fingerprint(*child);
    return print;
}

}  // namespace

StepAllocations StepAllocations::Count(int frames, const std::function<void()>& runFrame) {
    const SceneObject& everything = Engine::Current().GetLifeCycle().Stage();
    StepAllocations counted;
    std::size_t lastPrint = Fingerprint(everything);
    for (int i = 0; i < frames; ++i) {
        const std::size_t before = HeapAllocations();
        runFrame();
        const std::size_t allocations = HeapAllocations() - before;

        // Hashed once the count is closed, so the walk itself is never charged to a frame.
        const std::size_t print = Fingerprint(everything);
        const bool steady = std::exchange(lastPrint, print) == print;
        counted.steadyFrames += steady;
        (steady ? counted.inSteadyFrames : counted.inOtherFrames) += allocations;
    }
    return counted;
}
