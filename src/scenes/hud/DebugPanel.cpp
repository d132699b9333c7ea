/*
 * Builds the debug button and the column of cheats that it opens, for money, bees and resetting
 * the save. The button and its toggle sit on the outer area, because the panel itself starts
 * hidden.
 */
#include "platform/ui/Button.h"
#include "progression/widgets/DebugWidgets.h"
#include "progression/widgets/ShowHideGameObject.h"
#include "scenes/DebugConfig.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

void BuildDebugPanel(Level& level) {
    SceneObject& root = kit::Area(level.hud);
    // With the setting off, the whole area is inactive, the button included, so the panel can't be
    // reached.
    root.SetActive(DebugConfig::Load().DebugPanel);
    SceneObject& panel = kit::Column(root, "DebugPanel", kit::TopRight(-12, -280, 220, 362), 8);
    panel.SetActive(false);

    auto& toggle = root.Add<OnOffDebug>();
    toggle.Debig = panel;
    kit::PlainButton(root, "Debug", kit::TopRight(-12, -210, 110, 60), "Debug", {toggle, &OnOffDebug::OnOffDebugMethod},
                     kit::Tone::Purple);

    auto& money = panel.Add<MoneyDebug>();
    // Five buttons of 64 take 320 of the panel's 362; a sixth would need a taller panel.
    const auto add = [&](std::string name, std::string_view text, kit::Action action) {
        kit::PlainButton(panel, std::move(name), kit::Sized(220, 64), text, std::move(action), kit::Tone::Cream);
    };
    add("DebugHoney", "<sprite=1> 1 M", {money, [&money] { money.SetMoney("1e6"); }});
    add("DebugCrystals", "<sprite=2> 1 M", {money, [&money] { money.SetCrystal("1e6"); }});
    add("DebugBee", "Add a bee", {level.mode, [&mode = level.mode] { mode.AddCraftBot(BeeRareType::Common); }});
    add("DebugReset", "Reset the save", {level.mode, &GameMode::ResetSavesTest});
    add("DebugClose", "Close", {panel.Add<ShowHideGameObject>(), &ShowHideGameObject::ShowHide});
}
