/*
 * Connects the mixer to SDL. Open starts the audio subsystem, creates the object and only then
 * opens the output, because Callback is handed the object's address. From there SDL's audio thread
 * pulls sound through Callback, and Lock and Unlock let another thread hold it off meanwhile. The
 * destructor undoes the two start-up steps in reverse order.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace tl {

namespace {
constexpr int kBufferFrames = 512;  // ~12 ms at 44.1 kHz: low latency for taps
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer* mixer, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<SdlAudioDevice> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (!mixer) {
        if (error) *error = "no mixer";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio init failed");
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{};
    want.freq = mixer->SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->id_ == 0) {
        // The reason is copied before SDL_QuitSubSystem, which could change SDL's error text. id_
        // is still 0 here, so the destructor won't quit the subsystem a second time.
        std::string reason = std::string("SDL_OpenAudioDevice failed: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (error) *error = reason;
        return nullptr;
    }
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);  // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Lock() { SDL_LockAudioDevice(id_); }
void SdlAudioDevice::Unlock() { SDL_UnlockAudioDevice(id_); }

void SdlAudioDevice::Callback(void* user, unsigned char* stream, int len) {
    // SDL holds the device lock while it calls us, so the mixer is ours for the duration.
    auto* self = static_cast<SdlAudioDevice*>(user);
    // len counts bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
    self->mixer_->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace tl
