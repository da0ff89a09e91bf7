#pragma once
// An audio player, the shape the game's sound code drives: set a clip and its settings, then
// Play, Stop, Pause. It borrows a voice from its AudioSystem while it sounds; changes to its
// settings reach a sound already playing. Destroying the source stops its sound.
// When the pool steals its voice (see AudioMixer), the source simply reads as not playing.
#include "engine/audio/AudioSystem.h"

namespace tl {

class AudioSource {
public:
    // `system` must outlive the source.
    explicit AudioSource(AudioSystem& system = AudioSystem::Main()) : system_(&system) {}
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    const ClipPtr& Clip() const { return clip_; }
    void SetVolume(float volume);
    float Volume() const { return params_.volume; }
    void SetPitch(float pitch);
    float Pitch() const { return params_.pitch; }
    void SetLoop(bool loop);
    bool Loop() const { return params_.loop; }
    void SetSpatialBlend(float blend);
    float SpatialBlend() const { return params_.spatialBlend; }
    void SetPosition(const Vec3& position);
    const Vec3& Position() const { return params_.position; }
    void SetDistanceRange(float minDistance, float maxDistance);

    // Plays the clip from its beginning, cutting off what this source played before.
    // Without a clip it plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding right now: started, not ended, not stopped, not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip (0 when not playing).
    float Time() const;
    VoiceHandle Voice() const { return voice_; }

private:
    AudioSystem* system_;
    ClipPtr clip_;
    PlayParams params_;
    VoiceHandle voice_;
};

}  // namespace tl
