// Voices playing clips, mixed on the audio device's thread. Without a device (headless,
// tests, a machine with no sound card) voices still advance with the frames, so what
// plays and when it ends behaves the same, silently.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;  // playback speed; also raises the tone
    bool loop = false;
    bool paused = false;
};

class Mixer {
public:
    static Mixer& Get();

    // Returns the voice's id (never 0); 0 for a null or empty clip.
    uint64_t Start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings);
    void Update(uint64_t voice, const VoiceSettings& settings);
    void Stop(uint64_t voice);
    void StopAll();
    bool IsPlaying(uint64_t voice) const;  // started, not ended, not paused
    float Time(uint64_t voice) const;      // seconds into its clip
    int voiceCount() const;

    // The device's thread: adds every voice into `out` (interleaved, `channels` wide).
    void Mix(float* out, int frames, int channels, int outputRate);
    // Moves voices on by `seconds` without output: the null device.
    void Advance(float seconds);
    void SetDeviceOpen(bool open);
    bool deviceOpen() const;

private:
    struct Voice {
        uint64_t id;
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        double position = 0;  // in clip samples
        bool done = false;
    };
    Mixer();
    static void Step(Voice& v, double samples);
    void Prune();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    uint64_t nextId_ = 1;
    bool deviceOpen_ = false;
};

}  // namespace engine::audio
