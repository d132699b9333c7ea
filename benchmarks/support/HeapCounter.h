#pragma once

#include <cstddef>

/// How many blocks the calling thread has taken from the heap so far, through `new` or through `malloc` and its kin.
/// Only a program that calls this has its allocations counted.
std::size_t HeapAllocations();
