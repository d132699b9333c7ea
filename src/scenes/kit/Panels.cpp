/*
 * Assembles the larger pieces from images, labels and buttons: a popup is a backdrop plus a
 * window, and a window is a sheet with a ribbon and perhaps a close button. Pieces made with
 * Surface keep their image's own handling of presses, while those made with NamedShape let presses
 * through.
 */
#include "scenes/kit/Panels.h"

#include "scenes/Binding.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Pictures.h"
#include "world/audio/SoundManager.h"

namespace kit {
namespace {

constexpr float kRibbonHeight = 72;
/// How far the ribbon stands above its window.
constexpr float kRibbonRise = 28;
/// Between a ribbon and each side of its window: room for the close button.
constexpr float kRibbonMargin = 62;

Image& Surface(Node parent, std::string name, const Spot& spot, std::string_view address) {
    return Group(parent, std::move(name), spot).Add<Image>(address);
}

// Shape names its object after the sprite's address, hence the renaming.
SceneObject& NamedShape(Node parent, std::string name, std::string_view address, const Spot& spot) {
    SceneObject& object = Shape(parent, address, spot).GetObject();
    object.SetName(std::move(name));
    return object;
}

}  // namespace

Image& Backdrop(Node parent, float alpha) { return Group(parent, "Backdrop").Add<Image>(Color::Hex(0x1B1024, alpha)); }

Image& Scenery(Node parent, std::string_view gradient) {
    Image& scenery = Surface(parent, "Scenery", Fill(), gradient);
    const Color faint = kWhite.WithAlpha(0.22f);
    // Hangs 130 past the left edge and 90 past the top, so 230 by 270 of it shows. The right one
    // shows 210 of its width and starts 110 below the top.
    Shape(scenery, "ui/honeycomb", TopLeft(-130, 90, 360, 360), faint);
    Shape(scenery, "ui/honeycomb", TopRight(150, -110, 360, 360), faint);
    return scenery;
}

SceneObject& Sheet(Node parent, std::string name, const Spot& spot) {
    return Surface(parent, std::move(name), spot, "ui/panel").GetObject();
}

SceneObject& Card(Node parent, std::string name, const Spot& spot) {
    return Surface(parent, std::move(name), spot, "ui/card").GetObject();
}

Label& Ribbon(Node parent, std::string_view title, const Spot& spot) {
    return Title(NamedShape(parent, "Ribbon", "ui/ribbon", spot), title, Fill(42, 20, 42, 6));
}

WindowParts Window(Node parent, const std::string& name, const Spot& spot, std::string_view title, Action onClose) {
    SceneObject& window = Sheet(parent, name + "Window", spot);
    // Without a close button there is no corner to keep clear, so half the margin will do.
    const float margin = onClose ? kRibbonMargin : kRibbonMargin / 2;
    // The offsets run from -44 to 28 around the window's top edge, so the ribbon covers 44 of the
    // sheet and rises 28 above it. On a window 500 wide with a close button it is 376 wide.
    Label& label =
        Ribbon(window, title,
               {Anchor::kTopLeft, Anchor::kTopRight, {margin, kRibbonRise - kRibbonHeight}, {-margin, kRibbonRise}});
    // `onClose` is tested before it is moved from, both here and for the margin; keep that order.
    return {window, label, onClose ? &CloseButton(window, name + "Close", std::move(onClose)) : nullptr};
}

PopupParts Popup(Node parent, const std::string& name, Vec2 size, std::string_view title, Action onClose) {
    SceneObject& root = Group(parent, name);
    // Made before the window, so that the window is drawn over it.
    Image& backdrop = Backdrop(root);
    return {Window(root, name, Sized(size.x, size.y), title, std::move(onClose)), root, backdrop};
}

void SoundOnOpening(SceneObject& root) {
    root.Add<Binding>().Enabled.Subscribe([] { SoundManager::I().OpenPanelSound(); });
}

Label& Counter(Node parent, std::string name, const Spot& spot, std::string_view icon) {
    SceneObject& pill = NamedShape(parent, std::move(name), "ui/counter", spot);
    // The icon sticks out 6 to the left and ends at 44, just where the amount's spot begins.
    Icon(pill, icon, Left(-6, 3, 50, 50));
    return Amount(pill, "0", Fill(44, 6, 14, 2), 22).SetAlignment(Anchor::kRight);
}

Label& Badge(Node parent, std::string_view text, const Spot& spot) {
    Label& label = Amount(NamedShape(parent, "Badge", "ui/badge", spot), text, Fill(3), 18);
    // Amount writes in ink, so the colour is replaced afterwards.
    label.SetColor(kWhite);
    return label;
}

Label& NameTag(Node parent, std::string_view text, const Spot& spot, float size) {
    return Outlined(Shape(parent, "ui/pill", spot, kInk), text, Fill(8, 1, 8, 1), size).SetWrap(false);
}

}  // namespace kit
