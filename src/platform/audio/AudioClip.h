#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A sound file among the assets. Only its length is read here; the output decodes it when it is played.
struct AudioClip {
    /// The clip in `sounds/<name>.ogg`, kept until the engine ends. A file that cannot be read is logged once and
    /// answers null.
    static const AudioClip* Load(std::string_view name);

    std::string name;
    std::filesystem::path path;
    float seconds = 0;
};
