#include "progression/screens/RateUs.h"

#include "framework/ui/RateUsUtils.h"
#include "platform/ui/Image.h"
#include "progression/widgets/PopIn.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kBackdropAlpha = 0.75f;
constexpr float kAppearSeconds = 0.5f;
/// Game seconds from the answer to a second try at the next world, which may not have been allowed yet at the first.
constexpr float kSecondTry = 5;

}  // namespace

void RateUs::ShowRateUs() {
    asking = true;
    GetObject().SetActive(true);
    AppearAnimation(true);
    GameMode::FreezeGame();
}

void RateUs::Accept() {
    if (!asking) return;
    RateUsUtils->InternalRateUs();
    Leave();
}

void RateUs::Decline() {
    if (asking) Leave();
}

void RateUs::Leave() {
    asking = false;
    GameMode::ResumeGame();
    AppearAnimation(false);
    CallAfter(kSecondTry, [this] { NextLevelLoad(); });
}

void RateUs::NextLevelLoad() { GameMode::I().LoadNextLevel(); }

void RateUs::AppearAnimation(bool appear) {
    animation.Stop();
    const PopIn popIn{backGround, kBackdropAlpha, AppearFromCenter, kAppearSeconds};
    animation = Run(appear ? popIn.Play() : popIn.Play(false, {*this, &RateUs::OnHidden}));
}

void RateUs::OnHidden() {
    GameMode::ResumeGame();
    NextLevelLoad();
    GetObject().SetActive(false);
}
