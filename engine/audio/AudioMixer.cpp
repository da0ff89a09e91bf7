/*
 * Runs a fixed array of voices and sums the active ones into stereo blocks. Play fills a slot and
 * answers with its index and generation; later calls for that sound go through Find, which turns a
 * stale handle into null, so they do nothing. Mix and Advance both move cursors with Step and
 * Move, so a sound ends by the same rule whether heard or not. Ending or stopping only clears a
 * flag: the clip stays held until ReleaseEnded or until Play reuses the slot.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"

namespace tl {

namespace {

// NaN and infinities fall back instead of poisoning the mix.
float Sane(float v, float lo, float hi, float fallback) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

PlayParams Sanitised(PlayParams p) {
    p.volume = Sane(p.volume, 0.f, 1.f, 1.f);
    p.pitch = Sane(p.pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch, 1.f);
    p.spatialBlend = Sane(p.spatialBlend, 0.f, 1.f, 0.f);
    p.minDistance = Sane(p.minDistance, 0.f, 1e6f, 1.f);
    // Needs minDistance cleaned first: it is the lower bound here, and std::clamp requires lo <=
    // hi. A range of min 10, max 5 becomes 10 to 10, full level inside 10 and silence from there.
    p.maxDistance = Sane(p.maxDistance, p.minDistance, 1e6f, p.minDistance);
    return p;
}

}  // namespace

AudioMixer::AudioMixer(int voiceCount, int sampleRate)
    : voices_(static_cast<size_t>(std::max(1, voiceCount))),
      sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate) {}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) {
    // A default handle carries kNone as its index and fails this test, so callers needn't check
    // Valid first.
    if (h.voice >= voices_.size()) return nullptr;
    Voice& v = voices_[h.voice];
    return v.active && v.generation == h.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) const {
    return const_cast<AudioMixer*>(this)->Find(h);
}

VoiceHandle AudioMixer::Play(ClipPtr clip, const PlayParams& params) {
    if (!clip || clip->FrameCount() == 0) return {};
    Voice* slot = nullptr;
    for (Voice& v : voices_) {
        if (!v.active) {
            slot = &v;
            break;
        }
    }
    if (!slot) {
        for (Voice& v : voices_) {
            if (!v.params.loop && (!slot || v.startOrder < slot->startOrder)) slot = &v;
        }
    }
    if (!slot) {
        if (!warnedFull_) {
            Log::Warning("Every audio voice holds a looping sound; dropped " + clip->Name());
            warnedFull_ = true;
        }
        return {};
    }
    slot->clip = std::move(clip);
    slot->params = Sanitised(params);
    slot->cursor = 0.0;
    slot->startOrder = nextOrder_++;
    // Cuts off handles to the slot's earlier sound: with slot 3 going from generation 4 to 5, a
    // held {3, 4} no longer passes Find. It must happen before the handle below is built.
    slot->generation++;
    slot->active = true;
    slot->paused = false;
    return {static_cast<uint32_t>(slot - voices_.data()), slot->generation};
}

void AudioMixer::Stop(VoiceHandle h) {
    if (Voice* v = Find(h)) v->active = false;
}

void AudioMixer::StopAll() {
    for (Voice& v : voices_) v.active = false;
}

bool AudioMixer::IsPlaying(VoiceHandle h) const { return Find(h) != nullptr; }

bool AudioMixer::IsPaused(VoiceHandle h) const {
    const Voice* v = Find(h);
    return v && v->paused;
}

void AudioMixer::SetPaused(VoiceHandle h, bool paused) {
    if (Voice* v = Find(h)) v->paused = paused;
}

void AudioMixer::SetVolume(VoiceHandle h, float volume) {
    // A non-finite value keeps the present volume, where Play would fall back to the default.
    if (Voice* v = Find(h)) v->params.volume = Sane(volume, 0.f, 1.f, v->params.volume);
}

void AudioMixer::SetPitch(VoiceHandle h, float pitch) {
    if (Voice* v = Find(h)) v->params.pitch = Sane(pitch, kMinPitch, kMaxPitch, v->params.pitch);
}

void AudioMixer::SetLoop(VoiceHandle h, bool loop) {
    if (Voice* v = Find(h)) v->params.loop = loop;
}

void AudioMixer::SetSpatialBlend(VoiceHandle h, float blend) {
    if (Voice* v = Find(h)) v->params.spatialBlend = Sane(blend, 0.f, 1.f, v->params.spatialBlend);
}

void AudioMixer::SetPosition(VoiceHandle h, const Vec3& position) {
    if (Voice* v = Find(h)) v->params.position = position;
}

float AudioMixer::PlaybackTime(VoiceHandle h) const {
    const Voice* v = Find(h);
    // The cursor counts clip frames, so the clip's own rate gives seconds whatever the pitch:
    // frame 22050 of a 44100 Hz clip is 0.5. Find returns active voices only, and those hold a
    // clip.
    return v ? static_cast<float>(v->cursor / v->clip->SampleRate()) : 0.f;
}

int AudioMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::SetListener(const Vec3& position, const Vec3& right) {
    listenerPos_ = position;
    const float len = glm::length(right);
    // Gains relies on unit length here, so that its dot product is a pan in [-1, 1].
    listenerRight_ = std::isfinite(len) && len > 0.f ? right / len : Vec3(1.f, 0.f, 0.f);
}

void AudioMixer::SetMasterVolume(float volume) { masterVolume_ = Sane(volume, 0.f, 1.f, masterVolume_); }

void AudioMixer::Gains(const PlayParams& p, float& left, float& right) const {
    left = right = p.volume;
    if (p.spatialBlend <= 0.f) return;
    const Vec3 offset = p.position - listenerPos_;
    const float d = glm::length(offset);
    // Inverse-distance rolloff past minDistance, faded to silence at maxDistance so sounds
    // leave earshot without a jump.
    float atten = 1.f;
    if (d >= p.maxDistance) {
        atten = 0.f;
    } else if (d > p.minDistance) {
        // With a range of 1 to 50 and d = 10 this is 0.1 * (1 - 9/49), about 0.08. Reaching this
        // branch implies maxDistance > minDistance, so the divisor isn't zero.
        atten = p.minDistance / d * (1.f - (d - p.minDistance) / (p.maxDistance - p.minDistance));
    }
    // Balance: centred sounds keep full level on both sides; hard right silences the left.
    const float pan = d > 1e-6f ? std::clamp(glm::dot(offset / d, listenerRight_), -1.f, 1.f) : 0.f;
    // A pan of 0.5 gives the left side 0.5 and leaves the right at 1.
    const float l3 = atten * std::min(1.f, 1.f - pan);
    const float r3 = atten * std::min(1.f, 1.f + pan);
    left = p.volume * ((1.f - p.spatialBlend) + p.spatialBlend * l3);
    right = p.volume * ((1.f - p.spatialBlend) + p.spatialBlend * r3);
}

// Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz mixer steps by 1.
double AudioMixer::Step(const Voice& v) const {
    return static_cast<double>(v.params.pitch) * v.clip->SampleRate() / sampleRate_;
}

bool AudioMixer::Move(Voice& v, double frames) const {
    v.cursor += frames;
    const double n = v.clip->FrameCount();
    if (v.cursor < n) return true;
    if (!v.params.loop) return false;
    // fmod, since one step may span several passes: 900 + 2500 in a 1000-frame clip lands on 400.
    v.cursor = std::fmod(v.cursor, n);
    return true;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.f);
    for (Voice& v : voices_) {
        if (!v.active || v.paused) continue;
        const AudioClip& clip = *v.clip;
        const int n = clip.FrameCount();
        const double step = Step(v);
        float gl, gr;
        Gains(v.params, gl, gr);
        for (int i = 0; i < frames; ++i) {
            // Linear interpolation; past the end a one-shot reads silence, a loop its start.
            const int i0 = static_cast<int>(v.cursor);
            const float frac = static_cast<float>(v.cursor - i0);
            int i1 = i0 + 1;
            // Decide this before i1 wraps, or the last frame of a one-shot would blend into its
            // first.
            const bool haveNext = i1 < n || v.params.loop;
            if (i1 >= n) i1 = 0;
            for (int c = 0; c < 2; ++c) {
                const float a = clip.At(i0, c);
                const float b = haveNext ? clip.At(i1, c) : 0.f;
                out[2 * i + c] += (a + (b - a) * frac) * (c == 0 ? gl : gr);
            }
            if (!Move(v, step)) {
                v.active = false;
                break;
            }
        }
    }
    const float master = muted_ ? 0.f : masterVolume_;
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * master, -1.f, 1.f);
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.active && !v.paused && !Move(v, Step(v) * frames)) v.active = false;
    }
}

void AudioMixer::ReleaseEnded() {
    for (Voice& v : voices_)
        if (!v.active) v.clip.reset();
}

}  // namespace tl
