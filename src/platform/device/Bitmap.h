#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Color.h"

class Sprite;

/// A picture in memory, row after row from the top.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    /// The sprite at that size, which has its shape, with straight alpha. One that cannot be read is logged by name
    /// and comes out clear.
    static Bitmap Of(const Sprite& sprite, int width, int height);

    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color ColorAt(int x, int y) const;

    void Premultiply();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};
