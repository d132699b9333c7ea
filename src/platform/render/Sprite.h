#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

/// A picture from assets/sprites, kept as its SVG so that the device can rasterise it at whatever size it is shown.
/// Loaded once and owned by the engine: a pointer to it holds until the engine ends.
class Sprite {
public:
    /// The widths of the edges that keep their size when a sliced sprite is stretched, in interface units.
    struct Borders {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// `address` is the path under assets/sprites, bare or ending in ".png" or ".svg". A missing or malformed sprite
    /// is logged with its name, once, and answers null.
    static const Sprite* Load(std::string_view address);
    /// As `Load`, but a missing sprite is no error.
    static const Sprite* TryLoad(std::string_view address);
    /// Reads no file: null unless an earlier call has loaded it.
    static const Sprite* Loaded(std::string_view address);

    /// Throws when `svg` does not state its size.
    Sprite(std::string address, std::string svg);

    /// Without an extension.
    const std::string& Address() const { return address; }
    /// In interface units.
    Vec2 Size() const { return size; }
    const Borders& Border() const { return border; }
    bool Sliced() const { return border.left + border.bottom + border.right + border.top > 0; }
    const std::string& Svg() const { return svg; }

private:
    std::string address;
    std::string svg;
    Vec2 size;
    Borders border;
};
