/*
 * Colour arithmetic in plain floats, usable at compile time. The operators work channel by
 * channel, alpha included, and clamp nothing, so a sum or a difference can leave 0..1.
 */
#pragma once

#include <cstdint>

/// A colour as a designer writes it (sRGB, straight alpha). The default is all zeros.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than &, so each channel is one byte over 255: 0xFFEB04 gives 1, 235
        // / 255 and 4 / 255, the values of kYellow.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
