#pragma once

#include <string>

// The richer events that the analytics layer offers to any game. This one fills none of them.

namespace CorvalinAnalytics {

struct LevelStart {
    int level_number = 0;
    std::string level_name;
    std::string game_mode;
    std::string level_type;
    std::string level_random;
};

struct LevelEnd {
    int level_number = 0;
    std::string level_name;
    int level_count = 0;
    std::string level_diff;
    int level_loop = 0;
    bool level_random = false;
    std::string level_type;
    std::string game_mode;
    std::string result;
    int time = 0;
    int progress = 0;
    int ad_continue = 0;
};

}  // namespace CorvalinAnalytics

struct TutorEventData {
    std::string step_name;
};

struct SkinUnlockEventData {
    std::string skin_type;
    std::string skin_name;
    std::string unlock_type;
};
