#pragma once
// The sound card through SDL2: a callback on SDL's audio thread mixes the voices.
#include <memory>
#include <string>
#include "engine/audio/AudioDevice.h"

namespace tl {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output as 44.1 kHz float stereo (SDL converts if the card differs)
    // and starts it. Returns null, with SDL's reason in `error`, when there is no usable device.
    // `mixer` must outlive the device.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer* mixer, std::string* error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* Name() const override { return "sdl"; }
    bool IsSilent() const override { return false; }
    void Lock() override;
    void Unlock() override;

private:
    SdlAudioDevice(AudioMixer* mixer) : mixer_(mixer) {}
    static void Callback(void* user, unsigned char* stream, int len);

    AudioMixer* mixer_;
    unsigned int id_ = 0;  // SDL_AudioDeviceID
};

}  // namespace tl
