/*
 * Checks how levels are looked up, how game content is read, how a bound float finds its value,
 * and how the preloader hands over to the game scene. The level tests build their assets in
 * memory, except for one that loads the real content and then feeds the reader a broken value. The
 * bound value and preloader tests run on the engine fixture, as they need objects, frames and the
 * log. The ads SDK keeps static state, so the preloader tests reset it before and after each run.
 */
#include <gtest/gtest.h>
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"
#include "game/assets/GameAssets.h"
#include "game/assets/Preloader.h"
#include "game/assets/ZarnFunc.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

LevelPtr L(const std::string& name) { return std::make_shared<LevelInfo>(LevelInfo{name, {}}); }

// The selected id must equal the name of an entry in the list, so both are set to Main here; the
// tests break that link on purpose.
LevelAssets WithFunnel(std::vector<LevelPtr> levels) {
    LevelAssets a;
    auto f = std::make_shared<LevelFunnel>();
    f->LevelsObjects = std::move(levels);
    a.funnelDataList.push_back({"Main", f});
    a.SelectedLevelFunnelId = "Main";
    return a;
}

// An index past the end wraps round by the number of levels: with three levels, index 7 gives 7 %
// 3 = 1, which is b.
TEST(LevelAssetsTest, LevelsRepeatInALoopAndMissingSequencesGiveNone) {
    const LevelAssets three = WithFunnel({L("a"), L("b"), L("c")});
    ASSERT_NE(three.GetLevel(7), nullptr);
    EXPECT_EQ(three.GetLevel(7)->name, "b");
    EXPECT_EQ(three.GetLevel(2)->name, "c");
    EXPECT_EQ(three.GetLevel("c")->name, "c");
    EXPECT_EQ(three.GetAmountOfLevels(), 3);

    // An empty sequence has no length to wrap by, so the lookup must return null before it takes a
    // remainder, for index 0 as for 5.
    EXPECT_EQ(WithFunnel({}).GetLevel(0), nullptr) << "an empty sequence has no level";
    EXPECT_EQ(WithFunnel({}).GetLevel(5), nullptr);

    // The levels are still there, but no entry carries the selected name, so the lookup gives null
    // and the amount is zero.
    LevelAssets unselected = three;
    unselected.SelectedLevelFunnelId = "Other";
    EXPECT_EQ(unselected.GetLevel(0), nullptr);
    EXPECT_EQ(unselected.GetAmountOfLevels(), 0);
    LevelAssets noFunnel;
    // Here the name matches but the entry holds a null funnel, a separate case from a name that is
    // not found.
    noFunnel.funnelDataList.push_back({"Main", nullptr});
    noFunnel.SelectedLevelFunnelId = "Main";
    EXPECT_EQ(noFunnel.GetLevel(1), nullptr);
}

TEST(LevelAssetsTest, ContentLoadsAndABrokenFileNamesTheFileAndTheField) {
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(LoadGameAssets(&error)) << error;
    LevelAssets* assets = LevelAssets::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_GE(assets->levels.size(), 1u);
    EXPECT_NE(assets->GetLevel(0), nullptr);
    EXPECT_EQ(assets->levelFunnelNames, std::vector<std::string>{"Main"});
    ASSERT_NE(GameAssets::Instance(), nullptr);
    EXPECT_NE(GameAssets::Instance()->GetRandomEnemySprite(), nullptr);

    // The inner braces make an object and those around it an array of one, which is why the
    // message points at funnelDataList[0].
    nlohmann::json broken = {{"funnelDataList", {{{"funnelName", 3}}}}};
    LevelAssets out;
    // Reading must throw; the failure line is reached only if it does not. The whole message is
    // compared: the path, the expected kind and the value found.
    try {
        from_json(broken, out);
        ADD_FAILURE() << "a number as funnel name must not read";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "funnelDataList[0].funnelName: expected a text, found 3");
    }
}

class Health : public Component {
public:
    float hp = 5;
};

class BoundValueTest : public EngineTest {};

TEST_F(BoundValueTest, ConstantsStayAndBoundMembersAreReadAtEachFetch) {
    ZarnFuncFloat constant(2.5f);
    EXPECT_EQ(constant.Fetch(), 2.5f);
    EXPECT_EQ(constant.Fetch(), 2.5f);

    // The getter is registered under the component type, a name and a kind. A binding has to match
    // the name and the kind to find it.
    BoundMembers::Register<Health, float>("hp", MethodType::Property, [](const Health& h) { return h.hp; });
    GameObject* go = GameObject::Create("Enemy");
    auto* h = go->AddComponent<Health>();
    // The constructor's value is what Fetch returns while no member is bound. Here the binding
    // succeeds, so 1 gives way to the 5 read from the component.
    ZarnFuncFloat bound(1.f);
    bound.objectRef = go;
    bound.functionOwner = h;
    bound.funcName = "hp";
    bound.methodType = MethodType::Property;
    EXPECT_EQ(bound.Fetch(), 5.f);
    h->hp = 8;
    EXPECT_EQ(bound.Fetch(), 8.f);
    // The value kept in the object follows the last fetch, so it is now 8 and no longer the
    // initial 1.
    EXPECT_EQ(bound.value(), 8.f);

    // No member called speed is registered, so Fetch falls back to the constant 3 and logs the
    // miss.
    ZarnFuncFloat missing(3.f);
    missing.objectRef = go;
    missing.functionOwner = h;
    missing.funcName = "speed";
    EXPECT_EQ(missing.Fetch(), 3.f);
    EXPECT_EQ(missing.Fetch(), 3.f);  // told once, not at every fetch
    EXPECT_EQ(log->Count("no member named speed on Enemy"), 1);

    // A member registered under the other kind is not the one asked for; renaming the binding
    // to an existing member looks it up again and reads it.
    missing.funcName = "hp";
    // The name is now right but hp was registered as a Property, so asking for a Field misses
    // again. The changed binding gets one message of its own.
    missing.methodType = MethodType::Field;
    EXPECT_EQ(missing.Fetch(), 3.f);
    EXPECT_EQ(log->Count("no member named hp on Enemy"), 1);
    // With the kind corrected, the same object recovers from its earlier misses and reads 8, the
    // hp set above.
    missing.methodType = MethodType::Property;
    EXPECT_EQ(missing.Fetch(), 8.f);
}

class PreloaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdsSdk::Reset();
        // The order of registration gives the build index: Preloader is 0 and Game is 1, the
        // numbers the tests load and compare.
        SceneManager::RegisterScene("Preloader", [](Scene& s) { GameObject::Create("Preloader", &s)->AddComponent<Preloader>(); });
        SceneManager::RegisterScene("Game", [](Scene& s) { GameObject::Create("GameMarker", &s); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        AdsSdk::Reset();
    }
    int ActiveIndex() const { return SceneManager::GetActiveScene()->buildIndex(); }
};

TEST_F(PreloaderTest, WaitsForTheSdkThenLoadsTheGameScene) {
    // At sixty frames a second, 0.25 s is about 15 frames: after 5 the SDK is still starting, and
    // after 25 it is up and the scene has changed.
    AdsSdk::Initialize(0.25f);
    SceneManager::LoadScene(0);
    Frames(5);
    EXPECT_EQ(ActiveIndex(), 0) << "the SDK is still starting";
    EXPECT_FALSE(AdsSdk::IsInitialized());
    Frames(20);
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    // The preloader goes away with its scene, so a handler left on this static event would outlive
    // its owner.
    EXPECT_FALSE(AdsSdk::OnInitialized().HasSubscribers());
}

TEST_F(PreloaderTest, LoadsAtOnceWhenTheSdkIsAlreadyUp) {
    // The SDK is up before the scene loads, so the preloader has to check the state itself and not
    // just wait for the event.
    AdsSdk::InitializeNow();
    SceneManager::LoadScene(0);
    Frames(2);  // the load, then the preloader's own load at the next frame boundary
    EXPECT_EQ(ActiveIndex(), 1);
}

}  // namespace
}  // namespace tl::test
