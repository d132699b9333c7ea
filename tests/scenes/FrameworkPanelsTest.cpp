#include "scenes/FrameworkPanels.h"

#include "framework/ui/RateUsController.h"
#include "framework/ui/UIPopUps.h"
#include "framework/ui/UIPopupMessage.h"
#include "framework/ui/UIRateUs.h"
#include "platform/sdk/InAppReview.h"
#include "platform/sdk/SdkProviders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/PointerTest.h"

namespace {

using namespace Tolvex;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Answers when a test tells it to.
struct Store final : InAppReview {
    Pending<ReviewOffer> RequestReviewFlow() override { return request; }
    Pending<ReviewErrorCode> LaunchReviewFlow(const std::string& reviewInfo) override {
        launched.push_back(reviewInfo);
        return launch;
    }

    Pending<ReviewOffer> request;
    Pending<ReviewErrorCode> launch;
    std::vector<std::string> launched;
};

class FrameworkPanels : public PointerTest {
protected:
    FrameworkPanels() {
        RegisterFrameworkPanels();
        RectTransform::Of(layer).Stretch();
        toasts.InfoPanelRef = kToastAddress;
        rating.UIInfoPanelRef = kRatePromptAddress;
        rating.RateUsPanelParent = layer;
    }

    std::string VisibleToasts() const {
        std::string texts;
        for (const auto* toast : layer.GetAllInChildren<UIPopupMessage>()) texts += toast->Description->Text();
        return texts;
    }

    /// The pop-up that has come a second after asking, if any.
    UIRateUs* AskForRating() {
        rating.ShowRateUs();
        Pass(1);
        return layer.GetInChildren<UIRateUs>();
    }

    // Declared before the two controllers, which are added to it while the members are
    // initialised.
    SceneObject& layer = AddRect();
    UIPopUps& toasts = layer.Add<UIPopUps>();
    RateUsController& rating = layer.Add<RateUsController>();
};

TEST_F(FrameworkPanels, TheFourthToastReusesTheOldestAndAllHideOnRealTime) {
    Time::SetScale(0);
    for (const char* text : {"a", "b", "c", "d"}) {
        toasts.ShowInfoPanel(text);
        Pass(0.3f);
    }
    // At most three toasts exist, so "d" takes over the object of "a" and moves behind "c".
    EXPECT_EQ(VisibleToasts(), "bcd");
    Pass(1.1f);
    // At 2.3 seconds "c" is 1.7 seconds old and gone, while "d" is 1.4 seconds old and remains.
    // The time that "a" had left must not hide it.
    EXPECT_EQ(VisibleToasts(), "d");
    toasts.ShowInfoPanel("e");
    Pass(0.3f);
    EXPECT_EQ(VisibleToasts(), "e");
    // Hidden toasts stay as children, ready to be used again.
    EXPECT_EQ(layer.ChildCount(), 3);
}

TEST_F(FrameworkPanels, ARefusalKeepsTheQuestionAwayForThreeDays) {
    for (const bool byClosing : {false, true}) {
        const UIRateUs* prompt = AskForRating();
        ASSERT_NE(prompt, nullptr);
        Tap(byClosing ? *prompt->CloseButton : *prompt->NoButton);
        EXPECT_EQ(rating.GetRateUsResult(), -1);
        // One second short of three days there is no prompt; the second added below completes them
        // and lets the next round ask.
        utcNow += 72h - 1s;
        EXPECT_EQ(AskForRating(), nullptr);
        utcNow += 1s;
    }
    EXPECT_NE(AskForRating(), nullptr);
}

TEST_F(FrameworkPanels, AgreeingLaunchesTheReviewOnceAndIsFinal) {
    const auto store = std::make_shared<Store>();
    engine->GetOutside().sdks = std::make_shared<SdkProviders>(SdkProviders{.review = store});
    Tap(*AskForRating()->YesButton);
    // Far beyond the three days of a refusal, so agreement must be remembered for good.
    utcNow += 1000h;
    EXPECT_EQ(AskForRating(), nullptr);
    EXPECT_THAT(store->launched, testing::IsEmpty());

    *store->request.GetOutlet().lock() = ReviewOffer{.reviewInfo = "token"};
    *store->launch.GetOutlet().lock() = ReviewErrorCode::ErrorLaunchingFlow;
    // Both answers are already in, so a single frame carries the review from the request through
    // the launch to its error.
    Step();
    EXPECT_THAT(store->launched, ElementsAre("token"));
    EXPECT_THAT(TakeErrors(), ElementsAre("ErrorLaunchingFlow"));
}

TEST_F(FrameworkPanels, ADeviceWithoutAStoreEndsTheReviewWithAnError) {
    rating.PlatformNativeRateUs();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("StoreNotFound"));
}

}  // namespace
