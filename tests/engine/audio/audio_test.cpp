/*
 * Tests sound playback without a device, through two views of the same sources. Frames advances
 * game time, which decides when clips end, while MixOne pulls a sample straight from the mixer to
 * show the level that would be heard. Constant-level clips turn each expected output into a simple
 * product of volumes. The last test checks the built-in synthesised clips by scanning their
 * samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

// Half a second of a constant level, so mixed output is easy to predict.
std::shared_ptr<AudioClip> Level(float value, float seconds = 0.5f) {
    // At 1000 samples a second the default half second is 500 samples; the cast drops any fraction
    // of a sample.
    return std::make_shared<AudioClip>("level", std::vector<float>(size_t(seconds * 1000), value),
                                       1000);
}

class AudioTest : public EngineTest {
protected:
    AudioSource& AddSource(std::shared_ptr<AudioClip> clip) {
        auto& source = engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    // Mixes a single two-channel frame at the clips' own rate of 1000 and returns its first
    // sample. The buffer starts at zero, so silence reads as 0.
    static float MixOne() {
        float out[2] = {};
        engine::audio::Mixer::Get().Mix(out, 1, 2, 1000);
        return out[0];
    }
};

TEST_F(AudioTest, WithoutADeviceSoundsStillEndOnTimeAndPitchSpeedsThemUp) {
    AudioSource& normal = AddSource(Level(0.1f));
    AudioSource& fast = AddSource(Level(0.1f));
    fast.pitch = 2;
    Frames(1);
    normal.Play();
    fast.Play();
    Frames(20);  // a third of a second
    // 20/60 = 0.333 s is short of the normal clip's 0.5 s but past the 0.25 s that the fast one
    // lasts at pitch 2. The 12 further frames reach 0.533 s and end the normal one too.
    EXPECT_TRUE(normal.isPlaying());
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_NEAR(normal.time(), 20 / 60.0f, 0.02f);
    Frames(12);
    EXPECT_FALSE(normal.isPlaying());
}

TEST_F(AudioTest, LoopingPlaysOnUntilStoppedAndPauseHoldsTheTime) {
    AudioSource& source = AddSource(Level(0.1f));
    source.loop = true;
    source.Play();
    // 1.5 s is three times the clip's length, so only looping can keep it playing.
    Frames(90);
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    const float held = source.time();
    Frames(10);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), held);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SourceVolumeAndListenerVolumeScaleTheMix) {
    AudioSource& source = AddSource(Level(0.5f));
    source.volume = 0.5f;
    source.Play();
    EXPECT_NEAR(MixOne(), 0.25f, 1e-4f);
    AudioListener::volume = 0.5f;
    // 0.5 level * 0.5 source volume * 0.5 listener volume = 0.125. The listener volume acts on the
    // very next mix, with no frame needed.
    EXPECT_NEAR(MixOne(), 0.125f, 1e-4f);
    source.mute = true;
    Frames(1);  // settings reach the voice at LateUpdate
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
    AudioListener::pause = true;
    // Unmuting leaves the listener's pause as the only cause of the silence checked below.
    source.mute = false;
    Frames(1);
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
}

TEST_F(AudioTest, DestroyingTheSourceStopsItsSounds) {
    AudioSource& source = AddSource(Level(0.2f));
    source.loop = true;
    source.Play();
    source.PlayOneShot(Level(0.3f));
    // The looping clip and the one-shot each hold a voice of their own, and both must go with the
    // source.
    EXPECT_EQ(engine::audio::Mixer::Get().voiceCount(), 2);
    engine::Destroy(source.gameObject());
    // Destroy takes effect at the end of the frame. One frame is far shorter than the half-second
    // one-shot, so neither voice could have ended by itself.
    Frames(1);
    EXPECT_EQ(engine::audio::Mixer::Get().voiceCount(), 0);
}

TEST_F(AudioTest, StockClipsAreAudibleAndInRange) {
    engine::Synth::RegisterStockClips();
    for (const char* name : {"blip", "bounce", "thud", "chime", "win", "crack"}) {
        const auto clip = AudioClip::Find(name);
        // Stops the test here on a missing clip, since the lines below dereference it.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        float peak = 0;
        for (float s : clip->data())
            peak = std::max(peak, std::abs(s));
        // The lower bound rejects near-silent clips, and the upper one samples beyond full scale.
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_EQ(AudioClip::Find("missing"), nullptr);
}

}  // namespace
}  // namespace spindrop::test
