#include <fmt/ranges.h>

#include "platform/storage/Preferences.h"
#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "progression/widgets/AppearMenuPart.h"

namespace {

using enum CellState;

/// Something that a player may do while the bee vanishes into the portal.
struct Way {
    std::string_view name;
    std::string_view button;
    /// On the field, waiting to be opened.
    int chests = 0;
    /// Each chest's advertisement is watched, so that the next chest opens by itself; else each chest is declined.
    bool watchChests = false;
};

/// The frames of each way are shared out, even and odd, between two tests that run side by side.
constexpr int kShares = 2;

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

const Way kWays[] = {
    {"TheShop", "Shop"},
    {"TheSettings", "Settings"},
    {"AChestFromItsIcon", "ChestOffer", 1},
    {"AChainOfTwoChests", "ChestOffer", 2, true},
    {"AChainOfThreeChests", "ChestOffer", 3, true},
};

/// From the portal until the end panel stands, the player presses a button at one frame, and then must still reach
/// the next world with the buttons on the screen. Each world's end leads to the next one's, from the second world on,
/// where nobody is asked for a rating any more.
class WorldEndTest : public PlayTest, public testing::WithParamInterface<std::tuple<Way, int>> {
protected:
    static constexpr int kMostFrames = 600;
    static const Way& TheWay() { return std::get<0>(GetParam()); }
    static int Share() { return std::get<1>(GetParam()); }

    void SetUp() override {
        BootWith([](GameplayStats& stats) { stats._world = 2; });
        Preferences::SetInt("RateUs", 1);
    }

    void SetThePortalUp() {
        ClearWayTo(2);
        const std::pair<int, int> chests[] = {{2, 5}, {3, 5}, {3, 7}};
        for (int chest = 0; chest < TheWay().chests; ++chest) {
            MakeCell(chests[chest].first, chests[chest].second, OfferChest);
        }
        MakeCell(3, 6, EndEggOpened);
        PutPlayerAt(CellAt(2, 6).GetTransform().Position());
        // Until the portal opens, and the icons have slid in.
        finger.Wait(1);
    }

    void EnterThePortal() {
        pilot.FlyTo(CellAt(3, 6), [] { return GameMode::I().PortalEntered(); });
        ASSERT_TRUE(finger.WaitUntil([] { return GameMode::I().PortalEntered(); }, 1))
            << "The bee is not in the portal";
    }

    /// The frames from the portal until the end panel has slid into its place, with nothing pressed.
    int FramesUntilTheEndPanelStands() {
        int frames = 0;
        for (; !SceneObject::Find("EndPanel") && frames < kMostFrames; ++frames) finger.Step();
        if (frames == kMostFrames) return frames;
        bool stands = false;
        Event<>& arrived = SceneObject::Find("EndPanel")->Require<AppearMenuPart>().OnAppearEvent;
        const Subscription arrival = arrived.Subscribe([&] { stands = true; });
        for (; !stands && frames < kMostFrames; ++frames) finger.Step();
        arrived.Unsubscribe(arrival);
        return frames;
    }

    /// Where a person would press it, though it may be covered or fading; nothing when it is gone from the screen.
    void PressWhereItShows(std::string_view button) {
        const ScreenQuery::Control control = ScreenQuery::ButtonsNamed(button).front();
        if (control.reach == ScreenQuery::Reach::Hidden) return;
        finger.Press(control.rect.Center());
        finger.Release();
    }

    void SitThroughTheAdvertisement() {
        constexpr float kAdSeconds = 5.5f;
        finger.WaitUntil([this] { return !engine->Overlay(); }, kAdSeconds);
        if (Finger::CanTap("AdClose")) finger.Tap("AdClose");
        finger.Wait(0.1f);
    }

    /// With nothing but the buttons that can be pressed, as someone who wants to go on.
    bool ReachTheNextWorld(int world) {
        const std::string_view chest = TheWay().watchChests ? "ChestWatch" : "ChestDecline";
        const std::string_view waysOn[] = {
            chest, "ShopClose", "SettingsClose", "BonusDecline", "BonusLeave", "NextWorld",
        };
        constexpr float kPatienceSeconds = 30;
        for (const double giveUp = Time::RealNow() + kPatienceSeconds; Time::RealNow() < giveUp;) {
            if (Stats().World() == world + 1) return (WaitForLevel(), true);
            if (engine->Overlay()) {
                SitThroughTheAdvertisement();
                continue;
            }
            const std::vector<ScreenQuery::Control> pressable = ScreenQuery::Buttons();
            const auto* button = std::ranges::find_first_of(waysOn, pressable, {}, {}, &ScreenQuery::Control::name);
            if (button != std::end(waysOn)) finger.Tap(*button);
            finger.Wait(0.2f);
        }
        return false;
    }

    static std::string Whereabouts() {
        std::vector<std::string> buttons;
        for (const auto& button : ScreenQuery::Buttons()) buttons.push_back(button.name);
        return fmt::format("time scale {}, with the buttons {}", Time::Scale(), buttons);
    }
};

TEST_P(WorldEndTest, TheNextWorldCanBeReachedWhateverIsPressedAsTheBeeVanishes) {
    SetThePortalUp();
    EnterThePortal();
    const int lastFrame = FramesUntilTheEndPanelStands();
    ASSERT_LT(lastFrame, kMostFrames) << "The end panel never stood";
    ASSERT_TRUE(ReachTheNextWorld(2)) << "Stuck with nothing pressed, " << Whereabouts();

    for (int frame = Share(); frame <= lastFrame && !HasFailure(); frame += kShares) {
        const int world = Stats().World();
        SetThePortalUp();
        EnterThePortal();
        for (int wait = 0; wait < frame; ++wait) finger.Step();
        PressWhereItShows(TheWay().button);
        EXPECT_TRUE(ReachTheNextWorld(world))
            << "Stuck after a press " << frame << " frames after the portal, " << Whereabouts();
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Way, int>>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param).name,
                       std::get<1>(info.param) == 0 ? "EvenFrames" : "OddFrames");
}

INSTANTIATE_TEST_SUITE_P(Ways, WorldEndTest, testing::Combine(testing::ValuesIn(kWays), testing::Range(0, kShares)),
                         NameOf);

}  // namespace
