/*
 * Runs the small interface widgets one at a time with game time frozen, and checks both their
 * motion and the state they settle in. The fixture builds sliding parts with a known place and
 * counts their arrivals, which the group, parent and switch-off tests share. The other tests put a
 * single widget on a bare rectangle, set its public fields and let real time or frames pass. The
 * connection check at the end swaps the engine's network for one that counts requests.
 */
#include "platform/net/HttpTransport.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/screens/UIPanel.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "progression/widgets/AppearMenuPart.h"
#include "progression/widgets/CopyRectWithOffset.h"
#include "progression/widgets/InternetConnectionChecker.h"
#include "progression/widgets/PopIn.h"
#include "progression/widgets/SafeAreaWithScaler.h"
#include "progression/widgets/TextColorShift.h"
#include "progression/widgets/UIBeeIcon.h"
#include "support/PointerTest.h"

namespace {

/// All of these animate while the game is frozen.
class GameWidgets : public PointerTest {
protected:
    GameWidgets() { Time::SetScale(0); }

    /// Stands at (10, 20) and leaves to the left.
    AppearMenuPart& AddPart(bool shown) {
        SceneObject& object = AddRect();
        // Kept inactive until the fields are set, so that the part does not start with its default
        // direction and visibility.
        object.SetActive(false);
        RectTransform::Of(object).SetAnchoredPosition({10, 20});
        auto& part = object.Add<AppearMenuPart>();
        part.CurrentDirection = AppearMenuPart::Direction::Left;
        part.Showed = part.appearOnStart = shown;
        part.OnAppearEvent.Subscribe([this] { ++arrivals; });
        object.SetActive(true);
        Step();
        return part;
    }

    static float XOf(const Component& part) { return RectTransform::Of(part.GetObject()).AnchoredPosition().x; }

    // A part that leaves slides 200 units, from 10 to -190, and is then parked at 10000 times
    // that, far from any screen.
    static constexpr float kParkedX = -190 * 10000;
    int arrivals = 0;
};

TEST_F(GameWidgets, AGroupSlidesOnePartOutAsAnotherComesIn) {
    AppearMenuPart& leaving = AddPart(true);
    AppearMenuPart& coming = AddPart(false);
    auto& group = AddRect().Add<AppearMenuGroup>();
    // The empty entry must be passed over without stopping the rest of the list.
    group.HideOnEnable = {nullptr, leaving};
    group.AppearOnEnable = {coming};
    EXPECT_EQ(XOf(leaving), 10);
    EXPECT_EQ(XOf(coming), kParkedX);

    group.Enable(true);
    Pass(0.25f);
    // A second call in mid-slide must not start it again. The slide takes about half a second, so
    // a fresh start here would still be under way at 0.55 seconds, when both parts are expected in
    // place.
    group.Enable(true);
    EXPECT_NEAR(XOf(leaving), -90, 15);
    EXPECT_NEAR(XOf(coming), -90, 15);
    EXPECT_EQ(arrivals, 0);
    Pass(0.3f);
    EXPECT_EQ(XOf(leaving), kParkedX);
    EXPECT_EQ(XOf(coming), 10);
    // Only the part that comes in raises the event; neither the one that leaves nor the one shown
    // from the start does.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GameWidgets, AParentHidesOnlyThoseOfItsOwnChildrenThatAllowIt) {
    SceneObject& parent = AddRect();
    AppearMenuPart &child = AddPart(true), &exempt = AddPart(true), &grandchild = AddPart(true);
    child.GetObject().SetParent(&parent);
    exempt.GetObject().SetParent(&parent);
    exempt.AffetctByHideChildAppear = false;
    grandchild.GetObject().SetParent(&child.GetObject());

    parent.Add<HideChildsAppear>().HideChilds();
    EXPECT_FALSE(child.Showed);
    EXPECT_TRUE(exempt.Showed);
    // Its parent was hidden, yet the flag of the part itself is untouched, since hiding does not
    // go down a second level.
    EXPECT_TRUE(grandchild.Showed);
}

TEST_F(GameWidgets, AFollowerKeepsItsOffsetUpToItsCeiling) {
    auto& follower = AddRect().Add<CopyRectWithOffset>();
    follower.copy = RectTransform::Of(AddRect());
    follower.offset = {5, 10};
    follower.maxYpos = 50;
    // The ceiling applies after the offset: 45 + 10 would be 55 and is cut to 50, while x has no
    // limit.
    for (auto [leader, expected] : {std::pair(Vec2(1, 30), Vec2(6, 40)), std::pair(Vec2(2, 45), Vec2(7, 50))}) {
        follower.copy->SetAnchoredPosition(leader);
        Step();
        EXPECT_EQ(RectTransform::Of(follower.GetObject()).AnchoredPosition(), expected);
    }
}

TEST_F(GameWidgets, APartIsNotStrandedWhenItsScreenIsSwitchedOff) {
    AppearMenuPart& part = AddPart(false);
    part.Appear(true);
    Pass(0.1f);
    // Switching the canvas off in mid-slide puts the part straight at its end, and a change while
    // it is off takes effect at once, with no frames to animate it.
    canvas->SetActive(false);
    EXPECT_EQ(XOf(part), 10);
    part.Appear(false);
    EXPECT_EQ(XOf(part), kParkedX);
}

TEST_F(GameWidgets, APopInGoesBothWaysAndEndsExactly) {
    Image& backdrop = AddRect().Add<Image>(kBlack);
    Transform& body = AddRect().GetTransform();
    const PopIn popIn{backdrop, 0.75f, {body}, 0.25f};
    backdrop.Run(popIn.Play());
    EXPECT_EQ(body.LocalScale(), Vec3(0));
    Pass(0.3f);
    EXPECT_EQ(body.LocalScale(), Vec3(1));
    EXPECT_EQ(backdrop.GetColor(), kBlack.WithAlpha(0.75f));

    backdrop.Run(popIn.Play(false, {backdrop, [&] { backdrop.GetObject().SetActive(false); }}));
    Pass(0.1f);
    // The scale shrinks evenly: 0.1 of 0.25 seconds leaves 1 - 0.4 = 0.6.
    EXPECT_NEAR(body.LocalScale().x, 0.6f, 0.01f);
    Pass(0.2f);
    EXPECT_EQ(backdrop.Alpha(), 0);
    EXPECT_FALSE(backdrop.GetObject().Active());
}

TEST_F(GameWidgets, APanelTakesPressesOnlyWhileFullyShown) {
    // Held by a Ref because closing destroys the panel, and the Ref then tests false.
    const Ref<UIPanel> panel = AddRect().Add<UIPanel>();
    panel->Background = panel->GetObject().Add<Image>();
    panel->ScalableRect = RectTransform::Create(panel->GetObject(), "Body");
    panel->InnerCGroup = panel->ScalableRect->GetObject().Add<CanvasGroup>();
    panel->Show();
    EXPECT_EQ(panel->ScalableRect->GetTransform().LocalScale(), Vec3(0));
    EXPECT_FALSE(panel->InnerCGroup->BlocksPresses());
    Pass(0.55f);
    EXPECT_EQ(panel->ScalableRect->GetTransform().LocalScale(), Vec3(1));
    EXPECT_TRUE(panel->InnerCGroup->BlocksPresses());
    panel->Close();
    Pass(0.65f);
    EXPECT_FALSE(panel);
}

TEST_F(GameWidgets, ABeeIconEndsOnTheLastRarityAskedFor) {
    auto& icon = AddRect().Add<UIBeeIcon>();
    icon.ItemIcon = icon.GetObject().AddChild("Picture").Add<Image>();
    icon.ItemIcon->GetObject().SetActive(false);
    // All three requests come before a frame runs, so a picture that arrives for an earlier one
    // must not replace the final choice.
    for (const BeeRareType rarity : {BeeRareType::Common, BeeRareType::Enchanted, BeeRareType::none}) icon.Set(rarity);
    Step(2);
    EXPECT_TRUE(icon.ItemIcon->GetObject().Active());
    EXPECT_EQ(icon.ItemIcon->GetSprite()->Address(), "BeeIcons/Bee_7");
}

TEST_F(GameWidgets, APulsingTextStartsFromFullStrengthEachTime) {
    const Label& label = AddRect().Add<Label>("a", 24, kRed);
    auto& pulse = label.GetObject().Add<TextColorShift>();
    Pass(1.5f);
    EXPECT_NEAR(label.Alpha(), 0.6f, 0.03f);
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    // White, not the red that the label was made with: the pulse sets the whole colour when it is
    // enabled.
    EXPECT_EQ(label.GetColor(), kWhite);
}

TEST_F(GameWidgets, TheSafeAreaIsMeasuredInReferenceUnits) {
    engine->GetOutside().screen = {.size = {1080, 1920}, .bottomInset = 40, .topInset = 100};
    RectTransform& rect = RectTransform::Of(AddRect()).Stretch(Insets::All(5));
    rect.GetObject().Add<SafeAreaWithScaler>().CanvasScaler = canvas->Get<CanvasScaler>();
    Step();
    // Two screen pixels make one reference unit here, so the insets of 40 and 100 become 20 and
    // 50. They replace the old vertical margins of 5, and the sides keep theirs.
    EXPECT_EQ(rect.OffsetMin(), Vec2(5, 20));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-5, -50));
}

struct CountingNetwork final : HttpTransport {
    struct Transfer final : HttpTransfer {
        std::optional<HttpResponse> Poll() override { return HttpResponse{.status = 200}; }
    };

    bool Reachable() override { return true; }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest&) override {
        ++requests;
        return std::make_unique<Transfer>();
    }

    int requests = 0;
};

TEST_F(GameWidgets, TheInternetCheckAnswersItsLastResultAndRepeatsAfterAMinute) {
    const auto network = std::make_shared<CountingNetwork>();
    engine->GetOutside().network = network;
    AddRect().Add<InternetConnectionChecker>();
    // No answer has come yet, and until then the check reports no connection.
    EXPECT_FALSE(InternetConnectionChecker::IsInternetConnected());
    Pass(59);
    EXPECT_TRUE(InternetConnectionChecker::IsInternetConnected());
    Pass(2);
    // Time alone does not start a second request, even after 61 seconds.
    EXPECT_EQ(network->requests, 1);

    engine->GetOutside().network = nullptr;
    // This question still gets the old answer, but starts a new check because the minute is over.
    // With no network that check fails, which shows a few frames later.
    EXPECT_TRUE(InternetConnectionChecker::IsInternetConnected());
    Step(3);
    EXPECT_FALSE(InternetConnectionChecker::IsInternetConnected());
    EXPECT_EQ(TimesLogged("Internet connection error: "), 1);
}

}  // namespace
