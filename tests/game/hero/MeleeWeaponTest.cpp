// The swinging weapons on the real engine with target dummies: the hero turning to its target
// in the physics step (the swings go where it looks), each weapon's hit with and without its
// perks (damage, stun, knockback), the shared strike cycle with one and two hands, a swing that
// finds nobody, the magic sword's wave, and the content check of the four files.
#include <cmath>
#include <filesystem>
#include <fstream>
#include "engine/core/ContentReader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "game/hero/BoneClub.h"
#include "game/hero/Club.h"
#include "game/hero/MagicSword.h"
#include "game/hero/MeleeContent.h"
#include "game/hero/MeleeSwing.h"
#include "game/hero/Sword.h"
#include "support/TempDir.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

// A dummy that remembers its stuns and knockbacks.
class PushDummy : public Dummy {
public:
    std::vector<float> stunTimes;
    struct Push {
        Vec3 direction;
        float distance, duration;
    };
    std::vector<Push> pushes;
    void Stun(float duration) override {
        Dummy::Stun(duration);
        stunTimes.push_back(duration);
    }
    void Knockback(const Vec3& direction, float distance, float duration) override {
        pushes.push_back({direction, distance, duration});
    }
};

class MeleeWeaponTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        ContentProblems problems;
        CheckMeleeContent(problems);
        ASSERT_TRUE(problems.empty()) << problems.First();
        RegisterMeleeTemplates();
    }
    // The hero at the origin holding only `weapon` (the rock it starts with goes).
    PlayerController* HeroWith(const char* weapon, MeleeWeapon** out) {
        PlayerController* hero = AddHero();
        for (const Ref<PlayerWeaponBase>& w : hero->weapons)
            if (w) GameObject::DestroyImmediate(w->gameObject());
        hero->weapons.clear();
        GameObject* go = Resources::Instantiate(weapon, &hero->node());
        *out = go ? go->GetComponent<MeleeWeapon>() : nullptr;
        if (*out) hero->weapons.emplace_back(*out);
        return hero;
    }
    PushDummy* AddPushDummy(const Vec3& pos) { return AddEnemy<PushDummy>(pos, 1000); }
    static float Yaw(const Vec3& forward) { return std::atan2(forward.x, forward.z) * 57.29578f; }
};

TEST_F(MeleeWeaponTest, TheHeroTurnsToItsTargetInThePhysicsStepAndItsSwingsFollow) {
    MeleeWeapon* club = nullptr;
    PlayerController* hero = HeroWith("Weapons/Club", &club);
    ASSERT_NE(club, nullptr);
    club->lastAttackTime = -1000;  // no swing: only the turn is watched
    Frames(3);
    // No target: the hero keeps looking where it was put (the figure's face, -z).
    EXPECT_NEAR(std::abs(Yaw(math::Rotate(hero->Facing(), math::Forward()))), 180.f, 1e-3f);
    AddPushDummy({5, 0, 0});  // to the right: 90 degrees from -z
    Steps(1);
    // A physics step turns by 720 degrees a second times 0.02 s, no more.
    const float first = Yaw(math::Rotate(hero->Facing(), math::Forward()));
    EXPECT_NEAR(std::abs(std::abs(first) - 180.f), 14.4f, 0.05f) << first;
    Steps(10);
    const Vec3 look = math::Rotate(hero->Facing(), math::Forward());
    EXPECT_NEAR(look.x, 1.f, 1e-3f);
    EXPECT_NEAR(look.z, 0.f, 1e-3f);
    // The weapon follows the look; the figure turns its face (-z) the same way.
    EXPECT_NEAR(club->node().forward().x, 1.f, 1e-3f);
    EXPECT_NEAR(-hero->playerModel->node().forward().x, 1.f, 1e-3f);
}

// One weapon's strike on a dummy in front, 2 units away, with the perks of the row.
TEST_F(MeleeWeaponTest, EachSwingDealsItsDamageAndPushAsItsPerksSay) {
    struct Row {
        const char* weapon;
        const char* perks;  // which perk fields the row sets
        float damage;       // each hit, before the enemy's multipliers (there are none)
        float push;         // knockback distance, 0 for none
        float stun;         // stun duration, 0 for none
    };
    const Row rows[] = {
        {"Weapons/Club", "", 3, 2, 0},
        {"Weapons/Club", "damage+stun", 6, 2, 0.75f},
        {"Weapons/BoneClub", "", 5, 2, 0},
        {"Weapons/BoneClub", "damage+knockback", 10, 5, 0},
        {"Weapons/Sword", "", 3, 2, 0},
        {"Weapons/MagicSword", "", 2, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.weapon) + " " + row.perks);
        const bool withPerks = row.perks[0] != 0;
        perks->club.hasDamage = perks->club.hasStun = withPerks;
        perks->club.stunDuration = 0.75f;
        perks->boneClub.hasDamage = perks->boneClub.hasKnockback = withPerks;
        perks->boneClub.knockbackStrength = 5;
        MeleeWeapon* weapon = nullptr;
        PlayerController* hero = HeroWith(row.weapon, &weapon);
        ASSERT_NE(weapon, nullptr);
        weapon->attackTimeBetween = 9;  // one swing (the clock starts at 10)
        PushDummy* enemy = AddPushDummy({0, 0, -2});  // in front of the figure's face
        const int coins = Coins();
        Steps(2);
        ASSERT_GE(enemy->hits.size(), 1u);
        EXPECT_FLOAT_EQ(enemy->hits[0], row.damage);
        EXPECT_TRUE(enemy->weaponHits[0]);
        EXPECT_GE(Coins(), coins + 1);  // a weapon hit pays its coin
        if (row.push > 0) {
            ASSERT_EQ(enemy->pushes.size(), 1u);
            EXPECT_FLOAT_EQ(enemy->pushes[0].distance, row.push);
            EXPECT_FLOAT_EQ(enemy->pushes[0].duration, 0.55f);
            EXPECT_NEAR(enemy->pushes[0].direction.z, -1.f, 1e-4f);  // away from the hero
        } else {
            EXPECT_TRUE(enemy->pushes.empty());
        }
        EXPECT_EQ(enemy->stunTimes, row.stun > 0 ? std::vector<float>{row.stun} : std::vector<float>{});
        EXPECT_LT(weapon->lastAttackTime, 0.03f);  // the strike reset the clock
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(MeleeWeaponTest, AStrikeComesEveryCooldownAndASecondHandAFifthIntoIt) {
    struct Row {
        bool dualWield;
        std::vector<int> hitSteps;  // physics steps (of 0.02 s) after the first strike that hit
        size_t hits;
    };
    // Both hands on the first step; then the second 0.2 s in, the main hand at 1 s.
    const Row rows[] = {{false, {0, 50, 100}, 3}, {true, {0, 10, 50, 60, 100}, 6}};
    for (const Row& row : rows) {
        MeleeWeapon* sword = nullptr;
        PlayerController* hero = HeroWith("Weapons/Sword", &sword);
        sword->attackTimeBetween = 1;
        sword->dualWield = row.dualWield;
        PlayerController::OnWeaponsUpdate.Invoke();  // the second blade shows with the second hand
        EXPECT_EQ(sword->sword2->activeSelf(), row.dualWield);
        PushDummy* enemy = AddPushDummy({0, 0, -2});
        ASSERT_TRUE(FramesUntil([&] { return !enemy->hits.empty(); }, 10));
        std::vector<int> steps{0};
        size_t seen = enemy->hits.size();
        for (int step = 1; step <= 105; ++step) {
            Steps(1);
            if (enemy->hits.size() > seen) steps.push_back(step);
            seen = enemy->hits.size();
        }
        EXPECT_EQ(steps, row.hitSteps) << row.dualWield;
        EXPECT_EQ(enemy->hits.size(), row.hits);
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
        Frames(1);
    }
}

// Seen from outside, a triangle winds so that its normal is (b - a) x (c - a). The renderer
// turns the front face round for a mirroring model (negative determinant, as the second hand's
// blade scaled by -1 along x has), so the mesh itself must not be wound the other way too, or
// the mirror image shows its inside.
TEST_F(MeleeWeaponTest, BothBladesOfADualWieldedSwordShowTheirOutside) {
    for (const char* weaponName : {"Weapons/Sword", "Weapons/MagicSword"}) {
        SCOPED_TRACE(weaponName);
        MeleeWeapon* sword = nullptr;
        PlayerController* hero = HeroWith(weaponName, &sword);
        ASSERT_NE(sword, nullptr);
        sword->dualWield = true;
        PlayerController::OnWeaponsUpdate.Invoke();
        for (GameObject* hand : {sword->sword1.get(), sword->sword2.get()}) {
            ASSERT_NE(hand, nullptr);
            auto* renderer = hand->GetComponentInChildren<MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            const Mesh& mesh = *renderer->mesh();
            const Mat4& m = renderer->node().localToWorld();
            const float drawnFacing = glm::determinant(glm::mat3(m)) < 0 ? -1.f : 1.f;
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
            int inside = 0;
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const Vec3 a = Vec3(m * glm::vec4(mesh.positions[mesh.indices[i]], 1));
                const Vec3 b = Vec3(m * glm::vec4(mesh.positions[mesh.indices[i + 1]], 1));
                const Vec3 c = Vec3(m * glm::vec4(mesh.positions[mesh.indices[i + 2]], 1));
                const Vec3 n = normalMatrix * mesh.normals[mesh.indices[i]];
                inside += drawnFacing * glm::dot(glm::cross(b - a, c - a), n) < 0;
            }
            EXPECT_EQ(inside, 0) << hand->name() << " of " << mesh.triangleCount() << " triangles";
        }
        GameObject::DestroyImmediate(hero->gameObject());
        Frames(1);
    }
}

TEST_F(MeleeWeaponTest, ASwingThatFindsNobodyPlaysNothingAndLeavesTheClockRunning) {
    MeleeWeapon* club = nullptr;
    HeroWith("Weapons/Club", &club);
    PushDummy* far = AddPushDummy({0, 0, -5});  // the target, beyond the club's reach
    Steps(30);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_NEAR(club->lastAttackTime, 10 + 30 * 0.02f, 1e-3f);
    EXPECT_FALSE(club->IsAttacking());
    EXPECT_FALSE(club->sword1->GetComponent<MeleeSwing>()->Playing());
    // It strikes on the first step the target comes within reach, and the hand swings.
    far->node().SetPosition({0, 0, -2.5f});
    Steps(2);
    EXPECT_EQ(far->hits.size(), 1u);
    EXPECT_TRUE(club->sword1->GetComponent<MeleeSwing>()->Playing());
}

TEST_F(MeleeWeaponTest, TheMagicSwordsWaveHitsEachEnemyOnceAndIsGoneAfterTenUnits) {
    MeleeWeapon* weapon = nullptr;
    HeroWith("Weapons/MagicSword", &weapon);
    auto* magic = dynamic_cast<WeaponMagicSword*>(weapon);
    ASSERT_NE(magic, nullptr);
    magic->attackTimeBetween = 9;  // one swing, one wave (the clock starts at 10)
    // In a row in front: within the swing, then only the wave's reach (which grows to 4.5).
    PushDummy* near = AddPushDummy({0, 0, -2});
    PushDummy* mid = AddPushDummy({0, 0, -6});
    PushDummy* far = AddPushDummy({0, 0, -9});
    PushDummy* beyond = AddPushDummy({0, 0, -16});
    Steps(2);
    EXPECT_EQ(near->hits.size(), 2u);  // the swing and the wave
    ASSERT_EQ(magic->LiveProjectileCount(), 1);
    // Two thirds of the way it has grown by a third and is dissolved (and faded) by almost half.
    Steps(35);
    const std::vector<ProjectileMagicSword*> waves = FindObjectsOfType<ProjectileMagicSword>(false);
    ASSERT_EQ(waves.size(), 1u);
    const ProjectileMagicSword& wave = *waves[0];
    const float k = wave.distMoved / 10;
    EXPECT_NEAR(k, 0.64f, 0.02f);
    EXPECT_FLOAT_EQ(wave.range, wave.startRange * (1 + 0.5f * k));
    EXPECT_FLOAT_EQ(wave.projectileGraphic->node().localScale().x, 1 + 0.5f * k);
    const Material* look = wave.projectileGraphic->GetComponent<MeshRenderer>()->material();
    EXPECT_FLOAT_EQ(look->GetFloat("_Threshold"), k - 0.2f);
    EXPECT_FLOAT_EQ(look->GetColor("_Color").a, 1 - (k - 0.2f));
    Steps(35);  // 1.4 s at 9 units a second: 12.6 units, beyond the end of its flight
    EXPECT_EQ(near->hits.size(), 2u);
    EXPECT_EQ(mid->hits.size(), 1u);
    EXPECT_EQ(far->hits.size(), 1u);
    EXPECT_TRUE(beyond->hits.empty());
    EXPECT_TRUE(mid->pushes.empty());  // no knockback from the magic sword
    Frames(1);
    EXPECT_EQ(magic->LiveProjectileCount(), 0);
    EXPECT_TRUE(FindObjectsOfType<ProjectileMagicSword>(false).empty());
}

TEST(MeleeContentCheck, ABadValueNamesItsFileAndField) {
    const struct {
        const char* file;
        const char* json;
        const char* field;
    } cases[] = {
        {"Club", R"({"baseDamage": 3, "attackTimeBetween": 0, "range": 3, "swipeAngle": 45})", "attackTimeBetween"},
        {"BoneClub", R"({"baseDamage": 3, "attackTimeBetween": 1, "range": -3, "swipeAngle": 45})", "range"},
        {"Sword", R"({"baseDamage": 3, "attackTimeBetween": 1, "range": 3, "swipeAngle": 200})", "swipeAngle"},
        {"Sword", R"({"baseDamage": 3, "attackTimeBetween": 1, "range": 3})", "swipeAngle"},
        {"MagicSword", R"({"baseDamage": 3, "attackTimeBetween": 1, "range": 3, "swipeAngle": 45, "wave": {"moveSpeed": 0}})",
         "wave.moveSpeed"},
        {"Club", R"({"baseDamage": "three", "attackTimeBetween": 1, "range": 3, "swipeAngle": 45})", "baseDamage"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "weapons");
        for (const char* name : {"Club", "BoneClub", "Sword", "MagicSword"})
            std::filesystem::copy_file(std::filesystem::path(TILELOOP_CONTENT_DIR) / "weapons" / (std::string(name) + ".json"),
                                       dir.path() / "weapons" / (std::string(name) + ".json"));
        std::ofstream(dir.path() / "weapons" / (std::string(c.file) + ".json"), std::ios::trunc) << c.json;
        Resources::SetContentDir(dir.path().string());
        ContentProblems problems;
        CheckMeleeContent(problems);
        ASSERT_EQ(problems.size(), 1u) << c.file << " " << c.field;
        const std::string line = problems.First();
        EXPECT_NE(line.find(std::string("weapons/") + c.file + ".json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
}

}  // namespace
}  // namespace tl::test
