/*
 * Checks what the game's effects, music and vibration send to the platform, using a recording
 * audio output and a counter for rumble pulses. The fixture puts both into `outside` before
 * booting and then discards the clips that started during boot. The tests trigger sounds or flip
 * options, let time pass and read the recorded voices.
 */
#include <set>

#include "platform/audio/AudioListener.h"
#include "play/PlayTest.h"
#include "services/ads/AdsManager.h"
#include "support/Loudspeaker.h"
#include "world/audio/SingletoneMusic.h"
#include "world/audio/SoundManager.h"
#include "world/audio/Vibration.h"
#include "world/state/SingletoneSave.h"

using namespace testing;

namespace {

class Sound : public PlayTest {
protected:
    Sound() {
        outside.audio = speaker;
        outside.rumble = [this] { ++pulses; };
        BootWith();
        speaker->TakeClips();
        bee = SceneObject::Create("Bee");
    }
    // The flag is static and would otherwise mute the tests that run next.
    ~Sound() override { SoundManager::MuteSoundAndMusic = false; }

    static void Switch(bool Options::*option, bool on) {
        // Works on a copy and hands back the whole set, so the other options keep their values.
        Options options = SingletoneSave::I().CurrentOption();
        options.*option = on;
        SingletoneSave::I().SetCurrentOption(options);
    }

    /// Of the one track that is playing.
    float MusicVolume() const {
        const auto plays = [](const Loudspeaker::Heard& voice) { return voice.loop && !voice.stopped; };
        // Throwing on any other number means that each volume check also proves that no second
        // track was started, for example by a scene reload.
        if (std::ranges::count_if(speaker->heard, plays) != 1) throw std::runtime_error("Not exactly one track plays");
        return std::ranges::find_if(speaker->heard, plays)->settings.volume;
    }

    std::shared_ptr<Loudspeaker> speaker = std::make_shared<Loudspeaker>();
    int pulses = 0;
    ::Ref<SceneObject> bee;
};

TEST_F(Sound, EveryEffectHasAClipOfItsOwnAndCleansUpAfterItself) {
    // Counts on the effects being numbered from 0 with `OpenPanel` last; one added after it would
    // not be tested.
    const int count = static_cast<int>(SoundsEnum::OpenPanel) + 1;
    for (int sound = 0; sound < count; ++sound) SoundManager::I().PlaySound(SoundsEnum{sound}, *bee);
    Pass(4);
    const std::vector<std::string> clips = speaker->TakeClips();
    // The set drops duplicates, so two effects sharing a clip would make it too small.
    EXPECT_THAT(std::set(clips.begin(), clips.end()), SizeIs(count));
    EXPECT_EQ(bee->Get<AudioSource>(), nullptr);

    SoundManager::I().PlaySound(SoundsEnum::empty, *bee);
    // Claims the expected error, which would otherwise fail the test at teardown.
    EXPECT_THAT(TakeErrors(), ElementsAre("No sound"));
}

TEST_F(Sound, AnEffectCanBeDetunedPlacedAndOutliveItsSource) {
    bee->GetTransform().SetPosition(SceneObject::FindComponent<AudioListener>()->GetTransform().Position() +
                                    Vec3(3, 0, 0));
    SoundManager::I().PlaySound(SoundsEnum::EggShake, *bee, /*Pitch=*/true, /*CreateGameObject=*/true, /*In3D=*/true);
    // The source goes before any frame has run, so the sound must live on an object of its own,
    // the "Sound" object that has to be gone at the end.
    bee->Destroy();
    Step(2);
    // The second setting must differ from 1 but stay within 0.05 of it, and the offset from the
    // listener must be close to the 3 units set above.
    EXPECT_THAT(speaker->heard.back(),
                FieldsAre("EggShake", false,
                          FieldsAre(1, AllOf(Ne(1), FloatNear(1, 0.05f)), RollOff{7, 11},
                                    Truly([](Vec3 offset) { return glm::distance(offset, Vec3(3, 0, 0)) < 0.2f; })),
                          false));
    Pass(2);
    EXPECT_EQ(SceneObject::Find("Sound"), nullptr);
}

TEST_F(Sound, TheHoneySoundRepeatsWithoutOverlapAndNeverWhileFrozen) {
    const auto spend = [&](float seconds) {
        for (float time = 0; time < seconds; time += kFrame, Step()) SoundManager::I().HoneySpendSound();
        return speaker->TakeClips();
    };
    // Asked every frame for 2.5 clip lengths, the sound may start at 0, 1 and 2 lengths, which
    // makes three.
    EXPECT_THAT(spend(2.5f * SoundManager::I().HoneyPlayer->Clip->seconds), AllOf(SizeIs(3), Each("HoneySpend")));
    Time::SetScale(0);
    EXPECT_THAT(spend(1), IsEmpty());
}

TEST_F(Sound, EffectsAndVibrationObeyTheirSwitches) {
    Vibration::Vibrate();
    Switch(&Options::vibration, false);
    Vibration::Vibrate();
    EXPECT_EQ(pulses, 1);

    // The mute flag and the effects switch are tried one at a time, so each must silence the click
    // by itself.
    SoundManager::MuteSoundAndMusic = true;
    SoundManager::I().ClickSound();
    SoundManager::MuteSoundAndMusic = false;
    Switch(&Options::sfx, false);
    SoundManager::I().ClickSound();
    SoundManager::I().HoneySpendSound();
    Step();
    EXPECT_THAT(speaker->TakeClips(), IsEmpty());
}

TEST_F(Sound, MusicFollowsItsSwitchOnRunningTimeAndFromTheStartOfALevel) {
    const float full = MusicVolume();
    EXPECT_GT(full, 0);

    Time::SetScale(0);
    Switch(&Options::music, false);
    Pass(2);
    // The volume does not fade while the time scale is 0; at normal speed it gets to 0 within 1.05
    // s.
    EXPECT_EQ(MusicVolume(), full);
    Time::SetScale(1);
    Pass(1.05f);
    EXPECT_EQ(MusicVolume(), 0);

    engine->LoadScene(engine->SceneIndex());
    Step();
    // After a reload the track must be silent by the first frame, with no fade from full volume.
    EXPECT_EQ(MusicVolume(), 0);
    Switch(&Options::music, true);
    Pass(1.05f);
    EXPECT_EQ(MusicVolume(), full);
}

TEST_F(Sound, MusicIsSilentBehindAnAdvertisement) {
    const float full = MusicVolume();
    Brevant::AdsManager::ShowRewarded(bee, {}, "open_egg");
    Pass(4.5f);
    EXPECT_EQ(MusicVolume(), 0);
    // The two waits make 6.1 s, by which time the advertisement is over and the music is back at
    // its old volume.
    Pass(1.6f);
    EXPECT_EQ(MusicVolume(), full);
}

}  // namespace
