// The sound card through SDL. Opening may fail (no card, a headless machine): the
// mixer then runs as the null device, and nothing else notices.
#pragma once

namespace engine::audio {

class AudioDevice {
public:
    // True when a device plays the mixer from now on; false (logged once) otherwise.
    static bool Open();
    static void Close();
    static bool isOpen();
};

}  // namespace engine::audio
