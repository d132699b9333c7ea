/*
 * Builds two of the framework's panels in code and registers them by address. Each builder lays
 * out the shapes, adds the framework's component and gives it references to the pieces that it
 * works with. Registration hands over the builders themselves, not finished panels.
 */
#include "scenes/FrameworkPanels.h"

#include "framework/ui/UIPopupMessage.h"
#include "framework/ui/UIRateUs.h"
#include "framework/ui/UIShowHideElement.h"
#include "platform/assets/Addressables.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/kit/Kit.h"

namespace {

void BuildToast(SceneObject& root) {
    kit::Place(root, kit::Bottom(0, 0, 460, 84));
    kit::Shape(root, "ui/bubble");

    auto& slide = root.Add<Tolvex::UIShowHideElement>();
    slide.bMove = true;
    slide.HiddenPosition = {0, -60};
    // The toast travels 250 units, from -60 to 190, and grows from 0.7 to full size.
    slide.ShownPosition = {0, 190};
    slide.bScale = true;
    slide.HiddenScale = Vec3(0.7f);
    slide.ShownScale = Vec3(1);
    // Puts the root at its hidden scale from the outset, so it does not begin at full size.
    root.GetTransform().SetLocalScale(slide.HiddenScale);

    auto& toast = root.Add<Tolvex::UIPopupMessage>();
    toast.Description = kit::Title(root, "", kit::Fill(22, 14, 22, 8), 24);
    toast.SHE = slide;
}

void BuildRatePrompt(SceneObject& root) {
    kit::Place(root, kit::Fill());
    auto& prompt = root.Add<Tolvex::UIRateUs>();
    prompt.Background = kit::Backdrop(root);

    SceneObject& window = kit::Sheet(root, "Window", kit::Sized(440, 480));
    kit::Ribbon(window, "SID_RATE_PROMPT_TITLE", kit::Top(0, 28, 316, 72));
    // The window, not the root, is given for scaling and gets the canvas group, so the backdrop
    // behind it is left out of both.
    prompt.ScalableRect = RectTransform::Of(window);
    prompt.InnerCGroup = window.Add<CanvasGroup>();
    kit::FloatingIcon(window, "art/rate_us", kit::Top(0, -56, 300, 240));
    kit::Body(window, "SID_RATE_PROMPT_TEXT", kit::Bottom(0, 112, 380, 70));
    // The two buttons mirror each other about the centre: at -100 and 100, each 184 wide, they
    // leave a gap of 16 units.
    prompt.NoButton = kit::PlainButton(window, "RatePromptNo", kit::Bottom(-100, 28, 184, 72), "SID_RATE_PROMPT_NO", {},
                                       kit::Tone::Cream);
    prompt.YesButton = kit::PlainButton(window, "RatePromptYes", kit::Bottom(100, 28, 184, 72), "SID_RATE_PROMPT_YES");
    prompt.CloseButton = kit::CloseButton(window, "RatePromptClose");
}

}  // namespace

void RegisterFrameworkPanels() {
    Addressables::Register(kToastAddress, {"Toast", BuildToast});
    Addressables::Register(kRatePromptAddress, {"RatePrompt", BuildRatePrompt});
}
