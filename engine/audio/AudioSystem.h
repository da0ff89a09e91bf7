#pragma once
// The game's door to sound: a voice mixer and the device it plays on. Every call locks the
// device, so the game may call from its main thread while a sound card's thread mixes.
// A system starts on the silent NullAudioDevice; OpenDevice() moves it to the sound card.
#include <memory>
#include <vector>
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace tl {

class AudioSystem {
public:
    explicit AudioSystem(int voiceCount = AudioMixer::kDefaultVoices);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's system, which AudioSource uses by default (silent until opened); it
    // closes its device when the engine ends.
    static AudioSystem& Main();

    // Opens the sound card through SDL. When that fails (no card, no driver) it logs
    // "Audio device unavailable, sound is off: <reason>" once per engine, stays on the null
    // device and returns false. Sounds already playing carry on either way.
    bool OpenDevice();
    // Back to the null device (closes the sound card).
    void CloseDevice();
    const AudioDevice& Device() const { return *device_; }
    bool IsSilent() const { return device_->IsSilent(); }

    VoiceHandle Play(ClipPtr clip, const PlayParams& params = {});
    void Stop(VoiceHandle h);
    void StopAll();
    bool IsPlaying(VoiceHandle h) const;
    bool IsPaused(VoiceHandle h) const;
    void SetPaused(VoiceHandle h, bool paused);
    void SetVolume(VoiceHandle h, float volume);
    void SetPitch(VoiceHandle h, float pitch);
    void SetLoop(VoiceHandle h, bool loop);
    void SetSpatialBlend(VoiceHandle h, float blend);
    void SetPosition(VoiceHandle h, const Vec3& position);
    float PlaybackTime(VoiceHandle h) const;
    int ActiveVoices() const;
    int VoiceCount() const;

    void SetListener(const Vec3& position, const Vec3& right = math::Right());
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    void SetMuted(bool muted);
    bool Muted() const;

    // Once per frame with the real frame time. On a silent device this is the mixer's clock,
    // so one-shots end on time headless; on a sound card the callback keeps time and this
    // only frees the clips of ended sounds.
    void Update(float dt);
    // Mixes `frames` stereo frames into `out` (2 * frames floats) right now and moves the
    // voices on: offline rendering and tests. Don't use it while a sound card plays.
    void Render(float* out, int frames);
    std::vector<float> Render(int frames);

private:
    class Locked;

    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    double pendingFrames_ = 0.0;
};

}  // namespace tl
