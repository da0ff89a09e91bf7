#include <gtest/gtest.h>
#include "engine/core/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/BossEmerge.h"
#include "engine/render/MeshBuilder.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/DieFace.h"
#include "engine/services/Haptics.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;

TEST(DieFaceTest, FaceTableMatchesThePipsOfTheDieMesh) {
    const Vec3 dirs[6] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(DieFace::IdxToFaceDir(f), dirs[f]) << f;
        EXPECT_EQ(meshes::DieSideValue(dirs[f]), f + 1) << f;
        // Opposite faces add up to 7.
        EXPECT_EQ(meshes::DieSideValue(-dirs[f]) + f + 1, 7) << f;
    }
    EXPECT_EQ(DieFace::IdxToFaceDir(-1), dirs[0]);
    EXPECT_EQ(DieFace::IdxToFaceDir(6), dirs[0]);
    // Lying on a side: rotations that bring each face up; 45 degrees is an edge.
    struct Case {
        Quat rotation;
        int up;
    };
    const Case cases[] = {
        {math::Identity(), 0},
        {math::AngleAxis(90, math::Forward()), 1},   // +X turned up
        {math::AngleAxis(90, math::Right()), 2},     // -Z turned up
        {math::AngleAxis(-90, math::Right()), 3},
        {math::AngleAxis(-90, math::Forward()), 4},
        {math::AngleAxis(180, math::Right()), 5},
        {math::AngleAxis(45, math::Right()), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(DieFace::GetUpFace(c.rotation), c.up) << c.up;
}

class DiceTest : public BoardTest {
protected:
    DiceThrowerPrecalc* dice() { return MainBoard::DiceThrower(); }
    // Throws and waits for the replay; returns the reported values.
    std::pair<int, int> Throw(std::vector<int> wanted) {
        std::pair<int, int> got{0, 0};
        bool done = false;
        dice()->RecordAndReplay([&](int a, int b) {
            got = {a, b};
            done = true;
        }, std::move(wanted));
        EXPECT_TRUE(FramesUntil([&] { return done; }, 400));
        return got;
    }
    int VisibleUpValue(int i) {
        const Quat r = dice()->diceSource[static_cast<size_t>(i)]->node().rotation();
        return DieFace::GetUpFace(r) + 1;
    }
};

TEST_F(DiceTest, WantedFacesEndOnTopWhateverTheSimulationDid) {
    ASSERT_NE(dice(), nullptr);
    ASSERT_TRUE(dice()->IsInitialised());
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Random::InitState(seed);
        const int a = static_cast<int>(seed % 6) + 1, b = 6 - static_cast<int>(seed % 6);
        EXPECT_EQ(Throw({a, b}), std::make_pair(a, b)) << seed;
        EXPECT_EQ(VisibleUpValue(0), a);
        EXPECT_EQ(VisibleUpValue(1), b);
        EXPECT_FALSE(dice()->isReplaying);
    }
    EXPECT_TRUE(log->Contains("Roll complete, tweak results", LogLevel::Error));
}

TEST_F(DiceTest, AFreeThrowShowsWhatTheSimulationProduced) {
    const auto [a, b] = Throw({});
    for (int i = 0; i < 2; ++i) {
        const DiceRollRecording& rec = dice()->recordings[static_cast<size_t>(i)];
        EXPECT_EQ(rec.rotOffset, math::Identity());
        EXPECT_EQ(DieFace::GetUpFace(rec.rotations.back()), rec.upFace);
    }
    EXPECT_EQ(a, VisibleUpValue(0));
    EXPECT_EQ(b, VisibleUpValue(1));
    // One recorded frame per physics step.
    EXPECT_EQ(dice()->recordings[0].positions.size(), dice()->recordings[1].positions.size());
}

TEST_F(DiceTest, ReMappingTurnsTheWantedFaceOntoTheOneThatLandedOnTop) {
    // Simulated face index 2 (back) up, wish 5 (index 4, left).
    const Quat offset = math::FromToRotation(DieFace::IdxToFaceDir(4), DieFace::IdxToFaceDir(2));
    EXPECT_LT(glm::length(math::Rotate(offset, {-1, 0, 0}) - Vec3(0, 0, -1)), 1e-5f);
    const Quat landed = math::AngleAxis(90, math::Right());  // back faces up
    ASSERT_EQ(DieFace::GetUpFace(landed), 2);
    const Quat shown = landed * offset;
    EXPECT_GT(glm::dot(math::Rotate(shown, {-1, 0, 0}), math::Up()), 0.999f);
    EXPECT_EQ(DieFace::GetUpFace(shown), 4);
}

TEST_F(DiceTest, ARepeatedThrowKeepsTheWish) {
    // A tight frame budget makes throws fail; the repeat must still show the wished faces.
    dice()->maxFrames = 12;
    bool repeated = false;
    for (uint64_t seed = 1; seed <= 30 && !repeated; ++seed) {
        Random::InitState(seed);
        const auto got = Throw({2, 6});
        EXPECT_EQ(got, std::make_pair(2, 6)) << seed;
        repeated = dice()->lastThrowAttempts() > 1;
    }
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(log->Contains("Roll failed, try again"));
}

TEST_F(DiceTest, DiceRestingOnAnEdgeCompleteTheThrowThenThrowAgain) {
    // Dice that start corner-up and fall asleep at once, mid-tumble, rest on an edge.
    const Quat cornerUp = math::AngleAxis(45, math::Right()) * math::AngleAxis(35.26f, math::Forward());
    for (int i = 0; i < 2; ++i) {
        PhysicsBody* copy = dice()->dieCopy(i);
        copy->SetSleepThresholds(1e6f, 1e6f);
        copy->Teleport(copy->position(), cornerUp);
    }
    dice()->dicePhysicsScene()->SetDeactivationTime(1e-4f);
    Random::InitState(7);
    EXPECT_EQ(Throw({2, 6}), std::make_pair(2, 6));
    EXPECT_GT(dice()->lastThrowAttempts(), 1);
    const auto& records = log->records;
    int edges = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].msg != "Roll failed, dice not laying flat!") continue;
        ++edges;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(records[i - 1].msg, "Roll complete, tweak results") << "each rested throw is complete first";
    }
    EXPECT_GT(edges, 0);
}

// The game's own thrower, tray and settling (content/board/Dice.json): seeded throws come to
// rest within the frame budget, nearly always lying flat, and never leave the tray.
TEST_F(DiceTest, TheGamesThrowsSettleFlatInsideTheTrayWithinTheirBudget) {
    const DiceData& settings = dice()->settings;
    ASSERT_FALSE(settings.boundary.empty());
    const DiceBox* floor = &settings.boundary[0];
    for (const DiceBox& b : settings.boundary)
        if (b.center.y < floor->center.y) floor = &b;
    const float floorTop = floor->center.y + floor->halfExtents.y;
    const float keepOut = settings.dieSize * 0.3f;  // a die's centre never comes this close to a wall
    Random::InitState(99);
    const int throws = 150;
    int firstTry = 0;
    for (int i = 0; i < throws; ++i) {
        dice()->RecordRoll({});
        firstTry += dice()->lastThrowAttempts() == 1;
        for (const DiceRollRecording& rec : dice()->recordings) {
            for (const Vec3& p : rec.positions)
                for (const DiceBox& b : settings.boundary) {
                    const Vec3 d = glm::abs(p - b.center) - b.halfExtents;
                    ASSERT_GT(std::max({d.x, d.y, d.z}), keepOut) << "throw " << i << ": a die went into the tray";
                }
            const Vec3 rest = rec.positions.back();
            EXPECT_GT(rest.y, floorTop) << i;
            EXPECT_LT(std::abs(rest.x - floor->center.x), floor->halfExtents.x) << i;
            EXPECT_LT(std::abs(rest.z - floor->center.z), floor->halfExtents.z) << i;
        }
    }
    EXPECT_GE(firstTry, throws * 95 / 100) << "settled and flat at the first try";
    EXPECT_LE(log->Count("Roll failed, try again"), throws * 3 / 100) << "still rolling after the budget";
}

// Physics steps come 50 times a second, frames 60: a frame drawn between two steps shows the
// dice part of the way between two recorded poses, so none repeats the last one in flight.
TEST_F(DiceTest, EveryDrawnFrameOfTheReplayMovesTheDiceBetweenRecordedPoses) {
    Random::InitState(3);
    bool done = false;
    dice()->RecordAndReplay([&](int, int) { done = true; }, {});
    const DiceRollRecording& rec = dice()->recordings[0];
    const int flying = static_cast<int>(rec.positions.size()) / 2;  // well before the dice rest
    ASSERT_GT(flying, 5);
    const GameObject& die = *dice()->diceSource[0];
    Vec3 previous = die.node().position();
    int frames = 0, repeats = 0;
    while (!done && frames < 400) {
        Frames(1);
        ++frames;
        const int shown = dice()->replayFrameIdx - 1;  // the frame the last physics step showed
        if (done || shown < 0 || shown + 1 >= flying) continue;
        const Vec3 p = die.node().position();
        repeats += p == previous;
        previous = p;
        // On the way from the frame shown at the last step to the one the next step shows.
        const Vec3 a = rec.positions[static_cast<size_t>(shown)], b = rec.positions[static_cast<size_t>(shown + 1)];
        const float t = glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-12f);
        EXPECT_GE(t, -1e-4f) << frames;
        EXPECT_LE(t, 1 + 1e-4f) << frames;
        EXPECT_LT(glm::length(a + (b - a) * t - p), 1e-4f) << frames;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(repeats, 0) << "frames drawn between two steps moved on";
    EXPECT_EQ(die.node().position(), rec.positions.back()) << "the replay ends on the recorded rest";
}

// The boss stands in the tray: thrown at a hero behind it, the dice bounce off its body.
TEST_F(DiceTest, DiceThrownPastTheBossBounceOffItsBody) {
    BossEmerge* boss = board->bossEmerge.get();
    ASSERT_NE(boss, nullptr);
    boss->DisableAll();
    dice()->RecordRoll({});
    EXPECT_TRUE(dice()->trayContentBodies().empty()) << "no boss shown, nothing in the tray";

    boss->levels[2].ForceActivate();  // the largest stage, alone
    const SphereCollider* body = boss->levels[2].obj->GetComponent<SphereCollider>();
    ASSERT_NE(body, nullptr);
    const Vec3 centre = body->node().TransformPoint(body->center);
    // A die's centre keeps this far from the boss's: the body's radius and some of the die (a
    // hard hit may sink in a little, a die passing through comes far closer).
    const float reach = body->LocalShape().radius + dice()->settings.dieSize * 0.3f;
    // The hero behind the boss, seen from the thrower.
    PlayerMovement::Instance()->node().SetPosition(centre * 3.f);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        dice()->RecordRoll({});
        ASSERT_EQ(dice()->trayContentBodies().size(), 1u);
        float closest = 1e9f;
        for (const auto& rec : dice()->recordings)
            for (const Vec3& p : rec.positions) closest = std::min(closest, glm::distance(p, centre));
        EXPECT_GE(closest, reach) << "seed " << seed << ": a die went into the boss";
    }
}

TEST(DiceWithoutEngineTest, NothingIsThrownOutsideARunningGame) {
    DiceThrowerPrecalc thrower;
    thrower.RecordRoll({3, 5});
    EXPECT_FALSE(thrower.IsInitialised());
    EXPECT_EQ(thrower.lastThrowAttempts(), 0);
    EXPECT_TRUE(thrower.recordings[0].positions.empty());
}

TEST_F(DiceTest, ThrowsFeelTheirWayOut) {
    Haptics::Clear();
    Throw({1, 1});
    Frames(30);  // the last tick comes 0.45 s after the request
    EXPECT_EQ(Haptics::Count(HapticPreset::MediumImpact), 1);
    EXPECT_EQ(Haptics::Count(HapticPreset::Selection), 4);
}

}  // namespace
}  // namespace tl
