#pragma once

#include <filesystem>

#include "platform/device/Bitmap.h"

/// Pictures of the running engine, drawn without a window or a display, at the size of `Outside::screen`:
///
///     engine.Step(1.0f / 60);
///     Screenshot::Save("view.png");
///
/// The first picture opens a GL context, which lasts as long as the engine; that throws when there is no GL.
/// Not for a program that has a `GameWindow`.
namespace Screenshot {

/// The picture as the last step left it.
Bitmap Take();
/// Writes it as a PNG file. Throws when that fails.
void Save(const std::filesystem::path& file);

/// What drawing that picture costs.
struct Cost {
    /// From building the draw list to the last pixel.
    double milliseconds;
    int drawCalls;
    /// Of the world and the stages.
    int triangles;
};
Cost Measure();

}  // namespace Screenshot
