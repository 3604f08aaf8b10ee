// Plays a clip from its object. Settings changed while playing take effect the same frame
// (at LateUpdate); disabling or destroying the source stops its sounds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A clone keeps the settings, not the sounds playing.
    AudioSource(const AudioSource& other);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // acted on at Start

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `other` once over whatever plays now; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> other, float volumeScale = 1);

    // The main clip is playing (one-shots do not count).
    bool isPlaying() const;
    float time() const;  // seconds into the clip

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Push();

    uint64_t voice_ = 0;
    std::vector<uint64_t> oneShots_;
    bool paused_ = false;
};

// Hears for the player. `volume` scales every sound (0..1) and `pause` holds them all;
// both are read by the device's thread and return to 1 and false on World::Reset.
class AudioListener : public Component {
public:
    static inline std::atomic<float> volume{1.0f};
    static inline std::atomic<bool> pause{false};
};

}  // namespace engine
