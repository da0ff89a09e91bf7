/*
 * These tests drive the static SoundManager calls and check their effect in three places: the pool
 * of players in audioSources, the voices AudioSystem counts, and the warnings in the log. Prefs,
 * the persistent data caches and the audio system are reached through statics, so the fixture
 * resets them both before and after a test. Time passes only through Frames, which is how a sound
 * reaches its end and its player becomes free again.
 */
#include <gtest/gtest.h>
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "game/feedback/AudioUpdateModule.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/SoundNames.h"
#include "game/progression/PersistentData.h"
#include "game/progression/PlayerData.h"
#include "FeedbackFixture.h"

namespace tl {
namespace {

class SoundManagerTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        AudioSystem::Main().StopAll();
        engine->AddModule<AudioUpdateModule>();
        // Both settings start on, so a test about muting has to switch them off itself.
        SetSettings(true, true);
    }
    void TearDown() override {
        // The base goes first, so whatever its teardown still does to audio or prefs is wiped by
        // the resets below.
        FeedbackTest::TearDown();
        AudioSystem::Main().StopAll();
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
    }
    static void SetSettings(bool sound, bool music) {
        PlayerData::Settings::SoundEnabled.value(sound);
        PlayerData::Settings::MusicEnabled.value(music);
    }
    // A player counts as busy while its game object is active; a free one stays in the pool with
    // its object inactive.
    static int BusyPlayers() {
        int n = 0;
        for (auto& p : SoundManager::Instance()->audioSources) n += p->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static int Voices() { return AudioSystem::Main().ActiveVoices(); }
};

TEST_F(SoundManagerTest, PlaysByNameOnlyWhileSoundIsOnAndHandsThePlayerBack) {
    SetSettings(false, false);  // as every start leaves them
    SoundManager::PlaySound(SoundNames::PopupOpen, Vec3(0), 1, 0);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // The pool has its full starting size although the muted call took no player from it.
    EXPECT_EQ(SoundManager::Instance()->audioSources.size(), size_t(SoundManager::kInitialPlayers));
    EXPECT_EQ(BusyPlayers(), 0);
    EXPECT_EQ(Voices(), 0);

    SetSettings(true, false);
    SoundManager::PlaySound("popupopen", Vec3(1, 2, 3), 0.5f, 0);  // names match ignoring case
    EXPECT_EQ(BusyPlayers(), 1);
    EXPECT_EQ(Voices(), 1);
    AudioSourceCtrl* player = nullptr;
    for (auto& p : SoundManager::Instance()->audioSources)
        if (p->gameObject()->activeSelf()) player = p.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->name(), "PopupOpen");
    EXPECT_EQ(player->node().position(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(player->audioSource().Volume(), SoundManager::GetClipData("PopupOpen").volume * 0.5f);

    const float length = SoundManager::GetClipData("PopupOpen").clip->Length();
    // The wait is long enough for a clip slowed to pitch 0.95, with 3 frames to spare: at 60
    // frames a second a 1 s clip gives 63 + 3 = 66 frames.
    Frames(static_cast<int>(length * 60.f / 0.95f) + 3);
    EXPECT_EQ(Voices(), 0);
    EXPECT_EQ(BusyPlayers(), 0) << "an ended sound frees its player";
}

TEST_F(SoundManagerTest, UnknownNamesWarnAndPlayNothing) {
    SoundManager::PlaySound("Nope", Vec3(0), 1, 0);
    EXPECT_TRUE(log->Contains("No clipData with name Nope", LogLevel::Warning));
    EXPECT_EQ(SoundManager::PlayLooping("Nope", 1, 0), nullptr);
    EXPECT_EQ(Voices(), 0);
    const AudioData missing = SoundManager::GetMusicData("Nope");
    EXPECT_TRUE(log->Contains("No musicData with name Nope", LogLevel::Warning));
    // The lookup returns usable defaults rather than failing, so a caller has to check clip for
    // null.
    EXPECT_EQ(missing.clip, nullptr);
    EXPECT_EQ(missing.volume, 1.f);
    EXPECT_EQ(missing.pitchLimits, Vec2(1, 1));
}

TEST_F(SoundManagerTest, PoolGrowsWhenEveryPlayerIsBusy) {
    // No frame runs between the calls, so no sound can end and free its player for the next one.
    for (int i = 0; i < 11; ++i) SoundManager::PlaySound("Victory", Vec3(0), 1, 0);
    EXPECT_EQ(SoundManager::Instance()->audioSources.size(), 11u);
    EXPECT_EQ(BusyPlayers(), 11);
    EXPECT_EQ(Voices(), 11);
}

TEST_F(SoundManagerTest, NormalizedPitchMapsIntoTheClipsRange) {
    SoundManager::Instance()->clipData.push_back(
        AudioData{"Ranged", SoundManager::GetClipData("Hit").clip, 1.f, 0.f, Vec2(0.9f, 1.1f)});
    // The input is clamped to 0..1 and then spread over the limits: 0.5 gives 0.9 + 0.5 * 0.2 =
    // 1.0, 2 counts as 1 and gives 1.1, and -1 counts as 0.
    struct Case { float normalized, pitch; } cases[] = {{0, 0.9f}, {0.5f, 1.f}, {2, 1.1f}, {-1, 0.9f}};
    for (const Case& c : cases) {
        AudioSourceCtrl* loop = SoundManager::PlayLooping("Ranged", 1, c.normalized);
        ASSERT_NE(loop, nullptr);
        EXPECT_NEAR(loop->audioSource().Pitch(), c.pitch, 1e-6f) << c.normalized;
        EXPECT_TRUE(loop->audioSource().Loop());
        // A loop has no end of its own, so each round stops the one it started.
        loop->StopSound();
    }
}

TEST_F(SoundManagerTest, MusicFollowsItsSetting) {
    SetSettings(true, false);
    SoundManager::PlayMusic("Music");
    EXPECT_FALSE(SoundManager::Instance()->musicSource->IsPlaying());

    SetSettings(true, true);
    SoundManager::PlayMusic("music");
    AudioSource& music = *SoundManager::Instance()->musicSource;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    // Half a second of play puts the position near 0.5, so a resume that started over from 0 would
    // fail the check against 0.4.
    Frames(30);
    SoundManager::PauseMusic();
    EXPECT_TRUE(music.IsPaused());
    SoundManager::ResumeMusic();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.Time(), 0.4f) << "resuming carries on where the music stopped";
    SoundManager::StopMusic();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Voices(), 0);
}

}  // namespace
}  // namespace tl
