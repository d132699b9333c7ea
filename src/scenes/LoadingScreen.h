#pragma once

namespace Tolvex {
class UILoaderBetween;
}

/// The loading screen, showing, on a canvas of its own above the game's. It is up before any language has loaded, so
/// its only word is the game's name.
Tolvex::UILoaderBetween& BuildLoadingScreen();
