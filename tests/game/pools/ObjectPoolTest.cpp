// Pools on the real engine: lending order and growth, returns (twice, foreign), trimming back
// to the start count, and the end of a pool taking every copy it made with it.
#include <gtest/gtest.h>
#include <memory>
#include "engine/scene/Resources.h"
#include "game/pools/GenericObjectPool.h"
#include "game/pools/ObjectPool.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// Counts what the pool does to a copy. Each override passes the call on to PooledObject, so the
// normal lending and returning still happens.
class Counted : public PooledObject {
public:
    // Static, so it counts copies across all pools of a test; SetUp sets it back to 0.
    static inline int made = 0;
    int lent = 0, returned = 0;
    void Awake() override { ++made; }
    void OnInitPoolObj() override {
        ++lent;
        PooledObject::OnInitPoolObj();
    }
    void OnReturnedPoolObj() override {
        ++returned;
        PooledObject::OnReturnedPoolObj();
    }
};

using Pool = Generics::ObjectPool<Counted>;

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Counted::made = 0;
        // The pool makes its copies from this template by name, so it must be registered before
        // Make is called.
        Resources::RegisterTemplate("Test/Counted", [](Scene& scene) {
            GameObject* go = GameObject::Create("Counted", &scene);
            go->AddComponent<Counted>();
            return go;
        });
        pivot = GameObject::Create("Pivot");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Templates are registered globally, and would otherwise stay for the next test.
        Resources::ClearTemplates();
    }
    // count is both the number of copies made at once and the size that ResetToStartCount trims
    // back to. With changePivot a copy leaves the pivot when it is lent.
    std::unique_ptr<Pool> Make(int count, bool changePivot = false) {
        return std::make_unique<Pool>(Pool::Params{"Test/Counted", count, pivot, changePivot});
    }
    GameObject* pivot = nullptr;
};

// Unused copies form a queue: lent from the front, returned to the back, and a new copy is made
// only when the queue is empty.
TEST_F(PoolTest, AFreshPoolLendsItsCopiesOldestFirstAndGrowsOnDemand) {
    auto pool = Make(5);
    EXPECT_EQ(Counted::made, 5);
    EXPECT_EQ(pool->unusedCount(), 5);
    Counted* first = pool->unusedObjects[0].get();
    EXPECT_FALSE(first->gameObject()->activeSelf());  // waits inactive

    std::vector<Counted*> lent;
    for (int i = 0; i < 5; ++i) lent.push_back(pool->GetObject());
    EXPECT_EQ(lent[0], first);
    EXPECT_EQ(Counted::made, 5);  // none made for the first five
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->lent, 1);

    Counted* sixth = pool->GetObject();
    EXPECT_EQ(Counted::made, 6);
    EXPECT_EQ(pool->usedCount(), 6);

    // Returned copies go to the end of the line.
    pool->ReturnObject(lent[2]);
    // A copy can also return itself, and ends up in the same queue as one handed to ReturnObject.
    sixth->ReturnToPool();
    EXPECT_EQ(pool->unusedObjects.front().get(), lent[2]);
    EXPECT_EQ(pool->unusedObjects.back().get(), sixth);
    EXPECT_FALSE(sixth->gameObject()->activeSelf());
    // A returned copy hangs under the pivot again.
    EXPECT_EQ(&sixth->node().parent()->gameObject()->node(), &pivot->node());
    EXPECT_EQ(pool->GetObject(), lent[2]);
}

TEST_F(PoolTest, ReturningTwiceOrAForeignCopyIsLoggedAndKeepsTheListsSound) {
    auto pool = Make(1);
    Counted* c = pool->GetObject();
    pool->ReturnObject(c);
    // The second return must not queue the copy again, or it could later be lent to two users at
    // once.
    pool->ReturnObject(c);
    EXPECT_TRUE(log->Contains("Returned object already in unused?"));
    EXPECT_EQ(pool->unusedCount(), 1);
    EXPECT_EQ(pool->usedCount(), 0);

    // Made from the same template but not by the pool, so the pool has it in neither list.
    GameObject* stray = Resources::Instantiate("Test/Counted");
    pool->ReturnObject(stray->GetComponent<Counted>());
    EXPECT_TRUE(log->Contains("Returned object does not belong to this pool?"));
    EXPECT_EQ(pool->unusedCount(), 2);  // adopted
    EXPECT_FALSE(stray->activeSelf());
    pool->ReturnObject(nullptr);  // ignored
    EXPECT_EQ(pool->unusedCount(), 2);
}

// The surplus is used + unused minus the start count of 5, and only unused copies can pay for it.
// With 3 used and 5 unused, 3 go. With 7 and 1 the surplus is also 3, but only 1 can go.
TEST_F(PoolTest, TrimmingDestroysSurplusUnusedCopiesOnly) {
    struct Case {
        int used, unused, destroyed;
    };
    for (const Case& k : {Case{3, 5, 3}, Case{7, 1, 1}, Case{2, 3, 0}, Case{6, 0, 0}}) {
        auto pool = Make(5);
        std::vector<Counted*> lent;
        // Lends all copies first, which makes the pool grow, and then returns some. Each case must
        // add up to at least 5, or copies that were never lent would add to the unused count.
        for (int i = 0; i < k.used + k.unused; ++i) lent.push_back(pool->GetObject());
        for (int i = 0; i < k.unused; ++i) pool->ReturnObject(lent[static_cast<size_t>(i)]);
        // Taken before the trim; a Ref turns false once its object is destroyed. In the first case
        // entries 0 and 1 stay alive, and 2 to 4 go.
        std::vector<Ref<Counted>> unused(pool->unusedObjects.begin(), pool->unusedObjects.end());
        pool->ResetToStartCount();
        EXPECT_EQ(pool->unusedCount(), k.unused - k.destroyed) << k.used << "/" << k.unused;
        EXPECT_EQ(pool->usedCount(), k.used);
        // The last unused ones go, at once.
        for (size_t i = 0; i < unused.size(); ++i)
            EXPECT_EQ(static_cast<bool>(unused[i]), static_cast<int>(i) < k.unused - k.destroyed) << i;
    }
}

TEST_F(PoolTest, APoolThatEndsTakesEveryCopyItMadeWithIt) {
    Ref<Counted> unused, lentRoot, lentLater;
    {
        auto pool = Make(3, true);
        // The last in the queue, so the two loans below leave it unused.
        unused = pool->unusedObjects[2].get();
        lentRoot = pool->GetObject();
        EXPECT_EQ(lentRoot->node().parent(), nullptr);  // detached when lent
        lentLater = pool->GetObject();
        EXPECT_EQ(Counted::made, 3);
        // Lent copies no longer hang under the pivot, so the pool itself has to keep track of them
        // to end them.
        pool.reset();
    }
    EXPECT_FALSE(lentRoot);
    EXPECT_FALSE(lentLater);
    EXPECT_FALSE(unused);

    // Lent copies go too, whether the pool is cleared or destroyed.
    auto pool = Make(1);
    Counted* out = pool->GetObject();
    pool->DestroyAll();
    EXPECT_FALSE(Ref<Counted>(out));
    // A pool that starts empty makes its first copy on demand, and must end that one too.
    auto second = Make(0);
    Counted* late = second->GetObject();
    Ref<Counted> lateRef = late;
    second.reset();
    EXPECT_FALSE(lateRef);
    // Runs a frame after the copies are gone, so anything still pointing at them would be touched
    // here.
    Frames(1);
}

// A missing template leaves the pool empty and GetObject returns null, so callers have to check
// the result.
TEST_F(PoolTest, AMissingTemplateMakesNothingAndSaysSo) {
    Pool pool(Pool::Params{"Test/Nothing", 3, pivot, false});
    EXPECT_EQ(pool.unusedCount(), 0);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_TRUE(log->Contains("Pool template missing: Test/Nothing"));
}

TEST_F(PoolTest, TheHolderDestroysLentPickupsWhenItEnds) {
    // The settings are filled by position, so the values must follow the order of the fields in
    // PoolSettings.
    Resources::Put<PoolSettings>(ObjectPool::kSettingsAsset, std::make_shared<PoolSettings>(PoolSettings{
                                                                 "", 1, "Test/Counted", 2, "", 5, "", ""}));
    RegisterPoolTemplates();
    Resources::RegisterTemplate("Test/Counted", [](Scene& scene) {
        GameObject* go = GameObject::Create("Counted", &scene);
        go->AddComponent<Counted>();
        return go;
    });
    PooledObject* pickup = ObjectPool::GetPickup();
    ASSERT_NE(pickup, nullptr);
    // Once outside the holder's hierarchy the pickup does not end with its parent; only the pool
    // can take it along.
    pickup->node().SetParent(nullptr, true);  // carried off somewhere in the scene
    Ref<PooledObject> ref = pickup;
    EXPECT_EQ(ObjectPool::GetLightningChain(), nullptr);  // not in the game yet
    EXPECT_TRUE(log->Contains("No pool for lightning chains"));
    GameObject::Destroy(ObjectPool::Instance()->gameObject());
    // Lets the holder's destruction go through before the Ref is checked.
    Frames(1);
    EXPECT_FALSE(ref);
    // TearDown clears the templates; the settings put in above are dropped here.
    Resources::ClearAssets();
}

}  // namespace
}  // namespace tl::test
