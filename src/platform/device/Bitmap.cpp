/*
 * Draws a sprite's SVG into RGBA pixels, and converts or saves such pixels through SDL. Surfaces
 * are held by `Surface`, so each is freed on early returns and throws too.
 */
#include "platform/device/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::Of(const Sprite& sprite, int width, int height) {
    Bitmap bitmap(width, height);
    SDL_RWops* svg = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
    const Surface image(IMG_LoadSizedSVG_RW(svg, width, height), SDL_FreeSurface);
    SDL_RWclose(svg);
    if (!image || image->w == 0 || image->h == 0) {
        Log::Error(fmt::format("Sprite \"{}\" cannot be drawn: {}", sprite.Address(), SDL_GetError()));
        return bitmap;
    }

    // The loader keeps the sprite's shape, so its picture can be a pixel larger or smaller than what was asked for.
    for (int y = 0; y < height; ++y) {
        // A picture smaller than asked for repeats its last row and column: with 64 rows wanted
        // and 63 drawn, y = 63 reads row 62. Rows are `pitch` bytes apart, which may be more than
        // their pixels take.
        const auto* row =
            static_cast<const char*>(image->pixels) + std::min<std::ptrdiff_t>(y, image->h - 1) * image->pitch;
        for (int x = 0; x < width; ++x) {
            std::memcpy(&bitmap.At(x, y), row + std::min(x, image->w - 1) * sizeof(Pixel), sizeof(Pixel));
        }
    }
    return bitmap;
}

Color Bitmap::ColorAt(int x, int y) const {
    const Pixel pixel = At(x, y);
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
        // plain division gives 1. A second call would darken the colours again.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them. Saving only reads them, so the cast
    // does not break the const promise.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
