#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Image.h"
#include "scenes/kit/Buttons.h"

namespace kit {

/// Dims its parent, which should cover the window, and keeps presses from whatever lies behind.
Image& Backdrop(Node parent, float alpha = 0.75f);
/// An opaque backdrop for a full screen: a gradient such as "ui/gradient_merge", with honeycomb in its upper corners.
Image& Scenery(Node parent, std::string_view gradient);

/// A cream sheet that stops presses.
SceneObject& Sheet(Node parent, std::string name, const Spot& spot);
/// A white card, for a row or a tile on a sheet.
SceneObject& Card(Node parent, std::string name, const Spot& spot);
/// A honey ribbon, 72 high, with a title on it.
Label& Ribbon(Node parent, std::string_view title, const Spot& spot);

struct WindowParts {
    /// The sheet. Its content stays 20 from the sides, 28 from the bottom and 52 from the top.
    SceneObject& window;
    Label& title;
    /// Null when there is no `onClose`.
    Button* close;
};

/// A sheet with a ribbon across its top edge and, given `onClose`, a close button called `name` + "Close".
WindowParts Window(Node parent, const std::string& name, const Spot& spot, std::string_view title, Action onClose = {});

struct PopupParts : WindowParts {
    /// Covers the screen and is called `name`: the object to show and hide.
    SceneObject& root;
    Image& backdrop;
};

/// A backdrop with a window in the middle, under a parent that covers the screen.
PopupParts Popup(Node parent, const std::string& name, Vec2 size, std::string_view title, Action onClose = {});

/// Plays the sound of an opening panel each time that `root` is switched on.
void SoundOnOpening(SceneObject& root);

// These three answer their label; the whole piece is the label's parent object.

/// A pill, 48 high, with a currency's icon and an amount.
Label& Counter(Node parent, std::string name, const Spot& spot, std::string_view icon);
/// A red dot with a number or a mark; by default on the top right corner of its parent.
Label& Badge(Node parent, std::string_view text, const Spot& spot = TopRight(10, 10, 32, 32));
/// White text on a pill of ink, to name what it stands on.
Label& NameTag(Node parent, std::string_view text, const Spot& spot, float size = 15);

}  // namespace kit
