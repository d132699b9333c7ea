/*
 * Follows on-screen messages from their appearance to their end, with game time running and
 * frozen. Each message is a child of the layer, made from a small prefab, so the tests can count
 * the children and measure their height and fading. A message begun on game time lasts about three
 * seconds of it, while one begun in a frozen game counts frames instead. A message over a screen
 * takes the whole layer along as that screen's child until it ends.
 */
#include "progression/screens/SingletoneScreenMessage.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "support/PointerTest.h"

namespace {

class ScreenMessage : public PointerTest {
protected:
    ScreenMessage() {
        messages.MessagePrefab = {"Message", [](SceneObject& root) {
                                      root.Add<CanvasGroup>();
                                      root.Add<Label>();
                                  }};
        messages.OnEndedShowing.Subscribe([this] { ++ended; });
    }

    float Alpha() const { return layer.Child(0).Require<CanvasGroup>().Alpha(); }
    float Height() const { return RectTransform::Of(layer.Child(0)).AnchoredPosition().y; }

    SceneObject& layer = AddRect("Messages");
    SingletoneScreenMessage& messages = layer.Add<SingletoneScreenMessage>();
    int ended = 0;
};

TEST_F(ScreenMessage, RisesAndFadesOnGameTimeAndIsOnScreenOnceAtATime) {
    messages.ShowMessage("a");
    EXPECT_EQ(Alpha(), 0);
    Pass(1);
    messages.ShowMessage("a", kRed, true);
    EXPECT_EQ(layer.ChildCount(), 1);

    // A message begun on game time halts with it: five frozen seconds leave it at the height that
    // it reached in the first one.
    Time::SetScale(0);
    Pass(5);
    EXPECT_GT(Alpha(), 0.95f);
    EXPECT_NEAR(Height(), 15, 0.3f);
    Time::SetScale(1);
    // This makes 2.85 seconds of game time, about halfway through the last fade.
    Pass(1.85f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
    Pass(0.25f);
    EXPECT_EQ(layer.ChildCount(), 0);
    // A message on game time ends without the event, unlike the frozen one in the next test.
    EXPECT_EQ(ended, 0);

    messages.ShowMessage("a", kWhite, false, /*customTimeToLive=*/0);
    messages.ShowMessage("a");
    messages.ShowMessage("b");
    Step();
    // One "a" and one "b": the request with no lifetime neither keeps the next "a" away nor
    // doubles it.
    EXPECT_EQ(layer.ChildCount(), 2);
}

TEST_F(ScreenMessage, LivesSixtyFramesWhileTheGameIsFrozen) {
    Time::SetScale(0);
    messages.ShowMessage("a");
    Step(59);
    EXPECT_EQ(Height(), 45);
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(ScreenMessage, ANewBeeIsAnnouncedInTheColourOfItsRarity) {
    // Epic takes the fourth colour. The value 7 lies past the end of the list, so its label stays
    // fully transparent, with the number in its key.
    messages.BeeRarityColors = {kWhite, kWhite, kWhite, kGreen};
    messages.ShowMessage_YouGot(BeeRareType::Epic);
    messages.ShowMessage_YouGot(static_cast<BeeRareType>(7));
    const std::vector<Label*> labels = layer.GetAllInChildren<Label>();
    EXPECT_EQ(labels.at(0)->Text(), "SID_YOU_GOTSID_EPIC");
    EXPECT_EQ(labels.at(0)->GetColor(), kGreen);
    EXPECT_EQ(labels.at(1)->Text(), "SID_YOU_GOTSID_7");
    EXPECT_EQ(labels.at(1)->Alpha(), 0);
}

TEST_F(ScreenMessage, TheLayerComesBackFromAScreenHoweverTheMessageEnds) {
    RectTransform& rect = RectTransform::Of(layer).Place(Anchor::kTop, {0, -200}, {400, 80});
    const Rect place = rect.ScreenRect();
    SceneObject& screen = AddRect("Screen");

    for (const auto& [timeScale, closesEarly] : {std::pair{0, true}, {0, false}, {1, false}}) {
        Time::SetScale(timeScale);
        screen.SetActive(true);
        messages.ShowMessage_AdNotReadyOver(screen);
        Step(10);
        messages.ShowMessage_AdNotReadyOver(screen);
        EXPECT_EQ(layer.Parent(), &screen);
        EXPECT_EQ(layer.ChildCount(), 1);
        EXPECT_EQ(rect.ScreenRect(), place);

        if (closesEarly) screen.SetActive(false);
        Pass(3);
        // The layer was made first, so it must also return to the front of the canvas's children.
        EXPECT_EQ(&canvas->Child(0), &layer);
        EXPECT_EQ(layer.ChildCount(), 0);
        EXPECT_EQ(rect.ScreenRect(), place);
    }
}

TEST_F(ScreenMessage, AScreensNotReadyMessageTakesThePlaceOfOneThatTheFrozenGameHolds) {
    SceneObject& screen = AddRect("Screen");
    messages.ShowMessage_AdNotReady();
    messages.ShowMessage("a");
    Pass(1);
    Time::SetScale(0);
    Step();
    messages.ShowMessage_AdNotReadyOver(screen);
    Step();
    EXPECT_EQ(layer.Parent(), &screen);
    EXPECT_EQ(layer.ChildCount(), 2);
    Step(59);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(&canvas->Child(0), &layer);
    EXPECT_EQ(layer.ChildCount(), 1);

    // The one that it replaced does not come back to end the next one early.
    Time::SetScale(1);
    messages.ShowMessage_AdNotReady();
    Pass(2.5f);
    // By now "a" has had 1 + 2.5 seconds and is gone, while the new message is still within its
    // three.
    EXPECT_EQ(layer.ChildCount(), 1);
}

}  // namespace
