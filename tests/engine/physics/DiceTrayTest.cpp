// Dice throws in a private world: they settle inside the budget, and a recording is
// reproducible and replays exactly on kinematic dice in another world.
#include <cstring>
#include "DiceTray.h"
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

using DiceTrayTest = PhysicsTest;

TEST_F(DiceTrayTest, SeededThrowsSettleWithinTheFrameBudget) {
    Random::InitState(99);
    DiceTray tray;
    const int throws = 150;
    int settled = 0, flat = 0;
    for (int i = 0; i < throws; ++i) {
        const DiceThrowResult r = tray.Throw(100);
        settled += r.settled;
        flat += r.settled && r.flat();
        ASSERT_EQ(r.recordings[0].positions.size(), size_t(r.frames));
        ASSERT_EQ(r.recordings[1].rotations.size(), size_t(r.frames));
        for (int d = 0; d < 2; ++d) {  // never through the tray
            const Vec3 p = tray.die(d)->position();
            EXPECT_GT(p.y, 0.3f);
            EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 5.f);
        }
    }
    EXPECT_GE(settled, throws * 97 / 100);
    EXPECT_GE(flat, throws * 95 / 100);
}

TEST_F(DiceTrayTest, SameSeedRecordsTheSameThrowAndTheReplayMatchesIt) {
    auto record = [](uint64_t seed) {
        Random::InitState(seed);
        DiceTray tray;
        tray.Throw();  // a second throw also depends only on the seed
        return tray.Throw();
    };
    const DiceThrowResult first = record(5), second = record(5);
    ASSERT_EQ(first.frames, second.frames);
    for (int d = 0; d < 2; ++d) {
        const auto& a = first.recordings[d];
        const auto& b = second.recordings[d];
        EXPECT_EQ(0, std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(Vec3)));
        EXPECT_EQ(0, std::memcmp(a.rotations.data(), b.rotations.data(), a.rotations.size() * sizeof(Quat)));
    }
    EXPECT_EQ(first.upFace, second.upFace);

    // Replay: visible kinematic dice in the main world, one recorded frame per step.
    PhysicsWorld main("Main");
    Floor(main, -10);
    PhysicsBody* shown[2] = {Cube(main, {0, 0, 0}, BodyType::Kinematic), Cube(main, {2, 0, 0}, BodyType::Kinematic)};
    for (int d = 0; d < 2; ++d) {
        shown[d]->SetInterpolate(true);
        shown[d]->Teleport(first.recordings[d].positions[0], first.recordings[d].rotations[0]);
    }
    for (int f = 1; f < first.frames; ++f) {
        for (int d = 0; d < 2; ++d) {
            shown[d]->MovePosition(first.recordings[d].positions[f]);
            shown[d]->MoveRotation(first.recordings[d].rotations[f]);
        }
        main.Step(0.02f);
        for (int d = 0; d < 2; ++d) {
            EXPECT_LT(glm::distance(shown[d]->position(), first.recordings[d].positions[f]), 1e-5f);
            EXPECT_LT(math::Angle(shown[d]->rotation(), first.recordings[d].rotations[f]), 0.05f);
        }
    }
    for (int d = 0; d < 2; ++d) EXPECT_EQ(DiceTray::UpFace(shown[d]->rotation()), first.upFace[d]);
}

}  // namespace
}  // namespace tl::test
