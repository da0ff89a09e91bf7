#pragma once
// One pooled sound player of the SoundManager. Inactive = free; when its sound has ended it
// stops and deactivates itself, which hands it back to the pool.
#include <memory>
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/feedback/AudioData.h"

namespace tl {

class AudioSourceCtrl : public Component {
public:
    AudioSource& audioSource();

    // `pitch` is normalized 0..1 within the clip's pitch range.
    void PlaySound(const AudioData& data, float volume, float pitch);
    void PlayLooping(const AudioData& data, float volume, float pitch);
    void SetVolume(float volume);            // times the clip data's volume
    void SetPitch(float normalizedPitch);
    void StopSound();
    bool IsDonePlaying();

    Vec2 pitchLimits{1.f, 1.f};
    float maxVolume = 1.f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Play(const AudioData& data, float volume, float pitch, bool loop);

    std::unique_ptr<AudioSource> _audioSource;
};

}  // namespace tl
