/*
 * Puts a lock around the mixer and decides what drives its clock. Calls that read or change voices
 * go through Locked, which holds the device's lock until the mixer call is done. On a silent
 * device Update moves the voices by the frame time; on a sound card the device's callback does
 * that and Update only releases ended clips. OpenDevice and CloseDevice swap the device while
 * mixer_ stays, so voices and handles survive the change.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace tl {

// Holds the device lock for a scope and hands out the mixer.
class AudioSystem::Locked {
public:
    // As a temporary in Locked(*this)->F() this lives to the end of the full expression, so the
    // result is read before the unlock. The cast lets const queries take the lock too.
    explicit Locked(const AudioSystem& s) : s_(const_cast<AudioSystem&>(s)) { s_.device_->Lock(); }
    ~Locked() { s_.device_->Unlock(); }
    AudioMixer* operator->() { return &s_.mixer_; }

private:
    AudioSystem& s_;
};

namespace {
struct ToldUnavailable {
    bool told = false;
};
}  // namespace

AudioSystem::AudioSystem(int voiceCount) : mixer_(voiceCount), device_(std::make_unique<NullAudioDevice>()) {}

// The SDL device was given mixer_'s address, so it has to be gone before the mixer is.
AudioSystem::~AudioSystem() { device_.reset(); }

AudioSystem& AudioSystem::Main() { return EngineContext::Current().Get<AudioSystem>(); }

bool AudioSystem::OpenDevice() {
    if (!device_->IsSilent()) return true;
    std::string error;
    auto sdl = SdlAudioDevice::Open(&mixer_, &error);
    if (!sdl) {
        if (bool& told = EngineContext::Current().Get<ToldUnavailable>().told; !told) {
            told = true;
            Log::Warning("Audio device unavailable, sound is off: " + error);
        }
        return false;
    }
    // The callback is already running: swap under its lock so no block is mixed half-way.
    sdl->Lock();
    // Locked wouldn't do for this swap: it would lock the old device and then unlock the new one
    // through device_.
    device_ = std::move(sdl);
    pendingFrames_ = 0.0;
    device_->Unlock();
    return true;
}

void AudioSystem::CloseDevice() {
    if (device_->IsSilent()) return;
    device_ = std::make_unique<NullAudioDevice>();  // closing stops the callback first
}

VoiceHandle AudioSystem::Play(ClipPtr clip, const PlayParams& params) {
    return Locked(*this)->Play(std::move(clip), params);
}
void AudioSystem::Stop(VoiceHandle h) { Locked(*this)->Stop(h); }
void AudioSystem::StopAll() { Locked(*this)->StopAll(); }
bool AudioSystem::IsPlaying(VoiceHandle h) const { return Locked(*this)->IsPlaying(h); }
bool AudioSystem::IsPaused(VoiceHandle h) const { return Locked(*this)->IsPaused(h); }
void AudioSystem::SetPaused(VoiceHandle h, bool paused) { Locked(*this)->SetPaused(h, paused); }
void AudioSystem::SetVolume(VoiceHandle h, float volume) { Locked(*this)->SetVolume(h, volume); }
void AudioSystem::SetPitch(VoiceHandle h, float pitch) { Locked(*this)->SetPitch(h, pitch); }
void AudioSystem::SetLoop(VoiceHandle h, bool loop) { Locked(*this)->SetLoop(h, loop); }
void AudioSystem::SetSpatialBlend(VoiceHandle h, float blend) { Locked(*this)->SetSpatialBlend(h, blend); }
void AudioSystem::SetPosition(VoiceHandle h, const Vec3& position) { Locked(*this)->SetPosition(h, position); }
float AudioSystem::PlaybackTime(VoiceHandle h) const { return Locked(*this)->PlaybackTime(h); }
int AudioSystem::ActiveVoices() const { return Locked(*this)->ActiveVoices(); }
// Needs no lock: voices_ gets its size in the mixer's constructor and keeps it.
int AudioSystem::VoiceCount() const { return mixer_.VoiceCount(); }
void AudioSystem::SetListener(const Vec3& position, const Vec3& right) { Locked(*this)->SetListener(position, right); }
void AudioSystem::SetMasterVolume(float volume) { Locked(*this)->SetMasterVolume(volume); }
float AudioSystem::MasterVolume() const { return Locked(*this)->MasterVolume(); }
void AudioSystem::SetMuted(bool muted) { Locked(*this)->SetMuted(muted); }
bool AudioSystem::Muted() const { return Locked(*this)->Muted(); }

void AudioSystem::Update(float dt) {
    Locked mixer(*this);
    // A NaN or infinite dt must not get into pendingFrames_, where it would stay.
    if (device_->IsSilent() && std::isfinite(dt) && dt > 0.f) {
        // Whole frames only; the remainder carries so the clock never drifts.
        pendingFrames_ += static_cast<double>(dt) * mixer_.SampleRate();
        // A dt of 0.125 at 44100 Hz is 5512.5 frames: 5512 now, and the 0.5 kept makes it 5513
        // next time.
        const double whole = std::floor(pendingFrames_);
        pendingFrames_ -= whole;
        // A stall of minutes is as good as a minute: every one-shot is over by then.
        const double cap = 60.0 * mixer_.SampleRate();
        // The cap is applied before the cast, as a double beyond int's range can't be converted.
        mixer->Advance(static_cast<int>(std::min(whole, cap)));
    }
    mixer->ReleaseEnded();
}

void AudioSystem::Render(float* out, int frames) { Locked(*this)->Mix(out, frames); }

std::vector<float> AudioSystem::Render(int frames) {
    std::vector<float> out(2 * static_cast<size_t>(std::max(0, frames)));
    Render(out.data(), frames);
    return out;
}

}  // namespace tl
