// Mono sound samples in memory (-1..1 floats). Clips are shared: a source holds a
// std::shared_ptr, so a clip lives while anything plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string clipName, std::vector<float> samples, int frequency);

    int frequency() const { return frequency_; }  // samples a second
    int samples() const { return int(samples_.size()); }
    float length() const { return frequency_ > 0 ? float(samples_.size()) / float(frequency_) : 0; }
    const std::vector<float>& data() const { return samples_; }

    // The clips made at start-up, by name ("blip", "thud", "chime", "crack", ...).
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(std::string_view name);

private:
    std::vector<float> samples_;
    int frequency_;
};

}  // namespace engine
