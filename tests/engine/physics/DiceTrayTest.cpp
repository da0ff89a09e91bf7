// Dice throws in a private world: a recording is reproducible and replays exactly on kinematic
// dice in another world. (How the game's own thrower settles is tested with the board.)
#include <cstring>
#include "DiceTray.h"
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

using DiceTrayTest = PhysicsTest;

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
