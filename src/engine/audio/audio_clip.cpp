/*
 * Holds the clip type and a process-wide table of clips by name, guarded by one mutex. Find hands
 * out shared ownership, so replacing a name leaves existing holders with their old clip.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Library {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

// Built on first use, so registration does not depend on the order in which globals are
// initialised.
Library& Clips() {
    static Library library;
    return library;
}

}  // namespace

// At least 1, since playback position is divided by the frequency.
AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int frequency)
    : Object(std::move(clipName)),
      samples_(std::move(samples)),
      frequency_(std::max(frequency, 1)) {}

void AudioClip::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip)
        return;
    std::lock_guard lock(Clips().mutex);
    Clips().clips[clip->name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) {
    std::lock_guard lock(Clips().mutex);
    auto it = Clips().clips.find(name);
    return it == Clips().clips.end() ? nullptr : it->second;
}

}  // namespace engine
