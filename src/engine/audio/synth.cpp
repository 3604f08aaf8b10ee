/*
 * Computes each stock sound sample by sample into a float buffer, then fades its ends and wraps it
 * as a clip through Make. The generators combine sines or noise with falling envelopes.
 * RegisterStockClips builds the named set and puts it in the clip table, after which
 * AudioClip::Find can return them.
 */
#include "engine/audio/synth.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace engine::Synth {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

std::vector<float> Buffer(float seconds) {
    // Half a second is 22050 samples. A negative length gives an empty buffer, which the
    // generators and Fade pass through untouched.
    return std::vector<float>(size_t(std::max(0.0f, seconds) * float(kFrequency)), 0.0f);
}

// A few milliseconds of fade at both ends keeps clips free of clicks.
void Fade(std::vector<float>& s) {
    // 44100 / 500 is 88 samples, about 2 ms. Half the clip is the limit, so the two ramps do not
    // overlap in very short clips.
    const size_t ramp = std::min(s.size() / 2, size_t(kFrequency / 500));
    for (size_t i = 0; i < ramp; ++i) {
        const float g = float(i) / float(ramp);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

std::shared_ptr<AudioClip> Make(const char* name, std::vector<float> samples) {
    Fade(samples);
    return std::make_shared<AudioClip>(name, std::move(samples), kFrequency);
}

}  // namespace

std::shared_ptr<AudioClip> Blip(const char* name, float hertz, float seconds) {
    std::vector<float> s = Buffer(seconds);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(s.size());
        // The phase is summed step by step because the pitch changes; multiplying the current
        // pitch by the time would bend the sweep. The pitch falls to 60%, so 880 Hz ends near 528.
        phase += kTwoPi * hertz * (1.0f - 0.4f * t) / float(kFrequency);
        s[i] = 0.5f * std::sin(phase) * (1.0f - t);
    }
    return Make(name, std::move(s));
}

std::shared_ptr<AudioClip> Thud(const char* name, float seconds) {
    std::vector<float> s = Buffer(seconds);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(kFrequency);
        // Starts at 150 Hz and drops quickly towards 60: after 0.1 seconds it is about 64.5.
        phase += kTwoPi * (60.0f + 90.0f * std::exp(-t * 30.0f)) / float(kFrequency);
        s[i] = 0.8f * std::sin(phase) * std::exp(-t * 18.0f);
    }
    return Make(name, std::move(s));
}

std::shared_ptr<AudioClip> Chime(const char* name, float hertz, float seconds) {
    std::vector<float> s = Buffer(seconds);
    // Each pair is a multiple of hertz and a loudness. The loudness adds up to 0.87, so the sum
    // stays within -1..1. Higher partials also fade faster, since the multiple scales their decay.
    const float partials[][2] = {{1.0f, 0.5f}, {2.76f, 0.25f}, {5.4f, 0.12f}};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(kFrequency);
        float v = 0;
        for (const auto& p : partials)
            v += p[1] * std::sin(kTwoPi * hertz * p[0] * t) * std::exp(-t * 3.0f * p[0]);
        s[i] = v;
    }
    return Make(name, std::move(s));
}

std::shared_ptr<AudioClip> Crack(const char* name, float seconds) {
    std::vector<float> s = Buffer(seconds);
    std::mt19937 random(1234u);  // the same crack every run
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const float shards[] = {2300.0f, 3700.0f, 5100.0f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(kFrequency);
        float ring = 0;
        for (float hz : shards)
            ring += std::sin(kTwoPi * hz * t) * std::exp(-t * 14.0f);
        // The noise dies away faster than the ringing, leaving the shards audible after the hit.
        // The peaks add up to at most 0.6 + 3 * 0.12 = 0.96.
        s[i] = 0.6f * noise(random) * std::exp(-t * 40.0f) + 0.12f * ring;
    }
    return Make(name, std::move(s));
}

// Registering a name again replaces its clip, so a second call rebuilds the set without adding
// duplicates.
void RegisterStockClips() {
    AudioClip::Register(Blip("blip", 880.0f, 0.08f));
    AudioClip::Register(Blip("bounce", 520.0f, 0.12f));
    AudioClip::Register(Thud("thud", 0.3f));
    AudioClip::Register(Chime("chime", 1046.5f, 0.8f));
    AudioClip::Register(Chime("win", 784.0f, 1.4f));
    AudioClip::Register(Crack("crack", 0.5f));
}

}  // namespace engine::Synth
