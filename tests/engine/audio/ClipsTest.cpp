// The built-in sounds: every one exists, is audible, sane and as long as designed; the music
// loops without a seam; the synth's pieces behave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/DefaultClips.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

namespace tl {
namespace {

TEST(DefaultClips, AllAreAudibleFiniteInRangeAndOfTheirLength) {
    // Name to length in seconds and channel count. A new built-in sound needs an entry here, or
    // the size checks below fail.
    const std::map<std::string, std::pair<float, int>> expected = {
        {"PopupOpen", {0.25f, 1}}, {"PopupClose", {0.22f, 1}}, {"ButtonClick", {0.06f, 1}},
        {"DiceRoll", {0.9f, 1}},   {"DiceHit", {0.12f, 1}},    {"Hop", {0.18f, 1}},
        {"Coin", {0.35f, 1}},      {"Hit", {0.2f, 1}},         {"Victory", {1.6f, 1}},
        {"Defeat", {1.8f, 1}},     {"Music", {8.f, 2}},
    };
    std::vector<ClipPtr> clips = MakeDefaultClips();
    // Both sizes are asserted before the loop because it uses one index for the clips and the
    // names, which must also be in the same order.
    ASSERT_EQ(clips.size(), expected.size());
    ASSERT_EQ(DefaultClipNames().size(), expected.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        ASSERT_TRUE(clips[i]);
        const AudioClip& c = *clips[i];
        SCOPED_TRACE(c.Name());
        EXPECT_EQ(c.Name(), DefaultClipNames()[i]);
        ASSERT_TRUE(expected.count(c.Name()));
        // A clip is a whole number of frames long, so its length may miss the designed one by up
        // to one frame.
        EXPECT_NEAR(c.Length(), expected.at(c.Name()).first, 1.f / 44100.f);
        EXPECT_EQ(c.Channels(), expected.at(c.Name()).second);
        EXPECT_EQ(c.SampleRate(), 44100);
        float peak = 0.f;
        double energy = 0.0;
        for (float s : c.Samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.f);
        EXPECT_GT(peak, 0.5f);
        // One loud spike would satisfy the peak check alone. The root mean square spreads the
        // energy over all samples, so a clip that is nearly silent apart from a click fails here.
        const double rms = std::sqrt(energy / static_cast<double>(c.Samples().size()));
        EXPECT_GT(rms, 0.02) << "too quiet to hear";
    }
}

// A first or last sample away from zero would make the output jump from or to silence, which is
// heard as a click. Music is skipped because it is meant to loop; its join has a test of its own.
TEST(DefaultClips, OneShotsStartAndEndAtSilence) {
    for (const ClipPtr& c : MakeDefaultClips()) {
        if (c->Name() == "Music") continue;
        EXPECT_EQ(c->Samples().front(), 0.f) << c->Name();
        EXPECT_EQ(c->Samples().back(), 0.f) << c->Name();
    }
}

TEST(DefaultClips, MusicLoopsWithoutASeam) {
    ClipPtr music = MakeDefaultClip("Music");
    ASSERT_TRUE(music);
    const int n = music->FrameCount();
    for (int ch = 0; ch < 2; ++ch) {
        float largestStep = 0.f;
        for (int i = 1; i < n; ++i)
            largestStep = std::max(largestStep, std::fabs(music->At(i, ch) - music->At(i - 1, ch)));
        // When the clip loops, the last frame is followed by the first. That jump counts as
        // seamless if it is no bigger than the largest step between neighbouring frames within the
        // same channel.
        const float seam = std::fabs(music->At(0, ch) - music->At(n - 1, ch));
        EXPECT_LE(seam, largestStep) << "channel " << ch;
    }
}

TEST(DefaultClips, AreTheSameEveryTimeAndLeaveTheGameRandomAlone) {
    Random::InitState(42);
    const uint64_t before = Random::NextU64();
    // Seeding again with 42 rewinds the shared generator, so the next draw equals `before` only if
    // building the two clips in between took nothing from it.
    Random::InitState(42);
    ClipPtr a = MakeDefaultClip("DiceRoll");
    ClipPtr b = MakeDefaultClip("DiceRoll");
    EXPECT_EQ(Random::NextU64(), before);
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_EQ(MakeDefaultClip("NoSuchSound"), nullptr);
    // Here the name must match in case too; ignoring case is something ClipLibrary::Find adds.
    EXPECT_EQ(MakeDefaultClip("coin"), nullptr);
}

TEST(ClipLibrary, FindsExactNameFirstThenIgnoringCase) {
    ClipLibrary lib = ClipLibrary::Defaults();
    EXPECT_EQ(lib.Size(), DefaultClipNames().size());
    ASSERT_TRUE(lib.Find("popupopen"));
    EXPECT_EQ(lib.Find("popupopen")->Name(), "PopupOpen");
    EXPECT_EQ(lib.Find("Popup"), nullptr);
    // Names that differ only in case are separate entries, so this one adds to the size. From here
    // the lower-case name has an exact match, which wins over the case-blind one.
    lib.Add(AudioClip::Create("popupopen", 1, 44100, {0.1f}));
    EXPECT_EQ(lib.Find("popupopen")->FrameCount(), 1);
    EXPECT_EQ(lib.Find("PopupOpen")->Name(), "PopupOpen");
    lib.Add(AudioClip::Create("PopupOpen", 1, 44100, {0.2f, 0.2f}));  // replaces
    EXPECT_EQ(lib.Find("PopupOpen")->FrameCount(), 2);
    EXPECT_EQ(lib.Size(), DefaultClipNames().size() + 1);
    lib.Add(nullptr);
    EXPECT_EQ(lib.Size(), DefaultClipNames().size() + 1);
}

TEST(Synth, OscillatorsHitTheirCorners) {
    struct Case { Wave wave; float phase, value; };
    // Phase is counted in cycles and wraps: the saw at 1.25 is the saw at 0.25, which gives 2 *
    // 0.25 - 1 = -0.5.
    const Case cases[] = {
        {Wave::Sine, 0.25f, 1.f},      {Wave::Sine, 0.75f, -1.f},     {Wave::Square, 0.1f, 1.f},
        {Wave::Square, 0.6f, -1.f},    {Wave::Triangle, 0.f, -1.f},   {Wave::Triangle, 0.5f, 1.f},
        {Wave::Triangle, 0.25f, 0.f},  {Wave::Saw, 0.f, -1.f},        {Wave::Saw, 0.75f, 0.5f},
        {Wave::Saw, 1.25f, -0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Oscillator(c.wave, c.phase), c.value, 1e-5f) << static_cast<int>(c.wave) << " @ " << c.phase;
    // The third argument is the part of the cycle a square spends high. With 0.25, phase 0.3 is
    // already in the low part, though an even square would still be high.
    EXPECT_EQ(Oscillator(Wave::Square, 0.3f, 0.25f), -1.f);
    EXPECT_FLOAT_EQ(NoteFrequency(69.f), 440.f);
    EXPECT_FLOAT_EQ(NoteFrequency(81.f), 880.f);
}

TEST(Synth, EnvelopeShape) {
    // In order: attack, decay, sustain level, release. The release lies inside the note's length,
    // so for a 1 s note it runs from 0.8 to 1.0, and at 0.9 half of the 0.5 sustain is left.
    const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_EQ(env.Gain(-0.01f, 1.f), 0.f);
    EXPECT_NEAR(env.Gain(0.05f, 1.f), 0.5f, 1e-5f);   // half-way up
    EXPECT_NEAR(env.Gain(0.1f, 1.f), 1.f, 1e-5f);     // peak
    EXPECT_NEAR(env.Gain(0.15f, 1.f), 0.75f, 1e-5f);  // decaying
    EXPECT_NEAR(env.Gain(0.5f, 1.f), 0.5f, 1e-5f);    // sustain
    EXPECT_NEAR(env.Gain(0.9f, 1.f), 0.25f, 1e-5f);   // half released
    EXPECT_EQ(env.Gain(1.f, 1.f), 0.f);
    // A note shorter than its attack releases from wherever it got to.
    const Envelope slow{0.1f, 0.f, 1.f, 0.1f};
    // The release starts at 0.15 - 0.1 = 0.05 s, when the attack has only reached 0.5. At 0.1 s
    // half of that release is over, which leaves 0.25.
    EXPECT_NEAR(slow.Gain(0.1f, 0.15f), 0.25f, 1e-5f);
}

TEST(Synth, SweepEndsNearItsTargetPitch) {
    // Count zero crossings in the first and last 10 ms of a 100 -> 1600 Hz sweep.
    SynthBuffer b(0.5f);
    b.Add({.wave = Wave::Sine, .duration = 0.5f, .freq = 100.f, .freqEnd = 1600.f, .volume = 1.f,
           .env = {0.f, 0.f, 1.f, 0.f}});
    auto crossings = [&](int from, int count) {
        int n = 0;
        for (int i = from + 1; i < from + count; ++i)
            if ((b.Samples()[i - 1] < 0.f) != (b.Samples()[i] < 0.f)) ++n;
        return n;
    };
    // 441 frames are 10 ms at 44100 Hz. A sine crosses zero twice per cycle, so 100 Hz gives 2
    // crossings in the window, and 31 crossings mean 1550 Hz.
    const int window = 441;
    EXPECT_NEAR(crossings(0, window), 2, 1);                           // ~100 Hz
    EXPECT_NEAR(crossings(b.FrameCount() - window, window), 31, 3);  // ~1550 Hz
}

TEST(Synth, WrapFoldsTheTailOntoTheStart) {
    // The tone runs from 0.08 to 0.12 s in a 0.1 s buffer, so its last 0.02 s has no room.
    // Wrapped, that part lands on the start: frame 10 is just over two full cycles into the 100 Hz
    // square, in its high half, hence 0.5.
    SynthBuffer plain(0.1f), wrapped(0.1f);
    const Tone late{.wave = Wave::Square, .start = 0.08f, .duration = 0.04f, .freq = 100.f, .volume = 0.5f,
                    .env = {0.f, 0.f, 1.f, 0.f}};
    plain.Add(late);
    wrapped.Add(late, true);
    EXPECT_EQ(plain.Samples()[10], 0.f);
    EXPECT_EQ(wrapped.Samples()[10], 0.5f);
}

TEST(Synth, StereoPanAndNormalize) {
    SynthBuffer b(0.01f, 2);
    // At 10 Hz one cycle lasts 0.1 s, so the whole 0.01 s buffer lies in the square's first high
    // half and holds a steady 0.2.
    b.Add({.wave = Wave::Square, .duration = 0.01f, .freq = 10.f, .volume = 0.2f, .pan = 1.f,
           .env = {0.f, 0.f, 1.f, 0.f}});
    EXPECT_EQ(b.Samples()[0], 0.f);
    EXPECT_FLOAT_EQ(b.Samples()[1], 0.2f);
    b.Normalize(0.9f);
    EXPECT_FLOAT_EQ(b.Samples()[1], 0.9f);
    SynthBuffer silent(0.01f);
    // A silent buffer has a peak of 0, so there is no factor that could raise it; it must stay 0
    // and not turn into NaN.
    silent.Normalize(1.f);
    EXPECT_EQ(silent.Samples()[0], 0.f);
}

}  // namespace
}  // namespace tl
