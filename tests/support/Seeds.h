#pragma once

#include <cstdlib>
#include <vector>

/// The seeds that a test runs with: `usual`, unless a long run names one with GLIMMERFEN_TEST_SEED.
inline std::vector<int> Seeds(std::vector<int> usual) {
    const char* asked = std::getenv("GLIMMERFEN_TEST_SEED");
    return asked ? std::vector{std::atoi(asked)} : usual;
}
