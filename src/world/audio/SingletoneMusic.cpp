/*
 * Starts a random track when the object is created, then sets its volume once per second of game
 * time from the music option and the global mute. Ads silence it through the same volume, so that
 * setting is the only thing that these steps share.
 */
#include "world/audio/SingletoneMusic.h"

#include "framework/core/Utils.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkProviders.h"
#include "world/audio/SoundManager.h"
#include "world/audio/SoundOptions.h"

namespace {

/// Game time.
constexpr float kOptionCheckSeconds = 1;

}  // namespace

void SingletoneMusic::OnCreate() {
    if (Instance) {
        GetObject().Destroy();
    } else {
        Instance = this;
    }
    PlayRandomMusic();
    if (!AudioSource) return;
    // Must be read before ApplyOption can set the volume to 0, for it is the level that is
    // restored later.
    startVolume = AudioSource->Volume;
    // A player who has switched the music off must not get a second of it with every world.
    if (SingletoneSave::Exist()) ApplyOption();
    Run(FollowOption());

    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        AdCallbacks& ad = Sdks::GetAdMediation().On(format);
        ad.Displayed.Subscribe(*this, [this](const AdRecord&) { StopVolume(); });
        ad.DisplayFailed.Subscribe(*this, [this](const AdRecord&, const AdError&) { StopVolume(); });
    }
}

// Without a source nothing plays, and OnCreate then skips the option loop and the ad callbacks,
// which use the source unchecked.
void SingletoneMusic::PlayRandomMusic() {
    Log::Info("Play random music");
    if (!AudioSource) return;
    AudioSource->Clip = Tolvex::Utils::GetRandomFromList(musics);
    AudioSource->Play();
}

Routine SingletoneMusic::FollowOption() {
    for (;;) {
        co_await Seconds(kOptionCheckSeconds);
        ApplyOption();
    }
}

void SingletoneMusic::ApplyOption() {
    AudioSource->Volume = SoundOptions().music && !SoundManager::MuteSoundAndMusic ? startVolume : 0;
}

// Lasts only until ApplyOption next runs, which restores the volume if the options allow it.
void SingletoneMusic::StopVolume() {
    AudioSource->Volume = 0;
    Log::Info("volume stop");
}
