/*
 * Drives mixer voices from a component's settings. The main clip has one voice, whose settings
 * Push rewrites every LateUpdate, while one-shots are started with fixed settings and tracked so
 * that Stop can end them. The source keeps ids rather than voices, with 0 meaning none.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

float SafeVolume(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::Play() {
    auto& mixer = audio::Mixer::Get();
    // Ends the previous voice first, so playing again restarts the clip instead of layering it. A
    // null or empty clip leaves voice_ at 0.
    if (voice_)
        mixer.Stop(voice_);
    paused_ = false;
    voice_ = mixer.Start(clip, {mute ? 0.0f : SafeVolume(volume), pitch, loop, false});
}

void AudioSource::Stop() {
    auto& mixer = audio::Mixer::Get();
    if (voice_)
        mixer.Stop(voice_);
    for (uint64_t shot : oneShots_)
        mixer.Stop(shot);
    oneShots_.clear();
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    Push();
}

void AudioSource::UnPause() {
    paused_ = false;
    Push();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> other, float volumeScale) {
    auto& mixer = audio::Mixer::Get();
    // Forgets shots that have ended, so the list does not grow with each call. One-shots are never
    // paused, so not playing means finished.
    std::erase_if(oneShots_, [&mixer](uint64_t shot) { return !mixer.IsPlaying(shot); });
    // The product is clamped: volume 0.5 with scale 3 gives 1.
    const float v = mute ? 0.0f : SafeVolume(volume * volumeScale);
    if (const uint64_t shot = mixer.Start(std::move(other), {v, pitch, false, false})) {
        oneShots_.push_back(shot);
    }
}

bool AudioSource::isPlaying() const {
    return voice_ && audio::Mixer::Get().IsPlaying(voice_);
}

float AudioSource::time() const {
    return voice_ ? audio::Mixer::Get().Time(voice_) : 0.0f;
}

// Sends all settings together, so mute and pause reach the mixer without changing volume or losing
// the position.
void AudioSource::Push() {
    if (voice_) {
        audio::Mixer::Get().Update(voice_,
                                   {mute ? 0.0f : SafeVolume(volume), pitch, loop, paused_});
    }
}

void AudioSource::Start() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::LateUpdate() {
    Push();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
