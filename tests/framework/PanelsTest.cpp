/*
 * Moves panels and the loading screen forward by fixed amounts of time and checks their state in
 * between. The fixture adds a word to one string for each UIManager event, so a test can compare
 * the whole order of phases at once. Panels are shown and closed through the shared UIManager,
 * while taps go through the simulated pointer of the base class.
 */
#include "framework/ui/BigPanel.h"
#include "framework/ui/PopupPanel.h"
#include "framework/ui/UILoaderBetween.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/PointerTest.h"

namespace {

using namespace Tolvex;

class Panels : public PointerTest {
protected:
    Panels() {
        // The handlers capture the fixture, so none of them may fire once it is gone.
        UIManager::I().PanelStartShowEvent.Subscribe([this](IPanel&) { events += "show "; });
        UIManager::I().PanelStartCloseEvent.Subscribe([this](IPanel&) { events += "closing "; });
        UIManager::I().PanelFinishCloseEvent.Subscribe([this](IPanel&) { events += "closed "; });
    }

    PopupPanel& AddPopup() {
        SceneObject& root = AddRect();
        auto& popup = root.Add<PopupPanel>();
        popup.Background = root.Add<Image>();
        popup.ScalableRect = RectTransform::Create(root, "Body");
        popup.InnerCGroup = popup.ScalableRect->GetObject().Add<CanvasGroup>();
        popup.CloseButton = popup.ScalableRect->GetObject().Add<Button>();
        return popup;
    }

    std::string events;
};

TEST_F(Panels, APopupRunsItsPhasesWhileTheGameIsFrozen) {
    Time::SetScale(0);
    const Ref<PopupPanel> popup = AddPopup();
    UIManager::I().ShowPanel(*popup);
    Pass(0.3f);
    // Both the call and the tap come while the popup is still opening, and both are ignored: no
    // "closing" is recorded.
    popup->Close();
    Tap();
    EXPECT_TRUE(popup->IsShowing());
    Pass(0.3f);
    EXPECT_EQ(popup->Background->Alpha(), 0.82f);
    EXPECT_EQ(events, "show ");

    Tap();
    // The body has shrunk to nothing by now, but the closed event comes only within the next 0.2
    // s.
    Pass(0.5f);
    EXPECT_EQ(events, "show closing ");
    EXPECT_EQ(popup->ScalableRect->GetTransform().LocalScale(), Vec3(0, 0, 1));
    Pass(0.2f);
    EXPECT_EQ(events, "show closing closed ");
    EXPECT_FALSE(popup);
    EXPECT_THAT(UIManager::I().Panels(), testing::IsEmpty());
}

TEST_F(Panels, ABigPanelAndAPopupWithoutABodyWaitForGameTime) {
    auto& big = AddRect().Add<BigPanel>();
    big.CGroup = big.GetObject().Add<CanvasGroup>();
    PopupPanel& popup = AddPopup();
    // Without a body the popup follows game time, so a whole second at scale 0 leaves it still
    // showing.
    popup.ScalableRect = nullptr;
    popup.DeleteOnClose = false;

    Time::SetScale(0);
    UIManager::I().ShowPanel(big);
    UIManager::I().ShowPanel(popup);
    Pass(1);
    EXPECT_TRUE(big.IsShowing() && popup.IsShowing());
    EXPECT_FALSE(big.CGroup->BlocksPresses());
    Time::SetScale(1);
    Pass(0.6f);
    EXPECT_TRUE(big.CGroup->BlocksPresses());

    UIManager::I().CloseTopPanel();
    Pass(0.7f);
    // With DeleteOnClose off the object is switched off instead of destroyed, so this reference
    // stays usable.
    EXPECT_FALSE(popup.GetObject().Active());
    EXPECT_TRUE(big.IsPanelShown());
    UIManager::I().CloseTopPanel();
    Pass(0.5f);
    EXPECT_EQ(big.CGroup->Alpha(), 0);
    EXPECT_TRUE(big.GetObject().Active());
}

TEST_F(Panels, CloseAllReachesPanelsThatFinishAtOnce) {
    UIManager::I().ShowPanel(AddRect().Add<BigPanel>());
    UIManager::I().ShowPanel(AddRect().Add<PopupPanel>());
    Pass(0.6f);
    // Neither panel has its parts set, so each one closes completely within this call, before the
    // next begins.
    UIManager::I().CloseAll();
    EXPECT_EQ(events, "show show closing closed closing closed ");
}

TEST_F(Panels, ASceneLoadForgetsThePanelsAndFindsTheNewContainer) {
    UIManager::I().ShowPanel(AddPopup());
    engine->AddScene([this] { AddRect().Parent()->SetTag("MainCanvas"); });
    engine->AddScene([this] { AddRect("Popups").SetTag("PopupsContainer"); });
    // Scene 0 has only a tagged main canvas, which then serves as the container; scene 1 brings a
    // container of its own.
    for (const auto& [scene, container] : {std::pair{0, "Canvas"}, {1, "Popups"}}) {
        engine->LoadScene(scene);
        Step();
        EXPECT_THAT(UIManager::I().Panels(), testing::IsEmpty());
        EXPECT_EQ(UIManager::I().PopupsContainer()->Name(), container);
    }
}

TEST_F(Panels, TheLoadingScreenCoversAnActionAndLeavesSwitchedOffImagesUntilItHides) {
    SceneObject& root = AddRect();
    auto& loader = root.Add<UILoaderBetween>();
    Image& sky = root.Add<Image>();
    Image& spare = root.AddChild("Spare").Add<Image>(kWhite.WithAlpha(0.3f));
    spare.GetObject().SetActive(false);
    loader.LoaderBcgrImages = {sky, spare};
    loader.NormalObject = root.AddChild("Normal");
    loader.HintObject = root.AddChild("Hint");
    root.SetActive(false);
    // This sibling leaves the loader at index 0, so index 1 below proves that it was moved to the
    // front.
    AddRect("Later");

    int calls = 0;
    const auto between = [&] {
        ++calls;
        EXPECT_NEAR(sky.Alpha(), 1, 0.01);
        EXPECT_EQ(spare.Alpha(), 0.3f);
    };
    loader.ShowHideOverlay({loader, between}, /*bHint=*/true);
    EXPECT_EQ(root.SiblingIndex(), 1);
    EXPECT_TRUE(loader.HintObject->Active() && !loader.NormalObject->Active());
    Pass(0.45f);
    EXPECT_EQ(calls, 0);
    Pass(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(root.Active());
    Pass(0.15f);
    EXPECT_FALSE(root.Active());
    // The switched-off image kept its 0.3 while the screen was covered, and is cleared only with
    // the hiding.
    EXPECT_EQ(spare.Alpha(), 0);
}

}  // namespace
