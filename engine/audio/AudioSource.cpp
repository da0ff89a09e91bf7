/*
 * Keeps a clip, its settings and the handle of the voice it last started, and passes requests on
 * to the system. The settings are stored here, so they outlast any one voice: Play hands the whole
 * set over each time. Once a sound has ended, its handle is stale and the queries answer false or
 * 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace tl {

// The local copies mirror the mixer's clamping so the getters answer what is heard.
void AudioSource::SetVolume(float volume) {
    // A non-finite volume leaves the stored one, which is then sent again.
    if (std::isfinite(volume)) params_.volume = std::clamp(volume, 0.f, 1.f);
    system_->SetVolume(voice_, params_.volume);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isfinite(pitch)) params_.pitch = std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
    system_->SetPitch(voice_, params_.pitch);
}

void AudioSource::SetLoop(bool loop) {
    params_.loop = loop;
    system_->SetLoop(voice_, loop);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (std::isfinite(blend)) params_.spatialBlend = std::clamp(blend, 0.f, 1.f);
    system_->SetSpatialBlend(voice_, params_.spatialBlend);
}

void AudioSource::SetPosition(const Vec3& position) {
    params_.position = position;
    system_->SetPosition(voice_, position);
}

void AudioSource::SetDistanceRange(float minDistance, float maxDistance) {
    params_.minDistance = minDistance;
    params_.maxDistance = maxDistance;
}

void AudioSource::Play() {
    Stop();
    if (clip_) voice_ = system_->Play(clip_, params_);
}

void AudioSource::Stop() {
    // Valid only means a voice was once given; the sound may have ended since, and the mixer then
    // ignores the Stop.
    if (!voice_.Valid()) return;
    system_->Stop(voice_);
    voice_ = {};
}

void AudioSource::Pause() { system_->SetPaused(voice_, true); }
void AudioSource::UnPause() { system_->SetPaused(voice_, false); }
bool AudioSource::IsPlaying() const { return system_->IsPlaying(voice_) && !system_->IsPaused(voice_); }
bool AudioSource::IsPaused() const { return system_->IsPaused(voice_); }
float AudioSource::Time() const { return system_->PlaybackTime(voice_); }

}  // namespace tl
