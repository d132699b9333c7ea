/*
 * Builds the part of the screen that stays up during play: haze, counters, the world's name and
 * the strip of bees. The builders mostly create widgets and store them in fields of GameMode and
 * BeesPanel, which then have something to write to. The strip is also handed to the ending, which
 * hides it.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/screens/BeesPanel.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "progression/widgets/AppearMenuPart.h"
#include "progression/widgets/UIBeeIcon.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLook.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kSlotSize = 48;

void AddCounters(Level& level, SceneObject& area) {
    // They leave the top right corner to the settings button.
    constexpr float kWidth = 132, kPitch = 148;
    // Counter 2 starts at 18 + 148 * 2 = 314. The pitch exceeds the width by 16, which is the gap
    // between neighbours.
    const auto counter = [&](int index, std::string name, std::string_view icon) -> Label& {
        return kit::Counter(area, std::move(name),
                            kit::TopLeft(18 + kPitch * static_cast<float>(index), -18, kWidth, 48), icon);
    };
    level.mode.HoneyText = counter(0, "HoneyCounter", kit::kHoneyIcon);
    level.mode.PollenText = counter(1, "PollenCounter", kit::kPollenIcon);
    level.mode.CrystalsText = counter(2, "CrystalCounter", kit::kCrystalIcon);
}

// The counters end 18 + 48 = 66 below the top, so a tag at 72 just clears them.
void AddWorldName(Level& level, SceneObject& area) {
    level.mode.World = kit::NameTag(area, "", kit::Top(0, -72, 150, 32), 20);
}

/// The field fades into the world's haze under the counters, so that its prices never mix with their numbers.
void AddHaze(SceneObject& area) {
    // Enough for any window and any notch.
    constexpr float kWidth = 4000, kOverhang = 200;
    // The solid part starts 200 above the area and is 244 tall, so it ends 44 below the top,
    // exactly where the fade begins. Both take the same colour, which hides the seam.
    constexpr float kSolidHeight = 44, kFadeHeight = 100;
    Image& solid = kit::Shape(area, "", kit::Top(0, kOverhang, kWidth, kOverhang + kSolidHeight));
    Image& fade = kit::Shape(area, "ui/haze", kit::Top(0, -kSolidHeight, kWidth, kFadeHeight));
    DressForWorld(fade.GetObject(), [&solid, &fade](const WorldLook& look) {
        solid.SetColor(look.haze);
        fade.SetColor(look.haze);
    });
}

void BuildBeeSlot(SceneObject& slot) {
    kit::Place(slot, kit::Sized(kSlotSize, kSlotSize));
    auto& icon = slot.Add<UIBeeIcon>();
    icon.BackgroundImage = kit::Shape(slot, "ui/rounded_small");
    icon.ItemIcon = kit::Icon(slot, "", kit::Fill(1));
    // Until something switches the icon on, the slot shows just its background.
    icon.ItemIcon->GetObject().SetActive(false);
}

// It shares the size of a bee's slot, so that swapping one for the other doesn't shift the row.
void BuildEmptySlot(SceneObject& slot) {
    kit::Place(slot, kit::Sized(kSlotSize, kSlotSize));
    kit::Shape(slot, "ui/rounded_small", kit::Fill(), Color::Hex(0xEADBB8));
}

void AddBeeStrip(Level& level, SceneObject& area) {
    SceneObject& strip = kit::Group(area, "BeeStrip", kit::Bottom(0, 8, 520, 76));
    kit::Shape(strip, "ui/panel");
    level.ending.HideOnEnable.emplace_back(MakeSliding(strip, AppearMenuPart::Direction::Down));

    auto& bees = kit::Row(strip, "Slots", kit::Fill(10, 12, 10, 8), 5).Add<BeesPanel>();
    bees.beeBackgroundColor = {kit::kRarityColors.begin(), kit::kRarityColors.end()};
    bees.beePrefabImage = {"Bee", BuildBeeSlot};
    bees.emptyPrefabImage = {"EmptySlot", BuildEmptySlot};

    // The panel gets the object around the label, so that it handles the tag as a whole and not
    // its text alone.
    bees.YourTipBeesText = kit::NameTag(strip, "SID_TOP_BEES", kit::TopLeft(26, 22, 160, 28)).GetObject().Parent();
}

}  // namespace

void BuildHud(Level& level) {
    SceneObject& area = kit::Area(level.hud);
    // The haze comes first, so that the counters and the name are drawn over it.
    AddHaze(area);
    AddCounters(level, area);
    AddWorldName(level, area);
    AddBeeStrip(level, area);
}
