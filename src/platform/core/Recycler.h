#pragma once

#include <cstddef>

/// Keeps small blocks for reuse, so that things which start and end in most frames do not reach the heap.
/// Main thread only.
namespace Recycler {

void* Take(std::size_t size);
void Give(void* block, std::size_t size);

}  // namespace Recycler
