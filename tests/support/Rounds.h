#pragma once

#include <cstdlib>

/// How often a seeded test repeats: `brief` times, unless a long run asks for more with GLIMMERFEN_TEST_ROUNDS.
inline int Rounds(int brief) {
    const char* asked = std::getenv("GLIMMERFEN_TEST_ROUNDS");
    return asked ? std::atoi(asked) : brief;
}
