#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Buttons.h"

class BeeModifyScreen;
class Image;
class ModelView;

// What the merge and enchant screens, and the windows that follow them, are built on.
namespace modify {

struct ScreenLook {
    std::string_view title;
    std::string_view gradient;
    /// Shown in the place of the buttons while nothing is selected.
    std::string_view hint;
    /// From the top of the area down to the grid's sheet. The buttons take the last 100 of it.
    float sheetDepth = 500;
};

struct ScreenParts {
    /// The 540 wide column.
    SceneObject& area;
    /// A little wider than the area, from 60 to 400 below its top. The stage's origin, where a pedestal's top belongs,
    /// shows about 290 below the top, and a unit is about 77 wide. The `DeformMerge` stands at `kBeeHeight` above it.
    ModelView& view;
    /// The parent for the slot pictures; it covers the area.
    SceneObject& slotPictures;
    /// 540 by 100, just above the sheet, behind which it slides away.
    SceneObject& buttons;
};

inline constexpr float kBeeHeight = 1;

/// Makes a closed, full screen of the object of `screen`, which fills its parent: scenery, title, crystal counter,
/// stage, hint, grid and a close button. Buttons are called after the object: "MergeClose", "MergeBee0", "MergeBee1"...
/// Left for the caller to set are `MergeButton`, `MergePanelButton`, `PriceText`, `adButton`, `selectedBeeIcons`
/// and `mergeIcons`.
ScreenParts BuildScreenFrame(BeeModifyScreen& screen, const ScreenLook& look, kit::Action onClose);

struct ResultFrame {
    /// Covers the screen, and is switched off.
    SceneObject& root;
    Image& backdrop;
    /// 540 by 560, a little above the middle, with a ribbon along its top and a sunburst behind its middle. Its card
    /// reaches down behind the buttons, since the refilled screen would show through the backdrop.
    SceneObject& center;
    /// 540 by 200, below `center` and a child of it, so that they stay on the card while it grows.
    SceneObject& buttons;
};

ResultFrame AddResultFrame(kit::Node parent, std::string name, std::string_view title, Color card);

}  // namespace modify
