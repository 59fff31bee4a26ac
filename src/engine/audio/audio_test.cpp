/*
 * Runs frames and then checks sounds in two ways: by the state of the voices, which needs no
 * output, and by measuring the samples that the loopback output mixes into memory. Loudness and
 * frequency are computed from those samples and compared with a plain recording or a known tone.
 * `Listen` starts the output anew before it records, and `ListenOn` goes on with the one that is
 * running.
 */
#include "engine/audio/audio.h"

#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

class AudioTest : public WorldTest {
protected:
    static std::vector<float> Listen(float seconds) {
        // Drops all open streams, so voices that still play are opened again at their present
        // position.
        Audio::SetOutput(Audio::Output::Loopback);
        return ListenOn(seconds);
    }
    static std::vector<float> ListenOn(float seconds) {
        RunSeconds(seconds);
        return Audio::TakeMix();
    }
    static float Loudness(const std::vector<float>& mix) {
        // The root of the mean square. An empty mix would give 0 / 0, so `Listen(0)` is called
        // just to switch the output on.
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.f) / mix.size());
    }
    static float Hertz(const std::vector<float>& mix) {
        int rises = 0;
        // Counts the rises through zero, one a cycle: 88 rises in 4800 samples make 880 Hz. Over
        // 0.1 s one rise more or less shifts the result by 10 Hz, hence the wide tolerances.
        for (size_t i = 1; i < mix.size(); ++i) rises += mix[i - 1] < 0 && mix[i] >= 0;
        return static_cast<float>(rises) * Audio::kMixRate / mix.size();
    }

    /// A second of a sine tone, as a 16-bit mono sound file.
    static Asset<AudioClip> Tone(float hertz) {
        constexpr int kRate = 48000;
        const auto word = [](std::string& to, uint32_t value, int bytes) {
            // Lowest byte first, as the format wants. A negative sample keeps its two's complement
            // in the low two bytes.
            for (int i = 0; i < bytes; ++i) to += static_cast<char>(value >> (8 * i));
        };
        std::string file = "RIFF";
        // The size leaves out the first eight bytes: 36 of header and 96000 of samples.
        word(file, 36 + 2 * kRate, 4);
        file += "WAVEfmt ";
        // Header size, plain samples, one channel, rate, bytes a second, bytes a sample, bits a sample.
        const std::pair<uint32_t, int> format[] = {{16, 4},        {1, 2}, {1, 2}, {kRate, 4},
                                                   {2 * kRate, 4}, {2, 2}, {16, 2}};
        for (const auto& [value, bytes] : format) word(file, value, bytes);
        file += "data";
        word(file, 2 * kRate, 4);
        for (int i = 0; i < kRate; ++i)
            word(file, static_cast<int16_t>(16000 * std::sin(2 * kPi * hertz * i / kRate)), 2);
        // The bytes are captured by value, as the clip is read long after this function has
        // returned.
        return std::make_shared<AudioClip>(AudioClip{"tone", 1, [file] { return file; }});
    }

    static constexpr float kSilence = 1e-3f;
    AudioSource& source_ = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PlaybackFollowsTheFramesAndThePitchButNotTheTimeScale) {
    Time::scale = 0;
    source_.pitch = 2;
    source_.Play("sfx/win");
    // At double pitch the clip lasts half its length, so this stops 0.05 s before its end.
    RunSeconds(source_.clip->length / 2 - 0.05f);
    EXPECT_TRUE(source_.playing());

    source_.Pause();
    const float paused = source_.time();
    // Far longer than the 0.05 s left: had the pause not held the voice, it would be over and
    // `Play` would start from zero.
    RunSeconds(1);
    EXPECT_FALSE(source_.playing());
    source_.Play();
    EXPECT_EQ(source_.time(), paused);
    RunSeconds(0.1f);
    EXPECT_FALSE(source_.playing());
    Time::scale = 1;
}

TEST_F(AudioTest, SoundsEndWithTheirObjectAndMusicComesBackWithIt) {
    source_.PlayLoop("music/pond").PlayOneShot("sfx/win");
    PlaySound("sfx/lose");
    EXPECT_THAT(Audio::TakeStarted(), testing::ElementsAre("music/pond", "sfx/win", "sfx/lose"));

    // Hiding stops the music and the one-shot, but not the sound that has no source.
    source_.node().Hide();
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_TRUE(Audio::IsPlaying("sfx/lose"));
    source_.node().Show();
    // Longer than the clip, so the music must have gone round at least once.
    RunSeconds(source_.clip->length + 1);
    EXPECT_TRUE(Audio::IsPlaying("music/pond"));
    source_.node().DestroyNow();
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(AudioTest, TheMixHasThePitchAndVolumeAskedFor) {
    constexpr float kBeepHertz = 880;
    source_.Play("sfx/beep");
    const auto plain = Listen(0.1f);
    EXPECT_NEAR(Hertz(plain), kBeepHertz, 30);
    // Lets the rest of the beep pass before silence is measured.
    ListenOn(0.1f);
    EXPECT_LT(Loudness(ListenOn(0.3f)), kSilence) << "it is heard once";

    source_.volume = 0.5f;
    source_.Play();
    EXPECT_NEAR(Loudness(Listen(0.1f)) / Loudness(plain), 0.5f, 0.02f);
    source_.pitch = 0.5f;
    source_.Play();
    // Half the pitch takes twice as long, so twice the time is recorded.
    EXPECT_NEAR(Hertz(Listen(0.2f)), kBeepHertz / 2, 15);
}

TEST_F(AudioTest, ThePitchHoldsFromSeventyHundredthsToAboveTen) {
    constexpr float kToneHertz = 440;
    source_.loop = true;
    // A whole number of cycles fits the second, so the loop has no jump that would add to the
    // count.
    source_.clip = Tone(kToneHertz);
    for (float pitch : {0.07f, 0.5f, 1.f, 4.f, 10.7f}) {
        source_.pitch = pitch;
        source_.Play();
        Listen(0.1f);
        // From 30.8 Hz at 0.07 to 4708 Hz at 10.7. The tolerance is 2 % but at least 2 Hz, since 2
        // % of 30.8 is less than one rise.
        EXPECT_NEAR(Hertz(ListenOn(1)), kToneHertz * pitch, std::max(2.f, kToneHertz * pitch / 50)) << pitch;
    }
}

TEST_F(AudioTest, GroupsScaleTheirSoundsBeyondEachSourcesOwnVolume) {
    // It is in both the plain and the scaled recordings, so it drops out of the ratios.
    source_.volume = 0.5f;  // as a player's volume is set
    source_.Play("sfx/beep");
    const float plain = Loudness(Listen(0.1f));
    const std::pair<std::optional<AudioGroup>, float> cases[] = {
        {{}, 0.1f}, {AudioGroup::Effects, 0.1f}, {AudioGroup::Music, 1}, {AudioGroup::Voice, 0.5f}};
    Audio::SetGroupDecibels(AudioGroup::Effects, -20);
    // -20 dB is a factor of 0.1 and -6.0206 dB one of 0.5, the shares expected above.
    Audio::SetGroupDecibels(AudioGroup::Voice, -6.0206f);
    for (const auto& [group, share] : cases) {
        source_.group = group;
        source_.Play();
        EXPECT_NEAR(Loudness(Listen(0.1f)) / plain, share, 0.02f);
    }
    // Effects are still at -20 dB here, so a ratio of 1 shows that looping has moved the sound to
    // the music group.
    source_.group = {};
    source_.loop = true;
    source_.Play();
    EXPECT_NEAR(Loudness(Listen(0.1f)) / plain, 1, 0.02f) << "a looping sound is music";
    EXPECT_NEAR(Audio::Playing().at(0).volume, 0.5f, 1e-4f);
    // The mixer outlives the test, so its levels are put back.
    Audio::SetGroupDecibels(AudioGroup::Effects, 0);
    Audio::SetGroupDecibels(AudioGroup::Voice, 0);
}

TEST_F(AudioTest, APauseHoldsEverySoundWhereItStands) {
    source_.PlayLoop("music/pond");
    RunSeconds(1);
    Audio::paused = true;
    const float at = source_.time();
    // Started during the pause, it must be held as well.
    PlaySound("sfx/win");
    EXPECT_LT(Loudness(Listen(0.5f)), kSilence);
    EXPECT_EQ(source_.time(), at);
    Audio::paused = false;
    EXPECT_GT(Loudness(ListenOn(0.5f)), 0.01f);
    EXPECT_NEAR(source_.time(), at + 0.5f, 1e-3f);
}

TEST_F(AudioTest, MusicStreamsAcrossItsEndAndCanBeMuted) {
    source_.PlayLoop("music/race");
    // Stops a second before the end, so the six seconds that follow run across it.
    RunSeconds(source_.clip->length - 1);
    Listen(0);
    for (int second = 0; second < 6; ++second) EXPECT_GT(Loudness(ListenOn(1)), 0.01f);

    source_.mute = true;
    // Leaves the moment of the change out of the measurement.
    ListenOn(0.1f);
    EXPECT_LT(Loudness(ListenOn(0.5f)), kSilence);
    source_.mute = false;
    EXPECT_GT(Loudness(ListenOn(0.5f)), 0.01f);
}

TEST_F(AudioTest, EverySharedEffectIsHeard) {
    const auto effects = FindAllAssets<AudioClip>("sfx/");
    ASSERT_FALSE(effects.empty());
    Listen(0);
    for (const auto& effect : effects) {
        source_.Play(effect);
        EXPECT_GT(Loudness(ListenOn(effect->length)), 0.01f) << effect->name;
    }
}

TEST_F(AudioTest, NoDeviceIsNoFaultAndABrokenClipIsAMissingAsset) {
    // Tells OpenAL Soft to use no real driver; the loopback works without one.
    setenv("ALSOFT_DRIVERS", "none", 1);
    source_.Play(std::make_shared<AudioClip>(AudioClip{"broken", 1, [] { return std::string("no sound"); }}));
    EXPECT_LT(Loudness(Listen(0.5f)), kSilence);
    // One fault, though the voice goes through many frames: it is marked unplayable at the first
    // failure.
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre("damaged sound: broken"));

    Audio::SetOutput(Audio::Output::Device);
    source_.Play("sfx/win");
    RunSeconds(0.5f);
    EXPECT_TRUE(source_.playing());
}

}  // namespace
}  // namespace orvanta
