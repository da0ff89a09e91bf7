// The bot's steering of the island hero through the real joystick: a held finger keeps the
// nearest enemy at a throw's distance (up to it when far, away when close, standing between),
// with the island clear it walks to the exit, and it lets go when the hero dies or there is
// nowhere to go.
#include <gtest/gtest.h>
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "game/bot/IslandSteering.h"
#include "tests/game/joystick/WalkFixture.h"

namespace tl::test {
namespace {

class IslandSteeringTest : public HeroMoverTest {
protected:
    void TearDown() override {
        IslandSteering::exitPoint = nullptr;
        HeroMoverTest::TearDown();
    }
    // Steps the bot's steering once a frame until `done` or `frames` pass.
    template <typename F> bool SteerUntil(IslandSteering& s, F&& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            s.Step();
            Frames(1);
        }
        return done();
    }
    static float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(IslandSteeringTest, KeepsTheNearestEnemyAtAThrowsDistanceThenWalksToTheExitAsTheCameraShowsThem) {
    // A camera above the island's side, looking down at it: the ground's axes are turned on
    // the screen, so only a way read off the screen leads the finger right.
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->node().SetPosition({18, 16, 0});
    camGo->node().SetRotation(math::LookRotation(Vec3(0, 0, 0) - Vec3(18, 16, 0)));
    camGo->AddComponent<Camera>();
    PlayerController* hero = Walker({-7, 0, -7});
    Dummy* near = AddEnemy({6, 0, -5}, 1e9f);  // 13 away
    Dummy* far = AddEnemy({-7, 0, 8}, 1e9f);   // 15 away
    Vec3 exit{7, 0, 8};
    IslandSteering::exitPoint = [&exit] { return std::optional<Vec3>(exit); };
    IslandSteering steer;
    auto toNear = [&] { return Flat(hero->node().position(), near->Position()); };

    // Far: it walks up to the nearest, and stands once it is within a throw.
    ASSERT_TRUE(SteerUntil(steer, [&] { return steer.holding() && hero->IsMoving(); }, 10));
    ASSERT_TRUE(SteerUntil(steer, [&] { return !steer.holding(); }, 600));
    EXPECT_LE(toNear(), IslandSteering::kApproach + 0.2f);
    EXPECT_GT(toNear(), IslandSteering::kApproach - 0.5f);
    for (int i = 0; i < 30; ++i) {
        steer.Step();
        Frames(1);
    }
    EXPECT_FALSE(steer.holding()) << "it stands while the enemy keeps its distance";
    EXPECT_FALSE(hero->IsMoving());

    // Close: it backs away until the enemy is at a throw's distance again.
    const Vec3 at = hero->node().position();
    near->node().SetPosition(at + math::Normalize(near->Position() - at) * 2.f);
    ASSERT_TRUE(SteerUntil(steer, [&] { return hero->IsMoving(); }, 10));
    ASSERT_TRUE(SteerUntil(steer, [&] { return !steer.holding(); }, 600));
    EXPECT_GE(toNear(), IslandSteering::kBackOff - 0.2f);
    EXPECT_LT(Flat(hero->node().position(), far->Position()), Flat(at, far->Position()) + 6) << "no flight across the island";

    for (Dummy* d : FindObjectsOfType<Dummy>(false)) d->Hit(2e9f, false, false);
    Frames(40);  // the dead leave
    ASSERT_TRUE(SteerUntil(steer, [&] { return Flat(hero->node().position(), exit) <= IslandSteering::kArrived; }, 600));
    steer.Step();
    EXPECT_FALSE(steer.holding());
}

TEST_F(IslandSteeringTest, AnEnemyOutOfReachBeyondTheEdgeMakesItBackAway) {
    PlayerController* hero = Walker({4, 0, 0});
    AddEnemy({kEdge + 6, 0, 0}, 1e9f);  // off the floor, where no walking reaches it
    IslandSteering steer;
    ASSERT_TRUE(SteerUntil(steer, [&] { return hero->node().position().x > kEdge - 0.05f; }, 200));
    ASSERT_TRUE(steer.holding()) << "still trying to get nearer";
    // Held against the edge for a while, then away from it.
    ASSERT_TRUE(SteerUntil(steer, [&] { return hero->node().position().x < kEdge - 1; }, 60 * 4));
    const float backAt = hero->node().position().x;
    for (int i = 0; i < 60; ++i) {
        steer.Step();
        Frames(1);
    }
    EXPECT_LT(hero->node().position().x, backAt - 2) << "it keeps backing away for a while";
}

TEST_F(IslandSteeringTest, LetsGoWithNowhereToGoOrWhenTheHeroDies) {
    PlayerController* hero = Walker({0, 0, 0});
    IslandSteering steer;
    steer.Step();
    EXPECT_FALSE(steer.holding()) << "no enemy, no exit";
    IslandSteering::exitPoint = [] { return std::optional<Vec3>(); };
    steer.Step();
    EXPECT_FALSE(steer.holding()) << "the way on is not open yet";
    AddEnemy({0, 0, 8}, 1e9f);
    steer.Step();
    Frames(1);
    steer.Step();
    Frames(3);
    ASSERT_TRUE(steer.holding());
    EXPECT_TRUE(hero->IsMoving());
    hero->Hit(PlayerController::health() + 1);
    steer.Step();
    EXPECT_FALSE(steer.holding());
    Frames(3);
    EXPECT_FALSE(hero->GetComponent<HeroMover>()->joystick().IsPressing());
}

}  // namespace
}  // namespace tl::test
