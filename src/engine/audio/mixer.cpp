/*
 * Keeps the list of playing voices and moves them on from one of two drivers: Mix on the device's
 * thread, or Advance at frame start when no device is open. Both use Step, so looping and ending
 * follow the same rule. One mutex guards the voices and the device flag; the listener's volume and
 * pause are atomics read outside it. Finished voices stay listed as done until the next Start
 * prunes them.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::audio {

Mixer& Mixer::Get() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() {
    World::AddResetHook([this] {
        StopAll();
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
    });
    World::Get().AddPhaseHook(FramePhase::FrameStart, [this] {
        // deviceOpen releases the mutex before Advance takes it; the mutex is not recursive, so
        // holding it across both would deadlock.
        if (!deviceOpen())
            Advance(Time::unscaledDeltaTime());
    });
}

uint64_t Mixer::Start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
    // Mix reads a sample before stepping and a loop wraps by the clip's length, so a voice must
    // have at least one sample.
    if (!clip || clip->samples() == 0)
        return 0;
    std::lock_guard lock(mutex_);
    Prune();
    voices_.push_back({nextId_, std::move(clip), settings});
    // Ids count up and are not reused, so an id kept after its voice is gone matches nothing and
    // calls with it do no harm.
    return nextId_++;
}

void Mixer::Update(uint64_t voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == voice)
            v.settings = settings;
    }
}

void Mixer::Stop(uint64_t voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::IsPlaying(uint64_t voice) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_) {
        if (v.id == voice)
            return !v.done && !v.settings.paused;
    }
    return false;
}

float Mixer::Time(uint64_t voice) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_) {
        if (v.id == voice)
            return float(v.position / double(v.clip->frequency()));
    }
    return 0;
}

int Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return int(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.done; }));
}

void Mixer::SetDeviceOpen(bool open) {
    std::lock_guard lock(mutex_);
    deviceOpen_ = open;
}

bool Mixer::deviceOpen() const {
    std::lock_guard lock(mutex_);
    return deviceOpen_;
}

// The caller holds the mutex, as for Step.
void Mixer::Prune() {
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

void Mixer::Step(Voice& v, double samples) {
    const double length = double(v.clip->samples());
    v.position += samples;
    if (v.position < length)
        return;
    if (v.settings.loop) {
        // Keeps the overshoot so the loop stays in time: position 1020 in a 1000 sample clip
        // becomes 20, and a step longer than the clip still lands inside it.
        v.position = std::fmod(v.position, length);
    } else {
        v.done = true;
    }
}

void Mixer::Advance(float seconds) {
    if (AudioListener::pause)
        return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.done || v.settings.paused)
            continue;
        // Half a second of a 44100 Hz clip at pitch 2 moves 44100 samples. A negative pitch counts
        // as 0, so the voice stands still.
        Step(v, double(seconds) * v.clip->frequency() * std::max(0.0f, v.settings.pitch));
    }
}

void Mixer::Mix(float* out, int frames, int channels, int outputRate) {
    // Cleared before the pause test, so a paused mixer outputs silence, and because voices are
    // added to it.
    std::fill(out, out + size_t(frames) * size_t(channels), 0.0f);
    if (AudioListener::pause)
        return;
    const float master = std::clamp(AudioListener::volume.load(), 0.0f, 1.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.done || v.settings.paused)
            continue;
        const std::vector<float>& data = v.clip->data();
        // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 moves
        // 0.5, so every second frame falls halfway between two samples.
        const double step =
            double(v.clip->frequency()) / double(outputRate) * std::max(0.0f, v.settings.pitch);
        const float gain = v.settings.volume * master;
        for (int f = 0; f < frames && !v.done; ++f) {
            // Linear interpolation between neighbouring samples.
            const size_t i = size_t(v.position);
            const float frac = float(v.position - double(i));
            const float a = data[i];
            // The last sample has no neighbour, so a loop blends into its first sample and other
            // clips into silence.
            const float b = i + 1 < data.size() ? data[i + 1] : (v.settings.loop ? data[0] : 0.0f);
            const float sample = (a + (b - a) * frac) * gain;
            for (int c = 0; c < channels; ++c)
                out[size_t(f) * size_t(channels) + size_t(c)] += sample;
            Step(v, step);
        }
    }
    // Clamped after all voices are summed, so loud voices can still cancel: 0.8 + 0.7 - 0.6 stays
    // 0.9, while 0.8 + 0.7 alone is cut to 1.
    for (int i = 0; i < frames * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::audio
