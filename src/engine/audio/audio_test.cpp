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
        Audio::SetOutput(Audio::Output::Loopback);
        return ListenOn(seconds);
    }
    static std::vector<float> ListenOn(float seconds) {
        RunSeconds(seconds);
        return Audio::TakeMix();
    }
    static float Loudness(const std::vector<float>& mix) {
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.f) / mix.size());
    }
    static float Hertz(const std::vector<float>& mix) {
        int rises = 0;
        for (size_t i = 1; i < mix.size(); ++i) rises += mix[i - 1] < 0 && mix[i] >= 0;
        return static_cast<float>(rises) * Audio::kMixRate / mix.size();
    }

    static constexpr float kSilence = 1e-3f;
    AudioSource& source_ = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PlaybackFollowsTheFramesAndThePitchButNotTheTimeScale) {
    Time::scale = 0;
    source_.pitch = 2;
    source_.Play("sfx/win");
    RunSeconds(source_.clip->length / 2 - 0.05f);
    EXPECT_TRUE(source_.playing());

    source_.Pause();
    const float paused = source_.time();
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

    source_.node().Hide();
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_TRUE(Audio::IsPlaying("sfx/lose"));
    source_.node().Show();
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
    ListenOn(0.1f);
    EXPECT_LT(Loudness(ListenOn(0.3f)), kSilence) << "it is heard once";

    source_.volume = 0.5f;
    source_.Play();
    EXPECT_NEAR(Loudness(Listen(0.1f)) / Loudness(plain), 0.5f, 0.02f);
    source_.pitch = 0.5f;
    source_.Play();
    EXPECT_NEAR(Hertz(Listen(0.2f)), kBeepHertz / 2, 15);
}

TEST_F(AudioTest, MusicStreamsAcrossItsEndAndCanBeMuted) {
    source_.PlayLoop("music/race");
    RunSeconds(source_.clip->length - 1);
    Listen(0);
    for (int second = 0; second < 6; ++second) EXPECT_GT(Loudness(ListenOn(1)), 0.01f);

    source_.mute = true;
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
    setenv("ALSOFT_DRIVERS", "none", 1);
    source_.Play(std::make_shared<AudioClip>(AudioClip{"broken", 1, [] { return std::string("no sound"); }}));
    EXPECT_LT(Loudness(Listen(0.5f)), kSilence);
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre("damaged sound: broken"));

    Audio::SetOutput(Audio::Output::Device);
    source_.Play("sfx/win");
    RunSeconds(0.5f);
    EXPECT_TRUE(source_.playing());
}

}  // namespace
}  // namespace orvanta
