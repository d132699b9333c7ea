#include "platform/ui/Button.h"
#include "progression/widgets/AppearAfterSeconds.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

void BuildEndPanel(Level& level) {
    SceneObject& root = kit::Group(level.popups, "EndPanel");
    root.SetActive(false);
    level.ending.AppearOnEnable.emplace_back(MakeSlidingIn(root, AppearMenuPart::Direction::Up, 900));
    // It reaches below the window by as far as the panel slides, so that it covers all of it from the first frame.
    kit::Place(kit::Backdrop(root, 0.6f), kit::Fill(0, -900, 0, 0));

    SceneObject& window = kit::Window(root, "EndWindow", kit::Sized(460, 560), "SID_WORLD_COMPLETE").window;
    kit::Sunburst(window, kit::Top(0, -20, 330, 330));
    kit::FloatingIcon(window, "art/portal", kit::Top(0, -66, 300, 240));
    kit::Body(window, "SID_BEES_CARRIED", kit::Bottom(0, 130, 400, 104));

    // The next world can load only a little after the panel may first show, and the button waits as long.
    Button& next = kit::PlainButton(window, "NextWorld", kit::Bottom(0, 34, 320, 80), "SID_NEXT_WORLD",
                                    {level.mode, &GameMode::LoadNextLevel});
    root.Add<AppearAfterSeconds>().hideOnStart = next.GetObject();
}
