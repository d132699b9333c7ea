/*
 * Rounds requests up to 64-byte steps and keeps returned blocks in one linked list per step count.
 * `Take` pops the newest block of the matching list, and `Give` pushes one, with the link stored
 * in the block itself.
 */
#include "platform/core/Recycler.h"

#include <array>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace Recycler {
namespace {

constexpr std::size_t kStep = 64;

struct FreeBlock {
    FreeBlock* next;
};

/// Entry n lists the free blocks of n steps.
constinit std::array<FreeBlock*, 33> freeBlocks{};

// 100 bytes make (100 + 63) / 64 = 2 steps.
std::size_t StepsFor(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* Take(std::size_t size) {
    const std::size_t steps = StepsFor(size);
    if (steps >= freeBlocks.size() || !freeBlocks[steps]) return ::operator new(steps* kStep);
    ASAN_UNPOISON_MEMORY_REGION(freeBlocks[steps], steps * kStep);
    return std::exchange(freeBlocks[steps], freeBlocks[steps]->next);
}

// `size` must be the one passed to `Take`, because it alone picks the list.
void Give(void* block, std::size_t size) {
    const std::size_t steps = StepsFor(size);
    if (steps >= freeBlocks.size()) return ::operator delete(block);
    freeBlocks[steps] = new (block) FreeBlock{freeBlocks[steps]};
    ASAN_POISON_MEMORY_REGION(freeBlocks[steps] + 1, steps * kStep - sizeof(FreeBlock));
}

}  // namespace Recycler
