// The mixer's output for known input, the voice pool's rules and the spatial gains.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace tl {
namespace {

// A mono ramp 0.1, 0.2, ... so every sample position is recognisable in the output.
ClipPtr Ramp(int frames, std::string name = "ramp") {
    std::vector<float> s(static_cast<size_t>(frames));
    // The ramp climbs to 0.5 whatever its length: eight frames step by 0.0625, four by 0.125. No
    // two frames are equal, and at full volume one voice stays well below the clamp at 1.
    for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = 0.1f * static_cast<float>(i + 1) / frames * 5.f;
    return AudioClip::Create(std::move(name), 1, AudioClip::kDefaultSampleRate, std::move(s));
}

ClipPtr Constant(int frames, float value, int channels = 1) {
    // The vector holds frames * channels samples, because the channels of a frame are stored side
    // by side.
    return AudioClip::Create("const", channels, AudioClip::kDefaultSampleRate,
                             std::vector<float>(static_cast<size_t>(frames * channels), value));
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    // The buffer starts out full of 99, which no mix can produce, so a sample that Mix left alone
    // or only added to would show up in the checks.
    std::vector<float> out(2 * static_cast<size_t>(frames), 99.f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, PlaysAClipScaledByVolumeOnBothSides) {
    AudioMixer m;
    ClipPtr clip = Ramp(8);
    m.Play(clip, {.volume = 0.5f});
    auto out = Mix(m, 10);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f * clip->At(i, 0)) << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], 0.5f * clip->At(i, 0)) << i;
    }
    // Past the end: silence, and the voice is free again.
    EXPECT_EQ(out[16], 0.f);
    EXPECT_EQ(out[19], 0.f);
    EXPECT_EQ(m.ActiveVoices(), 0);
}

TEST(AudioMixer, StereoClipKeepsItsChannels) {
    AudioMixer m;
    // The samples are interleaved, so this is two frames: (0.25, -0.5) and (0.75, -1). With
    // default settings they must pass through unchanged and unswapped.
    m.Play(AudioClip::Create("st", 2, 44100, {0.25f, -0.5f, 0.75f, -1.f}), {});
    auto out = Mix(m, 2);
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.5f, 0.75f, -1.f}));
}

TEST(AudioMixer, PitchResamplesWithLinearInterpolation) {
    ClipPtr clip = Ramp(8);
    {
        AudioMixer m;
        m.Play(clip, {.pitch = 2.f});  // every second sample, half as long
        auto out = Mix(m, 6);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[2 * i], clip->At(2 * i, 0)) << i;
        EXPECT_EQ(out[8], 0.f);
        EXPECT_EQ(m.ActiveVoices(), 0);
    }
    {
        AudioMixer m;
        m.Play(clip, {.pitch = 0.5f});  // midpoints in between, twice as long
        // At half speed 14 output frames cover source positions 0 to 6.5. Even output frames fall
        // on a source frame, odd ones halfway between two. Positions 7 and 7.5 are still to come,
        // so the voice is not yet free.
        auto out = Mix(m, 14);
        for (int i = 0; i < 7; ++i) {
            EXPECT_FLOAT_EQ(out[4 * i], clip->At(i, 0)) << i;
            EXPECT_FLOAT_EQ(out[4 * i + 2], 0.5f * (clip->At(i, 0) + clip->At(i + 1, 0))) << i;
        }
        EXPECT_EQ(m.ActiveVoices(), 1);  // the last sample and its fade to silence remain
    }
}

TEST(AudioMixer, ClipAtAnotherRateIsResampledToTheOutputRate) {
    AudioMixer m(4, 44100);
    auto clip = AudioClip::Create("half", 1, 22050, {0.2f, 0.4f, 0.6f});
    // A clip at 22050 Hz moves half a source frame per output frame at 44100 Hz. Output frame 1 is
    // therefore the midpoint of 0.2 and 0.4, and output frame 4, at out[8], is source frame 2.
    m.Play(clip, {});
    auto out = Mix(m, 6);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[2], 0.3f);
    EXPECT_FLOAT_EQ(out[4], 0.4f);
    EXPECT_FLOAT_EQ(out[8], 0.6f);
}

TEST(AudioMixer, LoopWrapsAndStopSilences) {
    AudioMixer m;
    ClipPtr clip = Ramp(4);
    VoiceHandle h = m.Play(clip, {.loop = true});
    auto out = Mix(m, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], clip->At(i % 4, 0)) << i;
    EXPECT_TRUE(m.IsPlaying(h));
    m.Advance(44100 * 60);  // a minute later it still loops
    EXPECT_TRUE(m.IsPlaying(h));

    m.Stop(h);
    EXPECT_FALSE(m.IsPlaying(h));
    for (float s : Mix(m, 4)) EXPECT_EQ(s, 0.f);
}

TEST(AudioMixer, TurningLoopOffLetsTheSoundEnd) {
    AudioMixer m;
    VoiceHandle h = m.Play(Ramp(4), {.loop = true});
    // Six frames into a four-frame loop is frame 2. Once the loop is off, one more frame reaches
    // frame 3, which still plays, and the next reaches the end.
    m.Advance(6);
    m.SetLoop(h, false);
    m.Advance(1);
    EXPECT_TRUE(m.IsPlaying(h));
    m.Advance(1);
    EXPECT_FALSE(m.IsPlaying(h));
}

TEST(AudioMixer, PauseHoldsThePlace) {
    AudioMixer m;
    ClipPtr clip = Ramp(4);
    VoiceHandle h = m.Play(clip, {});
    // One frame is played, so the place to hold is frame 1. Neither mixing nor advancing may move
    // a paused voice, and even 100 frames, far past the clip's end, must not finish it.
    Mix(m, 1);
    m.SetPaused(h, true);
    for (float s : Mix(m, 3)) EXPECT_EQ(s, 0.f);
    m.Advance(100);
    EXPECT_TRUE(m.IsPlaying(h));
    EXPECT_TRUE(m.IsPaused(h));
    m.SetPaused(h, false);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], clip->At(1, 0));
}

TEST(AudioMixer, AdvanceEndsOneShotsOnTime) {
    AudioMixer m;
    VoiceHandle h = m.Play(Constant(441, 0.1f), {});  // 10 ms
    // The voice ends exactly when its position reaches the frame count: at 440 of 441 it still
    // plays, at 441 it is gone. The time of a finished sound reads as 0.
    m.Advance(440);
    EXPECT_TRUE(m.IsPlaying(h));
    EXPECT_NEAR(m.PlaybackTime(h), 440.f / 44100.f, 1e-6f);
    m.Advance(1);
    EXPECT_FALSE(m.IsPlaying(h));
    EXPECT_EQ(m.PlaybackTime(h), 0.f);
}

TEST(AudioMixer, FullPoolStealsTheOldestOneShot) {
    AudioMixer m(3);
    ClipPtr clip = Constant(1000, 0.1f);
    VoiceHandle loop = m.Play(clip, {.loop = true});  // oldest, but looping: never stolen
    VoiceHandle a = m.Play(clip, {});
    VoiceHandle b = m.Play(clip, {});
    VoiceHandle c = m.Play(clip, {});
    ASSERT_TRUE(c.Valid());
    // The new sound sits in the same slot as the stolen one. The slot number alone cannot tell
    // them apart, so a handle has to carry more than that for `a` to read as ended.
    EXPECT_EQ(c.voice, a.voice);
    EXPECT_FALSE(m.IsPlaying(a));  // its stale handle no longer answers
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_TRUE(m.IsPlaying(b));
    EXPECT_TRUE(m.IsPlaying(c));
    m.SetVolume(a, 0.f);  // ignored: must not touch c
    VoiceHandle d = m.Play(clip, {});
    // With `a` gone, `b` is the oldest one-shot, so it is next to be stolen, again passing over
    // the older loop.
    EXPECT_EQ(d.voice, b.voice);
    EXPECT_TRUE(m.IsPlaying(c));
    // The loop, `c` and `d` each add 0.1. A sum of 0.2 would mean that the SetVolume on the stale
    // handle had silenced `c`.
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.3f);
}

TEST(AudioMixer, PoolOfLoopsDropsTheNewSoundWithOneWarning) {
    ScopedLogCapture log;
    AudioMixer m(2);
    ClipPtr clip = Constant(100, 0.1f);
    m.Play(clip, {.loop = true});
    m.Play(clip, {.loop = true});
    // Loops are not stolen, so with both voices looping it is the new sound that is dropped. The
    // caller learns of it from the invalid handle; the log gets one line however often it happens.
    EXPECT_FALSE(m.Play(clip, {}).Valid());
    EXPECT_FALSE(m.Play(clip, {}).Valid());
    EXPECT_EQ(m.ActiveVoices(), 2);
    EXPECT_EQ(log->Count("Every audio voice holds a looping sound"), 1);
}

TEST(AudioMixer, NothingToPlayGivesAnInvalidHandle) {
    AudioMixer m;
    EXPECT_FALSE(m.Play(nullptr, {}).Valid());
    // A clip without frames is refused just like a null one, so it does not take up a voice.
    EXPECT_FALSE(m.Play(AudioClip::Create("empty", 1, 44100, {}), {}).Valid());
    EXPECT_FALSE(m.IsPlaying({}));
    m.Stop({});  // harmless
    EXPECT_EQ(m.ActiveVoices(), 0);
}

TEST(AudioMixer, MasterVolumeMuteAndClipping) {
    AudioMixer m;
    ClipPtr clip = Constant(100, 0.8f);
    m.Play(clip, {});
    m.Play(clip, {});
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.f);  // 1.6 clamped
    // Master volume is applied before the clamp: 1.6 * 0.25 = 0.4. Clamping first would give 1 *
    // 0.25 = 0.25.
    m.SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.4f);
    m.SetMuted(true);
    EXPECT_EQ(Mix(m, 1)[0], 0.f);
    EXPECT_EQ(m.ActiveVoices(), 2);  // muted sounds still run on
    m.SetMuted(false);
    EXPECT_FLOAT_EQ(Mix(m, 1)[1], 0.4f);
}

TEST(AudioMixer, BadNumbersFallBackInsteadOfPoisoningTheMix) {
    AudioMixer m;
    // One NaN in a gain would make each sample it touches NaN. The clip's plain 0.5 coming out
    // shows that the bad values act as full volume with no spatial effect.
    VoiceHandle h = m.Play(Constant(100, 0.5f), {.volume = NAN, .pitch = INFINITY, .spatialBlend = NAN});
    m.SetVolume(h, NAN);
    m.SetMasterVolume(NAN);
    for (float s : Mix(m, 8)) EXPECT_FLOAT_EQ(s, 0.5f);
}

// One placement of a sound and the gains expected for each ear; `what` names the case when a check
// fails.
struct SpatialCase {
    const char* what;
    Vec3 position;
    float blend;
    float left, right;
};

TEST(AudioMixer, SpatialGainsFollowDistanceAndSide) {
    AudioMixer m;
    // The listener is at x = 10, so distances count from there. At x = 12 the distance is 2 and
    // the gain 1/2 * (1 - 1/10) = 0.45, all on the right. A blend of 0.5 lies halfway between the
    // flat (1, 1) and the spatial (0, 0.45), which is (0.5, 0.725).
    m.SetListener({10.f, 0.f, 0.f});
    // minDistance 1, maxDistance 11: at d the gain is 1/d * (1 - (d - 1) / 10).
    const SpatialCase cases[] = {
        {"2D ignores position", {500.f, 0.f, 0.f}, 0.f, 1.f, 1.f},
        {"at the ear", {10.f, 0.f, 0.f}, 1.f, 1.f, 1.f},
        {"inside min distance, ahead", {10.f, 0.f, 0.5f}, 1.f, 1.f, 1.f},
        {"hard right at 2", {12.f, 0.f, 0.f}, 1.f, 0.f, 0.45f},
        {"hard left at 6", {4.f, 0.f, 0.f}, 1.f, 0.5f / 6.f, 0.f},
        {"ahead at 2", {10.f, 0.f, 2.f}, 1.f, 0.45f, 0.45f},
        {"beyond max distance", {10.f, 0.f, 30.f}, 1.f, 0.f, 0.f},
        {"half blend, hard right at 2", {12.f, 0.f, 0.f}, 0.5f, 0.5f, 0.725f},
    };
    for (const SpatialCase& c : cases) {
        float l, r;
        // Gains works the two values out from the settings and the listener alone, so no voice has
        // to be playing.
        m.Gains({.volume = 1.f, .spatialBlend = c.blend, .position = c.position, .minDistance = 1.f, .maxDistance = 11.f},
                l, r);
        EXPECT_NEAR(l, c.left, 1e-5f) << c.what;
        EXPECT_NEAR(r, c.right, 1e-5f) << c.what;
    }
}

TEST(AudioMixer, SpatialSoundIsPannedInTheMixAndFollowsItsPosition) {
    AudioMixer m;
    m.SetListener({0.f, 0.f, 0.f}, {0.f, 0.f, -1.f});  // turned: right is -Z
    VoiceHandle h = m.Play(Constant(100, 0.5f), {.spatialBlend = 1.f, .position = {0.f, 0.f, -1.f}});
    auto out = Mix(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    // Moving the sound from -Z to +Z takes it to the listener's other side at the same distance,
    // so the level swaps ears between two mixes without a new Play.
    m.SetPosition(h, {0.f, 0.f, 1.f});
    out = Mix(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.f);
}

}  // namespace
}  // namespace tl
