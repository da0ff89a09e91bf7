// Everything kept process-wide belongs to the engine: ending one leaves nothing for the next.
#include <gtest/gtest.h>
#include <memory>
#include "engine/audio/AudioSystem.h"
#include "engine/audio/DefaultClips.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AdsSdk.h"
#include "game/board/BoardSeams.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

// Four differs from the 0 that the second engine must report, so perks left installed would show.
struct FourWeapons : BoardPerks {
    int WeaponPerkCount() override { return 4; }
};

// Leaves a mark in every piece of process-wide state.
void UseEverything() {
    // Each mark differs from the value checked later: a time scale of 0.5 against 1, a frame rate
    // of 30 against -1.
    Time::SetTimeScale(0.5f);
    Time::SetTargetFrameRate(30);
    GameObject* go = GameObject::Create("Everything");
    go->AddComponent<Camera>();
    go->AddComponent<Light>();
    go->AddComponent<Canvas>();
    AudioSystem::Main().Play(MakeDefaultClip("Coin"));
    Haptics::Play(HapticPreset::Success);
    Prefs::Store().SetInt("marked", 1);
    BoolData& sound = PlayerData::Settings::SoundEnabled;
    // Writing the opposite of the default makes a leftover visible whichever way the default is
    // set.
    sound.value(!sound.defaultValue);
    ASSERT_EQ(sound.value(), !sound.defaultValue);  // now cached
    BoardPerks::Install(std::make_shared<FourWeapons>());
    BoardHero::Get().Health();  // its warning is used up
    AdsSdk::InitializeNow();
}

TEST(EngineContext, EndingTheEngineLeavesNothingForTheNext) {
    // Declared before both engines, the capture is destroyed after them and so hears everything
    // they log.
    ScopedLogCapture log;
    auto first = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    UseEverything();
    // Frames are run so that the frame count has moved on from 0 before the next engine is
    // expected to start at 0.
    first->RunFrames(3);
    ASSERT_EQ(Engine::Current(), first.get());
    // The first engine has to be gone before the second is made; in between, Current() is null.
    first.reset();
    EXPECT_EQ(Engine::Current(), nullptr);

    Engine second(std::make_unique<HeadlessPlatform>());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    EXPECT_TRUE(Camera::All().empty());
    EXPECT_TRUE(Light::All().empty());
    EXPECT_TRUE(Canvas::All().empty());
    EXPECT_EQ(AudioSystem::Main().ActiveVoices(), 0);
    EXPECT_TRUE(Haptics::Requests().empty());
    EXPECT_FALSE(Prefs::Store().HasKey("marked"));
    // Both the saved value and the cached one have to be gone for this read to give the default
    // again.
    EXPECT_EQ(PlayerData::Settings::SoundEnabled.value(), PlayerData::Settings::SoundEnabled.defaultValue);
    EXPECT_EQ(BoardPerks::Get().WeaponPerkCount(), 0);
    // Clearing drops the warning that the first engine's call logged. The count of 1 below then
    // comes from the second engine alone, which shows that the warn-once mark was reset too.
    log->Clear();
    BoardHero::Get().Health();
    EXPECT_EQ(log->CountExact("Board link not connected: health"), 1);  // told again, once
    EXPECT_FALSE(AdsSdk::IsInitialized());
}

}  // namespace
}  // namespace tl
