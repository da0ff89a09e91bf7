#pragma once
// Mixes a fixed pool of voices into interleaved stereo float. Not thread-safe by itself:
// AudioSystem serialises every call against the device's callback.
//
// Voice rule: Play takes the lowest free voice; with none free it steals the voice that
// started longest ago among the non-looping ones (paused or not). When every voice holds a
// looping sound, the new sound is dropped and Play returns an invalid handle.
#include <cstdint>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace tl {

// Refers to one playing sound. A handle goes stale (IsPlaying false, setters ignored) once its
// sound ends, is stopped or its voice is stolen; a later sound in the same voice never answers
// to an old handle.
struct VoiceHandle {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t voice = kNone;
    uint32_t generation = 0;
    bool Valid() const { return voice != kNone; }
    bool operator==(const VoiceHandle&) const = default;
};

struct PlayParams {
    float volume = 1.f;        // [0, 1]
    float pitch = 1.f;         // playback rate, [kMinPitch, kMaxPitch]; 2 = an octave up, half as long
    bool loop = false;
    float spatialBlend = 0.f;  // 0 = 2D (no panning, no distance), 1 = fully 3D
    Vec3 position{0.f};        // world position, for the 3D share
    float minDistance = 1.f;   // full volume up to here
    float maxDistance = 50.f;  // silent from here on
};

class AudioMixer {
public:
    static constexpr int kDefaultVoices = 16;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.f;

    explicit AudioMixer(int voiceCount = kDefaultVoices, int sampleRate = AudioClip::kDefaultSampleRate);

    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    int SampleRate() const { return sampleRate_; }

    // Starts `clip` from its beginning. A null or empty clip plays nothing (invalid handle).
    VoiceHandle Play(ClipPtr clip, const PlayParams& params);
    void Stop(VoiceHandle h);
    void StopAll();
    // Playing = started, not yet ended or stopped; a paused sound still counts.
    bool IsPlaying(VoiceHandle h) const;
    bool IsPaused(VoiceHandle h) const;
    void SetPaused(VoiceHandle h, bool paused);
    void SetVolume(VoiceHandle h, float volume);
    void SetPitch(VoiceHandle h, float pitch);
    void SetLoop(VoiceHandle h, bool loop);
    void SetSpatialBlend(VoiceHandle h, float blend);
    void SetPosition(VoiceHandle h, const Vec3& position);
    // Seconds of the clip already played (0 for a stale handle).
    float PlaybackTime(VoiceHandle h) const;
    int ActiveVoices() const;

    // The ear: its position and the direction it calls right (for panning).
    void SetListener(const Vec3& position, const Vec3& right = math::Right());
    void SetMasterVolume(float volume);  // [0, 1]
    float MasterVolume() const { return masterVolume_; }
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

    // Writes `frames` stereo frames (2 * frames floats) and moves every voice on. The sum is
    // scaled by the master volume (0 when muted) and clamped to [-1, 1].
    void Mix(float* out, int frames);
    // Moves every voice on by `frames` without producing sound (a silent device's clock).
    void Advance(int frames);
    // Drops the clips of ended voices. Call from the owning thread; Mix never frees memory.
    void ReleaseEnded();

    // Left and right gains of a voice at `params` for the current listener (exposed for tests
    // and for debugging overlays).
    void Gains(const PlayParams& params, float& left, float& right) const;

private:
    struct Voice {
        ClipPtr clip;
        PlayParams params;
        double cursor = 0.0;  // frames into the clip
        uint64_t startOrder = 0;
        uint32_t generation = 0;
        bool active = false;
        bool paused = false;
    };

    Voice* Find(VoiceHandle h);
    const Voice* Find(VoiceHandle h) const;
    double Step(const Voice& v) const;
    // Moves the cursor on by `frames` frames; false once a one-shot has run out.
    bool Move(Voice& v, double frames) const;

    std::vector<Voice> voices_;
    int sampleRate_;
    uint64_t nextOrder_ = 1;
    Vec3 listenerPos_{0.f};
    Vec3 listenerRight_{1.f, 0.f, 0.f};
    float masterVolume_ = 1.f;
    bool muted_ = false;
    bool warnedFull_ = false;
};

}  // namespace tl
