// Sounds made from code at start-up, so the game ships no audio files.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::Synth {

inline constexpr int kFrequency = 44100;

// A short sine blip that falls in pitch, for taps and bounces.
std::shared_ptr<AudioClip> Blip(const char* name, float hertz, float seconds);
// A low, damped knock, for landings and hits.
std::shared_ptr<AudioClip> Thud(const char* name, float seconds);
// Bell-like partials that ring out, for rewards.
std::shared_ptr<AudioClip> Chime(const char* name, float hertz, float seconds);
// A noisy crack with bright ringing shards, for breaking glass.
std::shared_ptr<AudioClip> Crack(const char* name, float seconds);

// Makes and registers the stock clips: "blip", "bounce", "thud", "chime", "win", "crack".
void RegisterStockClips();

}  // namespace engine::Synth
