// Audio players over a silent system: the clock that ends sounds headless, settings that
// reach a playing sound, and what a source reads after its voice is stolen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace tl {
namespace {

// Builds a mono clip that holds one value throughout, so a rendered sample is just that value
// times the gains. The cast drops any part frame: 0.5 s gives 0.5 * 44100 = 22050 frames.
ClipPtr Constant(float seconds, float value) {
    const int frames = static_cast<int>(seconds * AudioClip::kDefaultSampleRate);
    return AudioClip::Create("const", 1, AudioClip::kDefaultSampleRate,
                             std::vector<float>(static_cast<size_t>(frames), value));
}

TEST(AudioSystem, StartsSilentAndUpdateIsTheClock) {
    AudioSystem audio;
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_STREQ(audio.Device().Name(), "null");
    VoiceHandle h = audio.Play(Constant(0.5f, 0.1f));
    // 29 frames of 1/60 s fall just short of half a second; the 30th ends the sound.
    for (int i = 0; i < 29; ++i) audio.Update(1.f / 60.f);
    EXPECT_TRUE(audio.IsPlaying(h));
    audio.Update(1.f / 60.f);
    EXPECT_FALSE(audio.IsPlaying(h));
    audio.Update(1e30f);  // a huge stall does no harm
    audio.Update(-1.f);
}

TEST(AudioSystem, RenderMixesOnDemand) {
    AudioSystem audio;
    audio.Play(Constant(0.01f, 0.5f), {.volume = 0.5f});
    audio.SetMasterVolume(0.5f);
    // The gains multiply: clip 0.5 * voice 0.5 * master 0.5 = 0.125. Four frames come back as
    // eight floats, left and right interleaved.
    std::vector<float> out = audio.Render(4);
    ASSERT_EQ(out.size(), 8u);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.125f);
}

TEST(AudioSource, PlaysItsClipWithItsSettings) {
    AudioSystem audio;
    AudioSource src(audio);
    src.Play();  // no clip: nothing
    EXPECT_FALSE(src.IsPlaying());

    src.SetClip(Constant(1.f, 0.5f));
    src.SetVolume(0.5f);
    src.Play();
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_FLOAT_EQ(audio.Render(1)[0], 0.25f);
    src.SetVolume(2.f);  // clamped to 1, and heard at once
    EXPECT_FLOAT_EQ(src.Volume(), 1.f);
    EXPECT_FLOAT_EQ(audio.Render(1)[0], 0.5f);
    // The two Render(1) calls above already moved the sound on by two frames, which is the 2 /
    // 44100 in the expected time. At pitch 2, 0.25 s of clock then covers 0.5 s of clip.
    src.SetPitch(2.f);
    audio.Update(0.25f);
    EXPECT_NEAR(src.Time(), 0.5f + 2.f / 44100.f, 1e-4f);
}

TEST(AudioSource, PlayRestartsAndStopFrees) {
    AudioSystem audio;
    AudioSource src(audio);
    src.SetClip(Constant(1.f, 0.1f));
    src.Play();
    audio.Update(0.5f);
    // A second Play rewinds the source's own sound instead of layering another on top, so one
    // voice is in use, not two.
    src.Play();
    EXPECT_NEAR(src.Time(), 0.f, 1e-6f);
    EXPECT_EQ(audio.ActiveVoices(), 1);
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioSource, PauseAndLoop) {
    AudioSystem audio;
    AudioSource src(audio);
    src.SetClip(Constant(0.1f, 0.1f));
    src.SetLoop(true);
    src.Play();
    audio.Update(1.f);
    EXPECT_TRUE(src.IsPlaying());
    src.Pause();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_TRUE(src.IsPaused());
    const float at = src.Time();
    audio.Update(0.05f);
    EXPECT_FLOAT_EQ(src.Time(), at);
    src.UnPause();
    EXPECT_TRUE(src.IsPlaying());
    // With the loop off, 0.1 s is a full clip length, enough to reach the end from wherever the
    // pause left it.
    src.SetLoop(false);
    audio.Update(0.1f);
    EXPECT_FALSE(src.IsPlaying());
}

TEST(AudioSource, DestroyingASourceStopsItsSound) {
    AudioSystem audio;
    {
        AudioSource src(audio);
        src.SetClip(Constant(1.f, 0.1f));
        // A looping sound does not end by itself, so the voice can only come free through the
        // source's destructor.
        src.SetLoop(true);
        src.Play();
        EXPECT_EQ(audio.ActiveVoices(), 1);
    }
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioSource, StolenVoiceReadsAsNotPlayingAndLeavesTheThiefAlone) {
    AudioSystem audio(2);
    ClipPtr clip = Constant(1.f, 0.1f);
    std::vector<std::unique_ptr<AudioSource>> sources;
    // The pool has two voices, so the third Play takes the one held by sources[0], the oldest.
    for (int i = 0; i < 3; ++i) {
        sources.push_back(std::make_unique<AudioSource>(audio));
        sources.back()->SetClip(clip);
        sources.back()->Play();
    }
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());
    EXPECT_TRUE(sources[2]->IsPlaying());
    // Stop, SetVolume and destruction all act through a handle that has gone stale, and must not
    // reach the voice's new owner. Two voices at 0.1 still add up to 0.2.
    sources[0]->Stop();
    sources[0]->SetVolume(0.f);
    sources[0].reset();
    EXPECT_TRUE(sources[2]->IsPlaying());
    EXPECT_FLOAT_EQ(audio.Render(1)[0], 0.2f);
}

TEST(AudioSource, SpatialSettingsReachThePlayingSound) {
    AudioSystem audio;
    audio.SetListener({0.f, 0.f, 0.f});
    AudioSource src(audio);
    src.SetClip(Constant(1.f, 0.5f));
    src.Play();
    // Both settings arrive after Play, so they have to be passed on to the voice already sounding.
    // One unit along +X is fully right: the left side is 0 and the right keeps the clip's 0.5.
    src.SetSpatialBlend(1.f);
    src.SetPosition({1.f, 0.f, 0.f});
    std::vector<float> out = audio.Render(1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    src.SetPosition({200.f, 0.f, 0.f});
    out = audio.Render(1);
    EXPECT_FLOAT_EQ(out[1], 0.f);
}

}  // namespace
}  // namespace tl
