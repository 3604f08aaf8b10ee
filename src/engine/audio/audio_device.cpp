/*
 * Connects the mixer to the default sound device through SDL. Once opened, SDL calls back for
 * samples and the mixer fills the buffer, using the channel count and rate kept here. Open and
 * Close also tell the mixer whether a device is driving it.
 */
#include "engine/audio/audio_device.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#ifdef SPINDROP_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::audio {
namespace {

#ifdef SPINDROP_HAVE_ALSA
// ALSA writes its own diagnostics to standard error while SDL probes for a device; the
// outcome is ours to report, once.
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}
#endif

void SilenceSoundLibrary() {
#ifdef SPINDROP_HAVE_ALSA
    snd_lib_error_set_handler(IgnoreSoundLibraryError);
#endif
}

// Zero means no open device; SDL never returns it for a successful open.
SDL_AudioDeviceID g_device = 0;
int g_channels = 2;
int g_rate = 44100;

void Callback(void*, Uint8* stream, int bytes) {
    // Bytes to frames: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    const int frames = bytes / int(sizeof(float)) / g_channels;
    Mixer::Get().Mix(reinterpret_cast<float*>(stream), frames, g_channels, g_rate);
}

}  // namespace

bool AudioDevice::Open() {
    if (g_device)
        return true;
    SilenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioSpec have{};
    // The last 0 allows no format changes, so SDL converts for the hardware and the callback can
    // rely on floats.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        Log::Warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused, so these are set before the first callback can run.
    g_channels = have.channels;
    g_rate = have.freq;
    Mixer::Get().SetDeviceOpen(true);
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void AudioDevice::Close() {
    if (!g_device)
        return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    Mixer::Get().SetDeviceOpen(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() {
    return g_device != 0;
}

}  // namespace engine::audio
