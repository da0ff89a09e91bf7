/*
 * These tests cover four ways to reach a single instance through Instance(): finding it in the
 * scene, creating it, copying it from a registered template, and loading it as an asset. The small
 * classes at the top count their hooks, so a test can tell that Awake or Init ran once and in the
 * right order. Class names matter, because they form the object names, the template path, the
 * asset key and the log messages. Templates and assets are registered globally, so tests that add
 * them clear them again.
 */
#include <gtest/gtest.h>
#include "engine/scene/Resources.h"
#include "game/framework/Singleton.h"
#include "support/EngineFixture.h"

namespace tl {

// Test singletons live in tl so their full names read like the game's ("tl::SceneThing").
class SceneThing : public SingletonScene<SceneThing> {
public:
    int awakes = 0;
protected:
    // An override has to pass the call on to the base; the counter then shows whether the hook ran
    // more than once.
    void Awake() override {
        SingletonScene::Awake();
        ++awakes;
    }
};

class CreatedThing : public SingletonCreate<CreatedThing> {};

class LoadedThing : public SingletonLoad<LoadedThing> {
public:
    int inits = 0;
    // Init stores whether the creation hook had already run, because that order cannot be seen
    // afterwards.
    bool awokenBeforeInit = false;
    void Init() override {
        ++inits;
        awokenBeforeInit = HasAwoken();
    }
};

struct AssetThing : SingletonAssetCustom<AssetThing> {
    int value = 0;
    int inits = 0;
    void Init() override { ++inits; }
    void OnValueChanged() override {}
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of AssetThing. at() throws when "value" is absent.
void from_json(const nlohmann::json& j, AssetThing& a) { a.value = j.at("value").get<int>(); }

namespace {

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, SceneSingletonKeepsTheFirstAndRemovesDuplicates) {
    GameObject* a = GameObject::Create("a");
    auto* first = a->AddComponent<SceneThing>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<SceneThing>();
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> bRef(b);
    // The error is logged as soon as the second component is added; the duplicate itself is gone
    // after the next frame.
    EXPECT_TRUE(log->Contains("More than 1 singleton exists: tl::SceneThing", LogLevel::Error));
    Frames(1);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(SceneThing::Instance(), first);
}

TEST_F(SingletonTest, SceneSingletonOnInactiveObjectIsFoundAndInitialisedOnFirstUse) {
    GameObject* go = GameObject::Create("holder");
    // The object is made inactive before the component is added, so the creation hook has not run
    // when Instance is first asked.
    go->SetActive(false);
    auto* thing = go->AddComponent<SceneThing>();
    EXPECT_EQ(thing->awakes, 0);
    EXPECT_EQ(SceneThing::Instance(), thing);
    EXPECT_EQ(thing->awakes, 1);
    go->SetActive(true);
    EXPECT_EQ(thing->awakes, 1) << "the creation hook runs once";
}

TEST_F(SingletonTest, SceneSingletonMissingLogsAndAfterReloadTheNewSceneOneIsReturned) {
    EXPECT_EQ(SceneThing::Instance(), nullptr);
    EXPECT_TRUE(log->Contains("Could not find singleton of type: tl::SceneThing", LogLevel::Error));
    SceneManager::RegisterScene("WithThing", [](Scene& s) { GameObject::Create("t", &s)->AddComponent<SceneThing>(); });
    SceneManager::LoadScene("WithThing");
    Frames(1);
    SceneThing* first = SceneThing::Instance();
    ASSERT_NE(first, nullptr);
    Ref<SceneThing> firstRef(first);
    SceneManager::LoadScene("WithThing");
    Frames(1);
    // The Ref proves that the old instance died. Comparing addresses would not, since the new
    // object may get the same one.
    EXPECT_FALSE(firstRef);
    ASSERT_NE(SceneThing::Instance(), nullptr);
    EXPECT_NE(SceneThing::Instance()->gameObject()->scene(), nullptr);
}

TEST_F(SingletonTest, CreatedSingletonIsMadeOnceNamedAfterTheClassAndSurvivesLoads) {
    SceneManager::RegisterScene("Empty", nullptr);
    CreatedThing* t = CreatedThing::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name(), "CreatedThing");
    EXPECT_EQ(CreatedThing::Instance(), t);
    SceneManager::LoadScene("Empty");
    Frames(2);
    EXPECT_EQ(CreatedThing::Instance(), t);
    // The instance sits in the keep-alive scene, which is why loading "Empty" leaves it in place.
    EXPECT_EQ(t->gameObject()->scene(), SceneManager::KeepAliveScene());
}

TEST_F(SingletonTest, LoadedSingletonCopiesItsTemplateOrInitsTheOneInTheScene) {
    // The path is "Singletons/" followed by the class name without its namespace.
    Resources::RegisterTemplate("Singletons/LoadedThing", [](Scene& s) {
        GameObject* go = GameObject::Create("template root", &s);
        go->AddComponent<LoadedThing>();
        return go;
    });
    LoadedThing* t = LoadedThing::Instance();
    ASSERT_NE(t, nullptr);
    // The copy takes the class name in place of the template's own "template root".
    EXPECT_EQ(t->gameObject()->name(), "LoadedThing");
    EXPECT_EQ(t->inits, 1);
    EXPECT_EQ(LoadedThing::Instance()->inits, 1) << "a registered instance is returned without a new Init";
    Resources::ClearTemplates();

    // A fresh engine: the instance from before is gone; one placed in the scene gets Init too.
    engine.reset();
    // The old engine is destroyed before this line. Assigning directly would build the new one
    // while the old one still lived.
    engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    auto* placed = GameObject::Create("placed")->AddComponent<LoadedThing>();
    EXPECT_EQ(LoadedThing::Instance(), placed);
    EXPECT_EQ(placed->inits, 1);
}

TEST_F(SingletonTest, LoadedSingletonMadeInsideABuilderIsInitialisedAfterItsCreationHookBeforeItReturns) {
    Resources::RegisterTemplate("Singletons/LoadedThing", [](Scene& s) {
        GameObject* go = GameObject::Create("template root", &s);
        go->AddComponent<LoadedThing>();
        return go;
    });
    LoadedThing* fromBuilder = nullptr;
    int initsAtReturn = -1;
    bool awokenAtInit = false;
    // This runs inside a builder and records the state at the moment Instance returns. A check
    // made after the builder would also pass if Init had come late.
    auto ask = [&] {
        fromBuilder = LoadedThing::Instance();
        if (!fromBuilder) return;
        initsAtReturn = fromBuilder->inits;
        awokenAtInit = fromBuilder->awokenBeforeInit;
    };
    SceneManager::RegisterScene("WithLoadedThing", [&](Scene&) { ask(); });
    // Here the singleton's template is copied while another template is still being built.
    Resources::RegisterTemplate("Test/AsksForLoadedThing", [&](Scene& s) {
        ask();
        return GameObject::Create("asker", &s);
    });
    for (const bool inScene : {true, false}) {
        SCOPED_TRACE(inScene ? "scene builder" : "template builder");
        fromBuilder = nullptr;
        if (inScene) {
            SceneManager::LoadScene("WithLoadedThing");
            Frames(1);
        } else {
            ASSERT_NE(Resources::Instantiate("Test/AsksForLoadedThing"), nullptr);
        }
        ASSERT_NE(fromBuilder, nullptr);
        EXPECT_EQ(initsAtReturn, 1) << "Init has run when Instance returns";
        EXPECT_TRUE(awokenAtInit) << "Init comes after the creation hook";
        EXPECT_EQ(LoadedThing::Instance(), fromBuilder);
        // The count is still 1 once the builder has finished, so the end of the load or copy does
        // not run Init a second time.
        EXPECT_EQ(fromBuilder->inits, 1);
        // The next round copies its own: this one goes with its scene.
        GameObject::Destroy(fromBuilder->gameObject());
        Frames(1);
    }
    // The asking template holds references to this test's locals, so it must not stay registered
    // after they are gone.
    Resources::ClearTemplates();
}

TEST_F(SingletonTest, LoadedSingletonWithoutTemplateLogsThePath) {
    EXPECT_EQ(LoadedThing::Instance(), nullptr);
    EXPECT_TRUE(log->Contains("Singletons/LoadedThing", LogLevel::Error));
}

TEST_F(SingletonTest, AssetSingletonLoadsByClassNameOnceAndReportsMissingAssets) {
    // The instance is held statically and could remain from earlier use, so it is dropped here and
    // again at the end.
    AssetThing::ResetInstance();
    Resources::ClearAssets();
    EXPECT_EQ(AssetThing::Instance(), nullptr);
    EXPECT_TRUE(log->Contains("Could not find singleton asset AssetThing", LogLevel::Error));

    auto asset = std::make_shared<AssetThing>();
    asset->value = 7;
    // The earlier failed lookup is not remembered: once an asset is stored under the class name,
    // the next Instance call finds it.
    Resources::Put<AssetThing>("AssetThing", asset);
    ASSERT_EQ(AssetThing::Instance(), asset.get());
    // Instance has been called twice since the asset was stored, yet Init ran only on the first.
    EXPECT_EQ(AssetThing::Instance()->inits, 1);
    AssetThing::ResetInstance();
    Resources::ClearAssets();
}

}  // namespace
}  // namespace tl
