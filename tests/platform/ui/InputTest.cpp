/*
 * Feeds presses, moves and releases into Input and checks which objects hear them and in what
 * order. Listeners append a word for each event, and Take hands over the log and empties it, so a
 * check covers only what came since the last one. ScreenQuery is tested alongside: its reach for a
 * button has to agree with what a real press does. Events given without a Step between them fall
 * into the same frame.
 */
#include "CanvasTest.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenQuery.h"
#include "platform/ui/ScrollView.h"

namespace {

using ScreenQuery::Reach;

/// Writes down what it hears.
struct Listener : Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

// Being a drag handler as well, it also shows where moves of a held pointer go.
struct Stick final : Listener, IDragHandler {
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
};

class InputTest : public CanvasTest {
protected:
    // Button and Listener share one object, so the log shows the presses that the button gets.
    static Listener& AddButton(SceneObject& object) {
        object.Add<Button>();
        return object.Add<Listener>();
    }

    Stick& AddStick() {
        SceneObject& area = RectTransform::Create(root, "Stick").Stretch().GetObject();
        // Covers the whole screen but lets objects in the world have a press first. It hears what
        // nothing else takes.
        area.Add<Image>(Color{}).SetPresses(Presses::WorldFirst);
        return area.Add<Stick>();
    }

    // at(0) throws when no button has that name, so a misspelt name fails the test.
    static Reach ReachOf(std::string_view name) { return ScreenQuery::ButtonsNamed(name).at(0).reach; }

    void TapButton(std::string_view name) {
        // A failed ASSERT leaves only this helper, so the press is skipped but the calling test
        // runs on.
        ASSERT_EQ(ReachOf(name), Reach::Pressable) << name;
        Tap(ScreenQuery::ButtonsNamed(name)[0].rect.Center());
    }
};

}  // namespace

TEST_F(InputTest, APressBubblesToItsButtonAndClicksOnlyWhenReleasedOnIt) {
    Stick& stick = AddStick();
    SceneObject& button = Box(root, "Buy", {100, 100}, {100, 100});
    Listener& listener = AddButton(button);
    Box(button, "Badge", {90, 90}, {40, 40}).Add<Image>();
    // The button ends at 200 and the badge reaches from 190 to 230, so this point hits only the
    // badge and the press has to travel up to its parent.
    Tap({220, 220});
    EXPECT_EQ(listener.Take(), "down up click ");

    input.Press({150, 150});
    input.Move({400, 150});
    // A second move outside must not bring a second exit.
    input.Move({410, 150});
    input.Release();
    Step();
    EXPECT_EQ(listener.Take(), "down exit up ");
    EXPECT_EQ(stick.Take(), "");
}

TEST_F(InputTest, AButtonThatWentOutOfReachSinceThePressDoesNotClick) {
    using Change = std::function<void(SceneObject & panel)>;
    // Each entry changes the panel between press and release and names the reach that the query
    // must then report.
    const std::pair<Change, Reach> cases[] = {
        {[](SceneObject& panel) { panel.Child(0).Require<Button>().SetInteractable(false); }, Reach::Disabled},
        {[](SceneObject& panel) { panel.Add<CanvasGroup>().SetInteractable(false); }, Reach::Disabled},
        {[](SceneObject& panel) { panel.Add<CanvasGroup>().SetBlocksPresses(false); }, Reach::Disabled},
        {[](SceneObject& panel) { panel.Add<CanvasGroup>().SetAlpha(0); }, Reach::Hidden},
        {[](SceneObject& panel) { panel.SetActive(false); }, Reach::Hidden},
        {[](SceneObject& panel) {
             panel.GetTransform().SetLocalScale({0, 0, 1});
         },
         Reach::Hidden},
        {[](SceneObject& panel) {
             RectTransform::Of(panel).SetAnchoredPosition({0, -2e6f});
         },
         Reach::Hidden},
        {[](SceneObject& panel) {
             // As a later child it lies above the button. It leaves a rim one unit wide free, but
             // the button still counts as covered.
             Box(panel, "Cover", {}, {99, 99}).Add<Image>();
         },
         Reach::Covered},
        {[&](SceneObject& panel) { engine->HoldGameBehind(panel.AddChild("Overlay")); }, Reach::Covered}};
    for (const auto& [change, reach] : cases) {
        SceneObject& panel = Box(root, "Panel", {}, {300, 300});
        Listener& listener = AddButton(Box(panel, "Buy", {}, {100, 100}));
        input.Press({50, 50});
        Step();
        ASSERT_EQ(ScreenQuery::Buttons().size(), 1u);
        change(panel);
        input.Release();
        // This second tap starts after the change and must add nothing, so the expected log holds
        // just the first press and its release.
        Tap({50, 50});
        EXPECT_EQ(listener.Take(), "down up ");
        EXPECT_EQ(ReachOf("Buy"), reach);
        // Buttons() leaves out what cannot be pressed, while ButtonsNamed() still finds it and
        // gives the reason.
        EXPECT_TRUE(ScreenQuery::Buttons().empty());
        // Removed at once, so that the next case again finds a single button.
        panel.DestroyNow();
    }
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnButton) {
    SceneObject& button = Box(root, "Close", {}, {100, 100});
    // The button is destroyed during its own click, while the Listener on the same object handles
    // clicks too.
    button.Add<Button>().OnClick.Subscribe([&] { button.DestroyNow(); });
    button.Add<Listener>();
    Stick& stick = AddStick();
    // The stick was created later and would lie on top, so the button has to be moved above it.
    button.SetAsLastSibling();
    input.Press({50, 50});
    input.Release();
    Tap({50, 50});
    // The first press went to the button. Hearing the second one in full shows that the button is
    // gone.
    EXPECT_EQ(stick.Take(), "down up click ");
}

TEST_F(InputTest, PausingLosesThePointerAndTheKey) {
    Stick& stick = AddStick();
    input.Press({50, 50});
    input.Move({51, 50});
    input.SetJKey(true);
    Step();
    EXPECT_TRUE(input.JKeyHeld());
    engine->SetPaused(true);
    // No Step lies between pausing and this check, so the release is sent by SetPaused itself, and
    // without a click.
    EXPECT_EQ(stick.Take(), "down drag up ");

    engine->SetPaused(false);
    input.Move({90, 50});
    input.Release();
    Step();
    // The press was given up at the pause, so its later move and release reach nobody.
    EXPECT_EQ(stick.Take(), "");
    // The key let go by the pause is reported as released in the first frame afterwards, and only
    // in that one.
    EXPECT_TRUE(input.JKeyReleased() && !input.JKeyHeld());
    Step();
    EXPECT_FALSE(input.JKeyReleased());
}

TEST_F(InputTest, TheWorldIsPressedThroughTheStickButNotThroughAPanel) {
    SceneObject::Create("Camera").Add<Camera>().GetTransform().SetPosition({0, 0, -10});
    Stick& stick = AddStick();
    SceneObject& egg = SceneObject::Create("Egg");
    egg.Add<Collider>(ColliderShape::Sphere(0.5f));
    auto& listener = egg.Add<Listener>();
    // Stands between the camera and the egg but has no handler, so it must not keep presses from
    // the egg.
    SceneObject::Create("Tree").Add<Collider>(ColliderShape::Sphere(1, {0, 0, -3}));
    SceneObject& popUp = SceneObject::Create("PopUp");
    Canvas::AddWorld(popUp, {100, 100});
    popUp.GetTransform().SetPosition({0, 2, 0});
    Listener& popUpListener = AddButton(popUp);
    Step();

    TapButton("Egg");
    TapButton("PopUp");
    EXPECT_EQ(listener.Take() + popUpListener.Take(), "down up click down up click ");
    Tap({20, 20});
    EXPECT_EQ(stick.Take(), "down up click ");

    RectTransform::Create(root, "Backdrop").Stretch().GetObject().Add<Image>();
    // The middle of the 540 by 960 screen, where the egg is seen.
    Tap({270, 480});
    EXPECT_EQ(listener.Take() + stick.Take(), "");
    EXPECT_EQ(ScreenQuery::ButtonsNamed("Egg").at(0).coveredBy, "Backdrop");
}

TEST_F(InputTest, ADragFromAButtonScrollsCoastsAndSpringsBackWithoutAClick) {
    // Game time stands still, so coasting and springing back must run on real time.
    Time::SetScale(0);
    auto& view = ScrollView::AddTo(Box(root, "View", {0, 100}, {300, 300}));
    view.Content().SetSizeDelta({0, 1000});
    // The content is 1000 high and hangs from the top of the view at 400, so it begins at -600.
    // The icon therefore reaches from 50 to 200 on the screen, and its part below 100 is clipped.
    Listener& listener = AddButton(Box(view.Content().GetObject(), "Icon", {0, 650}, {100, 150}));
    const auto scroll = [&] { return view.Content().AnchoredPosition().y; };

    Tap({50, 80});
    EXPECT_EQ(listener.Take(), "") << "that part is clipped";
    input.Press({50, 150});
    // Such a small move still counts as a click and not as a drag.
    input.Move({52, 155});
    input.Release();
    Step();
    EXPECT_EQ(listener.Take(), "down up click ");

    input.Press({50, 150});
    for (int i = 1; i <= 5; ++i) {
        input.Move({50, 150 + 40 * i});
        Step();
    }
    EXPECT_NEAR(scroll(), 200, 0.01f);
    input.Release();
    float furthest = 0;
    for (int i = 0; i < 180; ++i) {
        Step();
        furthest = std::max(furthest, scroll());
    }
    EXPECT_EQ(listener.Take(), "down up ");
    // The end of the scroll is 1000 - 300 = 700. Coasting must run beyond it and then settle on it
    // exactly.
    EXPECT_GT(furthest, 700);
    EXPECT_EQ(scroll(), 700);
    EXPECT_EQ(ReachOf("Icon"), Reach::Hidden);

    input.Press({200, 350});
    // Pulls the content back by 100, from 700 to 600. Without the tap that follows, the speed of
    // the drag would carry it further.
    input.Move({200, 250});
    Step();
    input.Release();
    Tap({200, 250});
    Pass(1);
    EXPECT_NEAR(scroll(), 600, 0.01f) << "a touch stops the coasting";
}

TEST_F(InputTest, ADropdownOpensItsListAndReportsTheChoice) {
    SceneObject& object = Box(root, "Level", {20, 40}, {200, 60});
    auto& caption = object.AddChild("Caption").Add<Label>();
    auto& dropdown = Dropdown::AddTo(object, caption);
    std::vector<int> chosen;
    dropdown.OnValueChanged.Subscribe([&](int index) { chosen.push_back(index); });
    dropdown.SetOptions({"Low", "Middle", "High"});
    EXPECT_EQ(caption.Text(), "Low");

    TapButton("Level");
    TapButton("High");
    TapButton("Level");
    // Closing the list without a choice must neither report a value nor change the caption.
    TapButton("CloseList");
    EXPECT_EQ(caption.Text(), "High");
    EXPECT_EQ(chosen, std::vector{2});
    // The entries and the closing button are gone with the list, and only the dropdown is left.
    EXPECT_EQ(ScreenQuery::Buttons().size(), 1u);
}
