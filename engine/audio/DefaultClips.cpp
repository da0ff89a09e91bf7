/*
 * Builds the stock sounds in code by layering synthesised notes. Each builder makes a buffer of a
 * set length in seconds, adds layers with their own start and duration, and passes it to Finish,
 * which sets the level and turns it into a named clip; Music does its own finishing because it
 * loops. The kEntries table pairs names with builders, and the public functions walk it. Clips
 * aren't kept here, so each request synthesises anew.
 */
#include "engine/audio/DefaultClips.h"

#include <array>
#include <cmath>
#include "engine/audio/Synth.h"

namespace tl {

namespace {

constexpr float kOneShotPeak = 0.8f;
constexpr float kMusicPeak = 0.6f;

// Passes its four numbers on in Envelope's own field order, so reordering that struct's fields
// would silently change every sound here.
Envelope Env(float a, float d, float s, float r) { return Envelope{a, d, s, r}; }

ClipPtr Finish(SynthBuffer& b, std::string name, float peak = kOneShotPeak) {
    b.Normalize(peak);
    b.Declick();
    return b.ToClip(std::move(name));
}

ClipPtr PopupOpen() {
    SynthBuffer b(0.25f);
    b.Add({.wave = Wave::Triangle, .duration = 0.18f, .freq = 330.f, .freqEnd = 880.f, .volume = 0.6f,
           .env = Env(0.01f, 0.08f, 0.6f, 0.06f)});
    b.Add({.wave = Wave::Noise, .duration = 0.12f, .volume = 0.15f, .noiseTone = 0.15f, .seed = 11,
           .env = Env(0.04f, 0.04f, 0.4f, 0.04f)});
    // A high ping that comes in during the sweep and runs to the buffer's end: 0.11 + 0.14 = 0.25.
    b.Add({.wave = Wave::Sine, .start = 0.11f, .duration = 0.14f, .freq = 1320.f, .volume = 0.35f,
           .env = Env(0.003f, 0.05f, 0.3f, 0.08f)});
    return Finish(b, "PopupOpen");
}

// The opening sound turned round: the sweep falls from 880 to 300 instead of rising from 330 to
// 880, and there is no ping.
ClipPtr PopupClose() {
    SynthBuffer b(0.22f);
    b.Add({.wave = Wave::Triangle, .duration = 0.2f, .freq = 880.f, .freqEnd = 300.f, .volume = 0.6f,
           .env = Env(0.005f, 0.08f, 0.5f, 0.08f)});
    b.Add({.wave = Wave::Noise, .duration = 0.1f, .volume = 0.12f, .noiseTone = 0.12f, .seed = 12,
           .env = Env(0.01f, 0.04f, 0.3f, 0.05f)});
    return Finish(b, "PopupClose");
}

ClipPtr ButtonClick() {
    SynthBuffer b(0.06f);
    b.Add({.wave = Wave::Square, .duration = 0.035f, .freq = 1800.f, .freqEnd = 1200.f, .volume = 0.3f,
           .duty = 0.3f, .env = Env(0.001f, 0.01f, 0.4f, 0.02f)});
    b.Add({.wave = Wave::Noise, .duration = 0.015f, .volume = 0.3f, .noiseTone = 0.6f, .seed = 13,
           .env = Env(0.0005f, 0.005f, 0.3f, 0.008f)});
    return Finish(b, "ButtonClick");
}

ClipPtr DiceRoll() {
    // Rattles that come further apart and softer as the dice lose speed.
    SynthBuffer b(0.9f);
    float t = 0.f;
    float gap = 0.035f;
    // With the gap growing by 13% each time this makes 12 rattles, the last at about 0.76 s.
    // Stopping at 0.82 keeps a 0.025 s rattle inside the buffer and the level above zero.
    for (uint32_t i = 0; t < 0.82f; ++i) {
        const float level = 0.6f * (1.f - t / 0.9f);
        // The tone cycles through 3 values and the click below through 4 pitches, so no two of the
        // 12 rattles share the same pair; each also has its own seed.
        b.Add({.wave = Wave::Noise, .start = t, .duration = 0.025f, .volume = level,
               .noiseTone = 0.35f + 0.1f * static_cast<float>(i % 3), .seed = 100 + i,
               .env = Env(0.0008f, 0.008f, 0.2f, 0.012f)});
        b.Add({.wave = Wave::Square, .start = t, .duration = 0.012f,
               .freq = 900.f + 170.f * static_cast<float>(i % 4), .volume = level * 0.25f,
               .env = Env(0.0005f, 0.004f, 0.3f, 0.006f)});
        t += gap;
        gap *= 1.13f;
    }
    return Finish(b, "DiceRoll");
}

ClipPtr DiceHit() {
    SynthBuffer b(0.12f);
    b.Add({.wave = Wave::Sine, .duration = 0.11f, .freq = 190.f, .freqEnd = 70.f, .volume = 0.8f,
           .env = Env(0.001f, 0.04f, 0.4f, 0.05f)});
    b.Add({.wave = Wave::Noise, .duration = 0.04f, .volume = 0.4f, .noiseTone = 0.25f, .seed = 14,
           .env = Env(0.0005f, 0.01f, 0.3f, 0.02f)});
    return Finish(b, "DiceHit");
}

ClipPtr Hop() {
    SynthBuffer b(0.18f);
    b.Add({.wave = Wave::Sine, .duration = 0.16f, .freq = 280.f, .freqEnd = 720.f, .volume = 0.7f,
           .env = Env(0.004f, 0.06f, 0.5f, 0.07f)});
    // Starts an octave above the main sweep (560 against 280) and stops halfway through it, so it
    // colours only the take-off.
    b.Add({.wave = Wave::Square, .duration = 0.08f, .freq = 560.f, .freqEnd = 1100.f, .volume = 0.12f,
           .duty = 0.25f, .env = Env(0.002f, 0.03f, 0.4f, 0.03f)});
    return Finish(b, "Hop");
}

ClipPtr Coin() {
    SynthBuffer b(0.35f);
    const float lo = NoteFrequency(84.f), hi = NoteFrequency(91.f);  // C6, G6
    b.Add({.wave = Wave::Sine, .duration = 0.07f, .freq = lo, .volume = 0.5f, .env = Env(0.001f, 0.03f, 0.6f, 0.02f)});
    b.Add({.wave = Wave::Triangle, .duration = 0.07f, .freq = lo * 2.f, .volume = 0.15f,
           .env = Env(0.001f, 0.03f, 0.5f, 0.02f)});
    // Enters 0.01 s before the first note ends, so there is no gap between them, and its 0.29 s
    // reach the buffer's end at 0.35.
    b.Add({.wave = Wave::Sine, .start = 0.06f, .duration = 0.29f, .freq = hi, .volume = 0.55f,
           .env = Env(0.001f, 0.08f, 0.35f, 0.18f)});
    b.Add({.wave = Wave::Triangle, .start = 0.06f, .duration = 0.25f, .freq = hi * 2.f, .volume = 0.12f,
           .env = Env(0.001f, 0.05f, 0.2f, 0.15f)});
    return Finish(b, "Coin");
}

ClipPtr Hit() {
    SynthBuffer b(0.2f);
    b.Add({.wave = Wave::Noise, .duration = 0.12f, .volume = 0.6f, .noiseTone = 0.5f, .seed = 15,
           .env = Env(0.0008f, 0.03f, 0.3f, 0.07f)});
    b.Add({.wave = Wave::Saw, .duration = 0.18f, .freq = 240.f, .freqEnd = 70.f, .volume = 0.45f,
           .env = Env(0.001f, 0.05f, 0.4f, 0.1f)});
    return Finish(b, "Hit");
}

ClipPtr Victory() {
    SynthBuffer b(1.6f);
    const std::array<float, 4> arp = {72.f, 76.f, 79.f, 84.f};  // C5 E5 G5 C6
    for (size_t i = 0; i < arp.size(); ++i) {
        const float start = 0.11f * static_cast<float>(i);
        b.Add({.wave = Wave::Square, .start = start, .duration = 0.12f, .freq = NoteFrequency(arp[i]),
               .volume = 0.18f, .duty = 0.25f, .env = Env(0.003f, 0.03f, 0.6f, 0.04f)});
        b.Add({.wave = Wave::Triangle, .start = start, .duration = 0.14f, .freq = NoteFrequency(arp[i]),
               .volume = 0.4f, .env = Env(0.003f, 0.03f, 0.7f, 0.05f)});
    }
    // The chord enters at 0.46, just before the last arpeggio note ends at 0.33 + 0.14 = 0.47, and
    // its 1.14 s fill the buffer to 1.6.
    for (float note : {72.f, 76.f, 79.f, 84.f}) {
        b.Add({.wave = Wave::Triangle, .start = 0.46f, .duration = 1.14f, .freq = NoteFrequency(note),
               .volume = 0.3f, .vibratoHz = 5.f, .vibratoDepth = 0.08f, .env = Env(0.01f, 0.2f, 0.6f, 0.5f)});
    }
    // A bass note two octaves below the chord's lowest, 48 against 72.
    b.Add({.wave = Wave::Sine, .start = 0.46f, .duration = 1.14f, .freq = NoteFrequency(48.f), .volume = 0.4f,
           .env = Env(0.01f, 0.3f, 0.5f, 0.5f)});
    return Finish(b, "Victory");
}

ClipPtr Defeat() {
    SynthBuffer b(1.8f);
    const std::array<float, 4> fall = {67.f, 66.f, 65.f, 64.f};  // G4 down by semitones
    for (size_t i = 0; i < fall.size(); ++i) {
        // Notes start 0.3 s apart and last 0.32, so they overlap slightly. The last runs from 0.9
        // to the end at 1.8 and sags a further semitone, from 64 to 63, with a vibrato.
        const bool last = i + 1 == fall.size();
        const float start = 0.3f * static_cast<float>(i);
        const float duration = last ? 0.9f : 0.32f;
        b.Add({.wave = Wave::Triangle, .start = start, .duration = duration, .freq = NoteFrequency(fall[i]),
               .freqEnd = last ? NoteFrequency(fall[i] - 1.f) : 0.f, .volume = 0.45f,
               .vibratoHz = last ? 6.f : 0.f, .vibratoDepth = last ? 0.25f : 0.f,
               .env = Env(0.01f, 0.08f, 0.7f, last ? 0.5f : 0.06f)});
        b.Add({.wave = Wave::Saw, .start = start, .duration = duration, .freq = NoteFrequency(fall[i] - 12.f),
               .volume = 0.12f, .env = Env(0.01f, 0.1f, 0.5f, last ? 0.5f : 0.06f)});
    }
    return Finish(b, "Defeat");
}

ClipPtr Music() {
    // 120 bpm, four bars: I - vi - IV - V in C. Notes are folded over the loop end, so the
    // track repeats without a seam.
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4 * kBeat;
    SynthBuffer b(4 * kBar, 2);
    const std::array<std::array<float, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::array<float, 16> melody = {76, 79, 81, 79, 76, 72, 74, 76, 72, 69, 72, 74, 79, 76, 74, 71};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = kBar * static_cast<float>(bar);
        const auto& chord = chords[static_cast<size_t>(bar)];
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The bass plays two octaves below the chord's first note, and a fifth higher on the
            // fourth and eighth steps: in bar one 36, with 43 at those places.
            const float root = chord[0] - 24.f + (eighth % 4 == 3 ? 7.f : 0.f);
            b.Add({.wave = Wave::Triangle, .start = t0 + 0.25f * static_cast<float>(eighth), .duration = 0.24f,
                   .freq = NoteFrequency(root), .volume = 0.5f, .env = Env(0.004f, 0.06f, 0.6f, 0.06f)},
                  true);
        }
        for (size_t n = 0; n < chord.size(); ++n) {
            // Lasts 0.3 s beyond its bar, so the chords overlap. In the last bar it runs to 8.3 s
            // in an 8 s buffer, and the true passed to Add folds that tail onto the start. Pans of
            // -0.5, 0 and 0.5 spread the three notes.
            b.Add({.wave = Wave::Sine, .start = t0, .duration = kBar + 0.3f, .freq = NoteFrequency(chord[n]),
                   .volume = 0.12f, .pan = -0.5f + 0.5f * static_cast<float>(n), .vibratoHz = 4.f,
                   .vibratoDepth = 0.05f, .env = Env(0.2f, 0.5f, 0.7f, 0.4f)},
                  true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            // One melody note per beat, so the 16 entries must match 4 bars of 4 beats.
            const float note = melody[static_cast<size_t>(bar * 4 + beat)];
            b.Add({.wave = Wave::Square, .start = t0 + kBeat * static_cast<float>(beat), .duration = 0.42f,
                   .freq = NoteFrequency(note), .volume = 0.1f, .duty = 0.25f, .pan = 0.35f,
                   .env = Env(0.01f, 0.1f, 0.5f, 0.12f)},
                  true);
            // Falls halfway between beats, at 0.25, 0.75, 1.25 and 1.75 s into the bar; the seeds
            // run from 200 to 215, one per tick.
            b.Add({.wave = Wave::Noise, .start = t0 + kBeat * (static_cast<float>(beat) + 0.5f), .duration = 0.05f,
                   .volume = 0.12f, .pan = -0.3f, .noiseTone = 0.9f, .seed = static_cast<uint32_t>(200 + bar * 4 + beat),
                   .env = Env(0.001f, 0.015f, 0.2f, 0.03f)},
                  true);
        }
        b.Add({.wave = Wave::Sine, .start = t0, .duration = 0.15f, .freq = 120.f, .freqEnd = 45.f, .volume = 0.5f,
               .env = Env(0.001f, 0.05f, 0.4f, 0.08f)},
              true);
    }
    b.Normalize(kMusicPeak);  // no declick: the loop must stay continuous across its ends
    return b.ToClip("Music");
}

struct Entry {
    const char* name;
    ClipPtr (*make)();
};

// Each name is written again in its builder and the two must agree: MakeDefaultClip looks here,
// ClipLibrary at the clip itself. Keep the 11 in step too; a larger number would leave entries
// with a null name and function.
constexpr std::array<Entry, 11> kEntries = {{{"PopupOpen", PopupOpen},
                                             {"PopupClose", PopupClose},
                                             {"ButtonClick", ButtonClick},
                                             {"DiceRoll", DiceRoll},
                                             {"DiceHit", DiceHit},
                                             {"Hop", Hop},
                                             {"Coin", Coin},
                                             {"Hit", Hit},
                                             {"Victory", Victory},
                                             {"Defeat", Defeat},
                                             {"Music", Music}}};

}  // namespace

// Built once, on the first call; the order is the table's.
const std::vector<std::string>& DefaultClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Entry& e : kEntries) v.emplace_back(e.name);
        return v;
    }();
    return names;
}

// The match is exact, case included; an unknown name gives null.
ClipPtr MakeDefaultClip(std::string_view name) {
    for (const Entry& e : kEntries)
        if (name == e.name) return e.make();
    return nullptr;
}

std::vector<ClipPtr> MakeDefaultClips() {
    std::vector<ClipPtr> clips;
    for (const Entry& e : kEntries) clips.push_back(e.make());
    return clips;
}

}  // namespace tl
