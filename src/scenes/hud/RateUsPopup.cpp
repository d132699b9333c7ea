/*
 * Builds the pop-up that asks for a rating, hands its backdrop and window to the RateUs component,
 * and leaves it hidden with a reference in GameMode.
 */
#include "framework/ui/RateUsUtils.h"
#include "progression/screens/RateUs.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

void BuildRateUs(Level& level) {
    const kit::PopupParts popup = kit::Popup(level.popups, "RateUs", {460, 590}, "SID_RATE_PROMPT_TITLE");
    popup.root.SetActive(false);
    kit::SoundOnOpening(popup.root);
    auto& rateUs = popup.root.Add<RateUs>();
    // The helper sits on the popups layer, not on this root, so hiding the pop-up doesn't switch
    // it off too.
    rateUs.RateUsUtils = level.popups.Add<Tolvex::RateUsUtils>();
    rateUs.backGround = popup.backdrop;
    rateUs.AppearFromCenter = {popup.window.GetTransform()};
    level.mode.rateUsPanel = rateUs;

    kit::Sunburst(popup.window, kit::Top(0, -20, 330, 330));
    kit::FloatingIcon(popup.window, "art/rate_us", kit::Top(0, -66, 300, 240));
    kit::Body(popup.window, "SID_RATE_PROMPT_TEXT", kit::Bottom(0, 196, 400, 80), 22);
    // Accept spans 104 to 184 from the bottom, which leaves 8 above Decline and 12 below the text.
    kit::PlainButton(popup.window, "RateUsAccept", kit::Bottom(0, 104, 320, 80), "SID_RATE_PROMPT_YES",
                     {rateUs, &RateUs::Accept});
    kit::PlainButton(popup.window, "RateUsDecline", kit::Bottom(0, 32, 240, 64), "SID_NO_THANKS",
                     {rateUs, &RateUs::Decline}, kit::Tone::Cream);
}
