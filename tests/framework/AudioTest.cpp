/*
 * Exercises the Audio service and the components that use it, judging by the clips that reach a
 * fake loudspeaker. The fixture creates the three sources, and StartScene then initialises the
 * service and supplies the clips and the music. Tests that act before StartScene show what happens
 * while the service is not ready. Since the theme starts with the scene, it normally comes first
 * in what is heard.
 */
#include "framework/core/Audio.h"

#include "framework/core/PlayAudio.h"
#include "framework/core/SceneAudio.h"
#include "framework/ui/ButtonClickSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/Loudspeaker.h"
#include "support/PointerTest.h"

using namespace testing;
using namespace Tolvex;

namespace {

class FrameworkSound : public PointerTest {
protected:
    FrameworkSound() {
        // The loudspeaker has to be in place before Restart, so that the restarted engine plays
        // through it.
        outside.audio = speaker;
        Restart();
        SceneObject& object = SceneObject::Create("Audio");
        audio = object.Add<Audio>();
        audio->SFXSource = object.Add<AudioSource>();
        audio->UISource = object.Add<AudioSource>();
        audio->MusicSource = object.Add<AudioSource>();
    }

    void StartScene() {
        audio->Init();
        auto& scene = SceneObject::Create("Scene").Add<SceneAudio>();
        // The null entry checks that a gap in the clip list is tolerated. The two Click clips
        // share one id and are told apart by index.
        scene.AllClips = {&clips[0], nullptr, &clips[1], &clips[2]};
        scene.BGMusic = &clips[3];
        Step();
    }

    // Lets a little time pass so that started sounds arrive, then answers the clips heard since
    // the last call.
    std::vector<std::string> Heard() {
        Pass(0.15f);
        return speaker->TakeClips();
    }

    const AudioClip clips[4] = {{"S_Click_01", {}, 1}, {"S_Click_02", {}, 1}, {"S_Coin", {}, 1}, {"Theme", {}, 60}};
    std::shared_ptr<Loudspeaker> speaker = std::make_shared<Loudspeaker>();
    ::Ref<Audio> audio;
};

TEST(SoundName, GivesTheIdBetweenThePrefixAndTheNextUnderscore) {
    // "S_Click_02" loses "S_" and is cut at the next underscore. In "S__Odd_1" that underscore
    // follows at once and the id would be empty, so the whole rest is kept. A name without the
    // prefix has no id.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"S_Click_02", "Click"}, {"S_Coin", "Coin"}, {"S__Odd_1", "_Odd_1"}, {"Click", {}}, {"", {}}};
    for (const auto& [name, id] : cases) EXPECT_EQ(Audio::ParseSoundName(name), id) << name;
}

TEST_F(FrameworkSound, AnIdPlaysOneOfItsClipsButNotTooOften) {
    StartScene();
    EXPECT_TRUE(audio->PlaySound("Click", 1));
    // The refusal goes by id, not by clip: index 0 is a different clip from the one just played.
    // Coin has another id and plays at once.
    EXPECT_FALSE(audio->PlaySound("Click", 0));
    EXPECT_TRUE(audio->PlaySound("Coin", -1, Audio::ESFXType::UI));
    EXPECT_THAT(Heard(), ElementsAre("Theme", "S_Click_02", "S_Coin"));

    EXPECT_FALSE(audio->PlaySound("Click", 5));
    EXPECT_FALSE(audio->PlaySound("Unknown"));
    // With the delay at zero, the one-second clip itself is what stands in the way, as about 0.15
    // seconds of it have passed.
    audio->GlobalSoundDelayValue = 0;
    EXPECT_FALSE(audio->PlaySound("Coin")) << "its clip is still playing";
    // The delayed sound is not heard in the first 0.15 seconds. It comes after another second,
    // when the earlier Coin has ended.
    audio->PlaySoundWithDelay("Coin", 0, 1);
    EXPECT_THAT(Heard(), IsEmpty());
    Pass(1);
    EXPECT_THAT(Heard(), ElementsAre("S_Coin"));
}

TEST_F(FrameworkSound, MutingEffectsSparesTheMusicAndRemembersTheVolume) {
    StartScene();
    audio->SetSFXVolume(0.3f);
    Audio::ToggleSFXMute(true);
    // Muting twice is deliberate: the second call must not remember the muted volume in place of
    // 0.3.
    Audio::ToggleSFXMute(true);
    EXPECT_FALSE(audio->PlaySound("Coin", -1, Audio::ESFXType::UI));
    EXPECT_TRUE(audio->MusicSource->IsPlaying());
    Audio::ToggleSFXMute(false);
    EXPECT_EQ(Audio::SFXVolume(), 0.3f);
    EXPECT_TRUE(audio->PlaySound("Coin"));
}

TEST_F(FrameworkSound, MutedMusicStartsWhenItIsTurnedUp) {
    Audio::SetBGMusicVolume(0);
    StartScene();
    audio->TemporaryDisableSounds(false);
    EXPECT_EQ(audio->MusicSource->Volume, 0);
    EXPECT_THAT(Heard(), IsEmpty());
    // The first volume above zero starts the theme. The second changes the volume of the music
    // already playing, so the theme is heard once, at 0.6 in the end.
    for (const float volume : {0.5f, 0.6f}) {
        audio->SetMusicVolume(volume);
        Step();
    }
    EXPECT_THAT(Heard(), ElementsAre("Theme"));
    EXPECT_EQ(speaker->heard.back().settings.volume, 0.6f);
}

TEST_F(FrameworkSound, AButtonClicksOnTheInterfaceSourceOnceTheServiceIsThere) {
    AddRect().Add<Button>().GetObject().Add<ButtonClickSound>();
    // Without an effects source, the click can be heard only through the interface source. The tap
    // before StartScene must stay silent and must not be made up for later.
    audio->SFXSource = nullptr;
    Step();
    Tap();
    StartScene();
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Theme", StartsWith("S_Click")));
}

TEST_F(FrameworkSound, PlayAudioFollowsItsObjectOnceTheServiceIsThere) {
    SceneObject& object = AddRect();
    // The object is inactive while it is put together, so that PlayAudio has its sound names
    // before it is first enabled.
    object.SetActive(false);
    object.Add<Button>();
    auto& player = object.Add<PlayAudio>();
    player.OnClickSound = "Click";
    player.OnDisableSound = "Coin";
    object.SetActive(true);
    Tap();
    EXPECT_THAT(Heard(), IsEmpty());

    StartScene();
    // Switching off plays Coin, and switching on again makes the button ready for the tap.
    for (const bool active : {false, true}) object.SetActive(active);
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Theme", "S_Coin", StartsWith("S_Click")));

    SceneObject::Create("Camera").Add<Camera>();
    player.bOnScreenOnly = true;
    // At x = 100 the object is out of the camera's view, so disabling it makes no sound this time.
    object.GetTransform().SetPosition({100, 0, 5});
    object.SetActive(false);
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
