/*
 * Wraps one audio source in a pooled component: a play call copies the clip's settings onto the
 * source, activates the object and starts the sound. Volume and pitch changes made later are
 * scaled by the limits kept from that call. Each update polls the source and, once it is no longer
 * playing, stops it and deactivates the object.
 */
#include "game/feedback/AudioSourceCtrl.h"

#include "engine/scene/GameObject.h"

namespace tl {

AudioSource& AudioSourceCtrl::audioSource() {
    if (!_audioSource) _audioSource = std::make_unique<AudioSource>();
    return *_audioSource;
}

void AudioSourceCtrl::PlaySound(const AudioData& data, float volume, float pitch) { Play(data, volume, pitch, false); }
void AudioSourceCtrl::PlayLooping(const AudioData& data, float volume, float pitch) { Play(data, volume, pitch, true); }

void AudioSourceCtrl::Play(const AudioData& data, float volume, float pitch, bool loop) {
    AudioSource& src = audioSource();
    src.SetClip(data.clip);
    maxVolume = data.volume;
    src.SetVolume(data.volume * volume);
    gameObject()->SetName(data.clipName);
    src.SetSpatialBlend(data.spatialBlend);
    src.SetPosition(node().position());
    // Must be stored before SetPitch, which reads these limits.
    pitchLimits = data.pitchLimits;
    SetPitch(pitch);
    src.SetLoop(loop);
    gameObject()->SetActive(true);
    src.Play();
}

void AudioSourceCtrl::SetVolume(float volume) { audioSource().SetVolume(maxVolume * volume); }

void AudioSourceCtrl::SetPitch(float p) {
    // With limits 0.8 and 1.2, an input of 0.5 gives pitch 1.0; inputs outside 0..1 land on a
    // limit.
    audioSource().SetPitch(pitchLimits.x + math::Clamp01(p) * (pitchLimits.y - pitchLimits.x));
}

void AudioSourceCtrl::StopSound() {
    audioSource().Stop();
    gameObject()->SetActive(false);
}

bool AudioSourceCtrl::IsDonePlaying() { return !audioSource().IsPlaying(); }

void AudioSourceCtrl::Update() {
    if (IsDonePlaying()) StopSound();
}

// A player that is switched off falls silent.
void AudioSourceCtrl::OnDisable() {
    if (_audioSource) _audioSource->Stop();
}

}  // namespace tl
