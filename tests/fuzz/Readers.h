#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One of the readers of bytes that the game cannot trust.
struct Reader {
    std::string_view name;
    /// Well-formed inputs to start from.
    std::vector<std::string> (*samples)();
    /// Takes any bytes, in an engine of its own. Throws when the reader breaks one of its promises.
    void (*read)(std::string_view bytes);
};

std::span<const Reader> AllReaders();
