#pragma once
// A tiny synthesiser for the game's procedural sounds: oscillators, noise, ADSR envelopes,
// exponential pitch sweeps and additive mixing into a buffer that becomes an AudioClip.
// Everything is deterministic: noise comes from each tone's own seed, never from tl::Random,
// so building sounds does not disturb the seeded game draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"

namespace tl {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One period of `wave` at `phase` in [0, 1); `duty` is the high share of a square wave.
// Noise is not periodic and answers 0 here (Tone draws it from its own generator).
float Oscillator(Wave wave, float phase, float duty = 0.5f);

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The note is held until
// `release` seconds before its end, then fades from wherever the envelope is to 0.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Gain at `t` seconds into a note lasting `duration` seconds (release included).
    float Gain(float t, float duration) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.f;       // seconds into the buffer
    float duration = 0.1f;   // seconds, release included
    float freq = 440.f;      // Hz at the start
    float freqEnd = 0.f;     // Hz at the end (exponential sweep); 0 keeps `freq`
    float volume = 0.5f;
    float duty = 0.5f;       // square waves
    float pan = 0.f;         // -1 left .. 1 right, stereo buffers only
    float vibratoHz = 0.f;
    float vibratoDepth = 0.f;  // semitones
    float noiseTone = 1.f;   // noise brightness: 1 white .. near 0 dark (one-pole low-pass)
    uint32_t seed = 1;       // noise generator seed
    Envelope env;
};

class SynthBuffer {
public:
    SynthBuffer(float seconds, int channels = 1, int sampleRate = AudioClip::kDefaultSampleRate);

    // Adds the tone. Samples past the end are dropped, or with `wrap` folded onto the start,
    // which makes a seamless loop out of a pattern whose notes ring over the bar line.
    void Add(const Tone& tone, bool wrap = false);
    // Scales so that the loudest sample is `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    // Short linear fades at both ends so a one-shot starts and stops without a click.
    void Declick(float seconds = 0.002f);

    int FrameCount() const { return frames_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    int channels_;
    int sampleRate_;
    int frames_;
    std::vector<float> samples_;
};

}  // namespace tl
