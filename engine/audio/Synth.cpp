/*
 * Renders tones into a float buffer: Add walks a Tone sample by sample, takes a wave or filtered
 * noise, scales it by volume and envelope and sums it into samples_. Nothing limits that sum until
 * Normalize scales it, so call that after the last Add, then Declick for one-shots, and ToClip at
 * the end. The constructor fixes the buffer's length, rate and channel count.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace tl {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// xorshift32: cheap, deterministic, good enough for hiss and rattles.
struct NoiseGen {
    uint32_t state;
    // Xorshift never leaves a state of 0, so a zero seed would give a constant -1; it is swapped
    // for a nonzero one.
    explicit NoiseGen(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483647.5f - 1.f;  // [-1, 1]
    }
};

}  // namespace

float Oscillator(Wave wave, float phase, float duty) {
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.f : -1.f;
        case Wave::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
        case Wave::Saw: return 2.f * phase - 1.f;
        case Wave::Noise: return 0.f;
    }
    return 0.f;
}

float NoteFrequency(float midiNote) { return 440.f * std::pow(2.f, (midiNote - 69.f) / 12.f); }

// With the defaults and a 0.1 s note, release begins at 0.05 s, where the decay has reached 1 -
// 0.3 * 0.9 = 0.73; at 0.075 s half of the release is left, giving 0.365.
float Envelope::Gain(float t, float duration) const {
    if (t < 0.f || t >= duration) return 0.f;
    auto held = [&](float u) {
        if (u < attack) return attack > 0.f ? u / attack : 1.f;
        u -= attack;
        if (u < decay) return 1.f + (sustain - 1.f) * (u / decay);
        return sustain;
    };
    const float noteOff = std::max(0.f, duration - release);
    if (t < noteOff) return held(t);
    const float level = held(noteOff);
    return release > 0.f ? level * (1.f - (t - noteOff) / release) : 0.f;
}

// The initialisers build on each other, so the members must stay declared in this order: frames_
// needs sampleRate_, and samples_ needs frames_ and channels_.
SynthBuffer::SynthBuffer(float seconds, int channels, int sampleRate)
    : channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate),
      frames_(std::max(0, static_cast<int>(std::lround(std::max(0.f, seconds) * sampleRate_)))),
      samples_(static_cast<size_t>(frames_) * channels_, 0.f) {}

void SynthBuffer::Add(const Tone& tone, bool wrap) {
    if (frames_ == 0 || tone.duration <= 0.f) return;
    const float rate = static_cast<float>(sampleRate_);
    const int first = static_cast<int>(std::lround(tone.start * rate));
    const int count = static_cast<int>(std::lround(tone.duration * rate));
    const float f0 = std::max(1.f, tone.freq);
    const float f1 = tone.freqEnd > 0.f ? tone.freqEnd : f0;
    const float sweep = std::log(f1 / f0);
    // Balance law that keeps a centred tone at full level on both sides.
    const float gainL = channels_ == 2 ? std::min(1.f, 1.f - tone.pan) : 1.f;
    const float gainR = std::min(1.f, 1.f + tone.pan);
    const float lowPass = std::clamp(tone.noiseTone, 0.001f, 1.f);
    NoiseGen noise(tone.seed);
    float noiseLevel = 0.f;
    double phase = 0.0;
    // The sweep as a per-sample ratio, and vibrato worked out every kControl samples: the
    // whole sound set builds in a few milliseconds.
    constexpr int kControl = 16;
    // Multiplying by this each sample gives equal pitch steps: a sweep from 440 to 880 Hz passes
    // about 622 Hz halfway, not 660.
    const double sweepStep = std::exp(static_cast<double>(sweep) / (static_cast<double>(tone.duration) * rate));
    double f = f0;
    float vibrato = 1.f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float s;
        if (tone.wave == Wave::Noise) {
            noiseLevel += lowPass * (noise.Next() - noiseLevel);
            s = noiseLevel;
        } else {
            s = Oscillator(tone.wave, static_cast<float>(phase), tone.duty);
            if (tone.vibratoDepth != 0.f && i % kControl == 0)
                vibrato = std::exp2(tone.vibratoDepth / 12.f * std::sin(kTwoPi * tone.vibratoHz * t));
            phase += f * vibrato / rate;
            // Kept in [0, 1) so that the cast to float doesn't lose precision on long tones.
            phase -= std::floor(phase);
            f *= sweepStep;
        }
        s *= tone.volume * tone.env.Gain(t, tone.duration);
        int frame = first + i;
        // A tone that starts before the buffer still runs its phase, noise and envelope, so it
        // comes in part-way through; wrap does not fold these samples onto the end.
        if (frame < 0) continue;
        if (frame >= frames_) {
            if (!wrap) break;
            frame %= frames_;
        }
        float* out = &samples_[static_cast<size_t>(frame) * channels_];
        if (channels_ == 1) {
            out[0] += s;
        } else {
            out[0] += s * gainL;
            out[1] += s * gainR;
        }
    }
}

void SynthBuffer::Normalize(float peak) {
    float loudest = 0.f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.f) return;
    const float k = peak / loudest;
    for (float& s : samples_) s *= k;
}

void SynthBuffer::Declick(float seconds) {
    // Half the buffer at most, so the fades never overlap; 0.002 s at 44.1 kHz is 88 frames. With
    // n at 0 the loop is skipped and nothing divides by it.
    const int n = std::min(frames_ / 2, static_cast<int>(std::lround(seconds * sampleRate_)));
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        for (int c = 0; c < channels_; ++c) {
            samples_[static_cast<size_t>(i) * channels_ + c] *= g;
            samples_[static_cast<size_t>(frames_ - 1 - i) * channels_ + c] *= g;
        }
    }
}

std::shared_ptr<AudioClip> SynthBuffer::ToClip(std::string name) const {
    return AudioClip::Create(std::move(name), channels_, sampleRate_, samples_);
}

}  // namespace tl
