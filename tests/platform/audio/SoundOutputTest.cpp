/*
 * Plays clips through the real OpenAL mixer, but into a loopback device, so the tests can measure
 * the samples that would reach the speakers. Record() alternates engine frames with rendering and
 * returns both channels; the helpers above the fixture turn a channel into peak, loudness and
 * sharpness of edges. The tests judge the shipped sounds themselves as well as the playing of
 * them: looping, distance, pitch, pausing and too many sources. Those at the end use no loopback
 * device and check what a source reports without one.
 */
#include <numeric>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OggReader.h"
#include "platform/device/OpenAlOutput.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

// The device is opened at this rate, so seconds times kRate is an index into a recording.
constexpr int kRate = 44100;
constexpr float kShortestMusic = 45;
/// Below what anyone hears: 60 dB under full scale.
constexpr float kSilence = 0.001f;

using Wave = std::span<const float>;

float Peak(Wave wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Mean power relative to full scale: a steady 0.1 gives -20. The tiny start value keeps the
// logarithm finite for pure silence and, being a double, makes the whole sum run in double. The
// wave must not be empty.
float Decibels(Wave wave) {
    return 10 * std::log10(std::inner_product(wave.begin(), wave.end(), wave.begin(), 1e-12) / wave.size());
}

// Measures windows of a tenth of a second that overlap by three quarters, so a short effect is not
// thinned out by the silence around it. A wave shorter than one window gives -200, which is below
// what Decibels returns for a silent window.
float LoudestTenth(Wave wave) {
    constexpr std::size_t kWindow = kRate / 10;
    float loudest = -200;
    for (std::size_t at = 0; at + kWindow <= wave.size(); at += kWindow / 4) {
        loudest = std::max(loudest, Decibels(wave.subspan(at, kWindow)));
    }
    return loudest;
}

/// The third difference leaves next to nothing of a soft tone, and twice the height of a step.
float SharpestEdge(Wave wave) {
    float sharpest = 0;
    for (const float* at = wave.data(); at + 3 < wave.data() + wave.size(); ++at) {
        // For the samples 0, 0, 0.1, 0.1 this is |0.1 - 0.3 + 0 - 0| = 0.2.
        sharpest = std::max(sharpest, std::abs(at[3] - 3 * at[2] + 3 * at[1] - at[0]));
    }
    return sharpest;
}

/// Listens to what OpenAL's mixer puts out, through its loopback device.
class SoundOutput : public EngineTest {
protected:
    struct Recording {
        std::vector<float> left, right;
    };

    SoundOutput() {
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, kRate,
                                     // The limiter would hide clipping.
                                     ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
        // The engine takes up the new output only with the restart that follows. The device is
        // already open here, because member initialisers run before the constructor's body.
        outside.audio = std::make_shared<OpenAlOutput>(*device, *alcCreateContext(device, attributes));
        Restart();
    }

    // Renders 735 stereo samples for each frame of 1/60 s and rounds the length up to whole
    // frames: 0.01 s still gives one frame. Without stepping only the mixer goes on, as it does
    // while the app stands still.
    Recording Record(float seconds, bool stepping = true) {
        Recording recording;
        std::array<float, 2 * kRate / 60> mixed;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (stepping) Step();
            alcRenderSamplesSOFT(device, mixed.data(), mixed.size() / 2);
            for (std::size_t i = 0; i < mixed.size(); i += 2) {
                recording.left.push_back(mixed[i]);
                recording.right.push_back(mixed[i + 1]);
            }
        }
        return recording;
    }

    static AudioSource& Play(const AudioClip* clip, bool loop = false) {
        AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
        source.Clip = clip;
        source.Loop = loop;
        source.Play();
        return source;
    }

    static std::vector<const AudioClip*> ShippedClips(bool music) {
        std::vector<const AudioClip*> clips;
        for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("sounds"))) {
            const std::string name = file.path().stem();
            // Compares two bools, so one test picks either the music or everything else.
            if (name.starts_with("Music") == music) clips.push_back(AudioClip::Load(name));
        }
        return clips;
    }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
};

TEST_F(SoundOutput, EffectsAreEvenlyLoudAndNeitherClipNorClick) {
    const std::vector<const AudioClip*> effects = ShippedClips(/*music=*/false);
    ASSERT_THAT(effects, Not(IsEmpty()));
    for (const AudioClip* clip : effects) {
        SCOPED_TRACE(clip->name);
        Play(clip);
        // The extra tenth of a second catches what is left sounding after the clip's end.
        const std::vector<float> wave = Record(clip->seconds + 0.1f).left;
        RecordProperty(clip->name, fmt::format("{:.1f} dB, peak {:.2f}, edge {:.4f}", LoudestTenth(wave), Peak(wave),
                                               SharpestEdge(wave)));
        EXPECT_THAT(LoudestTenth(wave), AllOf(Gt(-27), Lt(-17)));
        EXPECT_LT(Peak(wave), 0.4f);
        EXPECT_LT(SharpestEdge(wave), 0.02f);
        // A clip that starts or ends away from zero would click. 32 samples are less than a
        // millisecond, and the second check runs on to the end of the recording.
        EXPECT_LT(Peak(Wave(wave).first(32)), kSilence);
        EXPECT_LT(Peak(Wave(wave).subspan(clip->seconds * kRate - 32)), kSilence);
    }
}

TEST_F(SoundOutput, MusicLoopsWithoutASeam) {
    const std::vector<const AudioClip*> tracks = ShippedClips(/*music=*/true);
    ASSERT_GE(tracks.size(), 2u);
    for (const AudioClip* clip : tracks) {
        SCOPED_TRACE(clip->name);
        EXPECT_GE(clip->seconds, kShortestMusic);
        AudioSource& source = Play(clip, /*loop=*/true);
        // Two seconds past the join, because the last check below reads a full second after it.
        const std::vector<float> recorded = Record(clip->seconds + 2).left;
        source.Stop();
        // Lets the stopped track die away, so that it does not run into the next one's recording.
        Record(0.5f);

        const Wave wave = recorded;
        // The file's frame count serves as an index into the recording, which holds only if the
        // track has the device's rate.
        const std::size_t join = OggReader(clip->path).Frames();
        const Wave seam = wave.subspan(join - 256, 512);
        RecordProperty(clip->name,
                       fmt::format("{:.1f} dB, peak {:.2f}, edge {:.4f}, at the join {:.4f}, {:.1f} dB", Decibels(wave),
                                   Peak(wave), SharpestEdge(wave.subspan(64)), SharpestEdge(seam), Decibels(seam)));
        EXPECT_THAT(Decibels(wave), FloatNear(-21, 1.5f));
        EXPECT_LT(Peak(wave), 0.7f);
        // The first 64 samples are left out, since there the sound sets in.
        EXPECT_LT(SharpestEdge(wave.subspan(64)), 0.02f) << "a click, or a gap in the stream";
        EXPECT_LT(SharpestEdge(seam), 0.004f);
        EXPECT_GT(Decibels(seam), -40) << "the loop falls silent at its join";
        // The second after the join has to repeat the opening sample for sample, which shows that
        // nothing was lost or added.
        for (std::size_t i = 64; i < kRate; i += 7) ASSERT_NEAR(wave[join + i], wave[i], kSilence) << i;
    }
}

TEST_F(SoundOutput, ASoundInSpaceFadesLinearlyAndComesFromItsSide) {
    SceneObject& ears = SceneObject::Create("Ears");
    ears.GetTransform().SetPosition({100, 0, 0});
    ears.Add<AudioListener>();
    const auto heardFrom = [&](Vec3 offset) {
        AudioSource& source = Play(AudioClip::Load("Button"));
        // Set after Play() but before any frame is rendered, so the whole recording has them.
        source.In3D = RollOff{7, 11};
        source.GetTransform().SetPosition(ears.GetTransform().Position() + offset);
        return Record(0.3f);
    };

    const float full = Peak(heardFrom({0, 0, 1}).left);
    ASSERT_GT(full, 0.05f);
    // Full up to 7, silent from 11, and a straight line between: at 10 it is (11 - 10) / 4. The
    // listener stands away from the origin, so distances measured from there would fail.
    for (const auto& [distance, share] : {std::pair{7.f, 1.f}, {9, 0.5f}, {10, 0.25f}, {11, 0}, {30, 0}}) {
        EXPECT_NEAR(Peak(heardFrom({0, 0, distance}).left) / full, share, 0.01f) << distance;
    }
    // About 5.7 away and so inside the full range; only the direction can make the ears differ.
    const Recording fromTheRight = heardFrom({4, 0, 4});
    EXPECT_GT(Peak(fromTheRight.right), 1.5f * Peak(fromTheRight.left));
}

TEST_F(SoundOutput, PitchShortensAClipForTheEarAndForIsPlaying) {
    AudioSource& source = Play(AudioClip::Load("Win"));
    source.Pitch = 2;
    // At double pitch the clip lasts half as long. The first look is 0.1 s before that end, the
    // second 0.05 s after it.
    Record(source.Clip->seconds / 2 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Record(0.15f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Peak(Record(0.2f).left), 1e-6f);
}

TEST_F(SoundOutput, PausingAndStoppingAreSilentAndSoft) {
    AudioSource& music = Play(AudioClip::Load("MusicMeadow"), /*loop=*/true);
    Record(1);

    engine->SetPaused(true);
    // Leaves the pause a moment to fade out before silence is demanded.
    Record(0.05f, /*stepping=*/false);
    EXPECT_LT(Peak(Record(3, /*stepping=*/false).left), kSilence);
    engine->SetPaused(false);
    std::vector<float> wave = Record(1).left;
    EXPECT_GT(Decibels(wave), -30) << "the stream ran dry and stayed so";

    music.GetObject().Destroy();
    // Joined to the second before it, so the edge check runs across the moment of the cut.
    std::ranges::copy(Record(0.5f).left, std::back_inserter(wave));
    EXPECT_LT(SharpestEdge(Wave(wave).subspan(kRate / 2)), 0.01f);
    EXPECT_LT(Peak(Wave(wave).last(kRate / 4)), kSilence);
}

TEST_F(SoundOutput, MoreSoundsThanChannelsLeaveTheMixerWorking) {
    // Muted, so the peak measured below can come only from the one sound played after them.
    for (int i = 0; i < 100; ++i) Play(AudioClip::Load("Button")).Volume = 0;
    Record(0.3f);
    Play(AudioClip::Load("Button"));
    EXPECT_GT(Peak(Record(0.3f).left), 0.05f);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

using WithoutSoundCard = EngineTest;

TEST_F(WithoutSoundCard, ASourceStillKnowsWhetherItPlays) {
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
    source.Clip = AudioClip::Load("Button");
    // Clips run in real time, so stopped game time must not keep this one playing.
    Time::SetScale(0);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Pass(source.Clip->seconds + 0.05f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    Pass(2);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    // An inactive object cannot start a sound, even a looping one that played before.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(WithoutSoundCard, AnUnreadableClipIsLoggedOnce) {
    WriteAsset("sounds/Broken.ogg", "OggS but no more");
    EXPECT_EQ(AudioClip::Load("Broken"), nullptr);
    // The failure is remembered: a second try gives null again without a second error.
    EXPECT_EQ(AudioClip::Load("Broken"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sounds/Broken.ogg")));
}

}  // namespace
