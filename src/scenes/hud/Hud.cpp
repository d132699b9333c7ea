#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/screens/BeesPanel.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "progression/widgets/AppearMenuPart.h"
#include "progression/widgets/UIBeeIcon.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kSlotSize = 50;

void AddCounters(Level& level, SceneObject& area) {
    // They leave the top right corner to the settings button.
    constexpr float kWidth = 144, kPitch = 150;
    const auto counter = [&](int index, std::string name, std::string_view icon) -> Label& {
        return kit::Counter(area, std::move(name),
                            kit::TopLeft(12 + kPitch * static_cast<float>(index), -18, kWidth, 48), icon);
    };
    level.mode.HoneyText = counter(0, "HoneyCounter", kit::kHoneyIcon);
    level.mode.PollenText = counter(1, "PollenCounter", kit::kPollenIcon);
    level.mode.CrystalsText = counter(2, "CrystalCounter", kit::kCrystalIcon);
    level.mode.World = kit::Outlined(area, "", kit::Top(0, -76, 260, 40), 28);
}

void BuildBeeSlot(SceneObject& slot) {
    kit::Place(slot, kit::Sized(kSlotSize, kSlotSize));
    auto& icon = slot.Add<UIBeeIcon>();
    icon.BackgroundImage = kit::Shape(slot, "ui/rounded_small");
    icon.ItemIcon = kit::Icon(slot, "", kit::Fill(1));
    icon.ItemIcon->GetObject().SetActive(false);
}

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
    bees.YourTipBeesText =
        kit::Outlined(strip, "SID_TOP_BEES", kit::TopLeft(14, 25, 300, 26), 17).SetAlignment(Anchor::kLeft).GetObject();
}

}  // namespace

void BuildHud(Level& level) {
    SceneObject& area = kit::Area(level.hud);
    AddCounters(level, area);
    AddBeeStrip(level, area);
}
