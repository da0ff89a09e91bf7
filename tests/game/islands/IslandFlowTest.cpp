// The island mode's road on the real game: the start island and its hero, the end zone, the
// throw, an island rising with its patches and enemies, its completion (once), the campfire
// island's rest, the die's evolution and the boss island.
#include <gtest/gtest.h>
#include "engine/anim/AnimationController.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/arena/Pickup.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyValues.h"
#include "game/islands/EnemySpawner.h"
#include "game/islands/IslandEnemyGuard.h"
#include "game/pools/ObjectPool.h"
#include "game/progression/PlayerData.h"
#include "game/islands/IslandBuilder.h"
#include "game/popups/CampfirePopup.h"
#include "game/screens/CanvasController.h"
#include "tests/game/islands/IslandFixture.h"

namespace tl::test {
namespace {

using T = DiceSideType;

// Lets a test choose the island to come instead of depending on the seeded draw. ForceNextIsland
// belongs after StartIslands, which prepares the island and its selected side, and before the
// throw that brings the island up.
class IslandFlowTest : public IslandTest {
protected:
    // The prepared island will be made from this template, on a side of this kind.
    void ForceNextIsland(const std::string& templateName, DiceSide side) {
        // Only the selected side is overwritten, and in both arrays at the same index: the side
        // carries kind and pips, the name says which template is built. Changing one alone would
        // leave a side whose island is of another kind.
        const size_t s = static_cast<size_t>(islands->selectedDieFaceIdx);
        islands->diceSides[s] = side;
        islands->rolledIslandsOnDice[s] = templateName;
    }
};

TEST_F(IslandFlowTest, TheStartIslandHoldsTheHeroAndItsEndZoneOpensTheDieAtOnce) {
    StartIslands();
    ASSERT_EQ(islands->islands.size(), 1u);
    EXPECT_EQ(islands->waterPlaneLevel1->activeSelf(), PlayerData::Levels::SelectedLevelIdx.value() == 0);
    IslandController* start = islands->islands[0].get();
    EXPECT_EQ(start->type, T::StartTile);
    ASSERT_TRUE(Hero());
    EXPECT_TRUE(Hero()->GetComponent<PlayerController>());
    const Vec3 spawn = start->node().TransformPoint(start->playerSpawnPosition);
    EXPECT_LT(math::Distance(Hero()->node().position(), spawn), 1e-3f);
    // The first island waits in front, its end zone behind it open.
    ASSERT_EQ(Behind(), start);
    // The index already names the prepared island while the islands list still holds the start
    // island alone; a prepared island is reached through CurrentIsland.
    EXPECT_EQ(islands->islandIdx, 1);
    EXPECT_NEAR(islands->CurrentIsland()->node().position().z - start->node().position().z, kIslandSpacing, 1e-4f);
    EXPECT_TRUE(islands->CurrentIsland()->readyToRoll);
    EXPECT_TRUE(start->endZone->gameObject()->activeInHierarchy());
    // The island in front has its navigation only once it rises.
    EXPECT_TRUE(start->surface->HasData());
    EXPECT_FALSE(islands->CurrentIsland()->surface->HasData());

    WalkIntoEndZone();
    EXPECT_TRUE(islands->diceRollOpen) << "the start island throws the die without evolving it";
    EXPECT_TRUE(start->endZone->hasTriggered);
    // hasTriggered latches on the first entry, so the hero standing in the zone through several
    // physics steps opens the die just once.
    EXPECT_FALSE(start->endZone->TryTrigger(Hero()->GetComponent<PlayerController>())) << "a second entry does nothing";
}

// MayTrigger is asked directly, without walking the hero in. Asking changes nothing, which is why
// one zone can serve for every condition in turn and still be untriggered at the end.
TEST_F(IslandFlowTest, TheEndZoneWaitsForTheHeroAloneAndNotWhileTheDieIsUp) {
    StartIslands();
    EndZone* zone = Behind()->endZone.get();
    auto* hero = Hero()->GetComponent<PlayerController>();
    EXPECT_FALSE(zone->MayTrigger(nullptr));
    EXPECT_FALSE(zone->MayTrigger(Behind())) << "something that is not the hero";
    EXPECT_TRUE(zone->MayTrigger(hero));
    islands->diceRollOpen = true;
    EXPECT_FALSE(zone->MayTrigger(hero));
    islands->diceRollOpen = false;
    // The hook is static and shared by all end zones. It has to be cleared again after the check,
    // or it would go on holding zones shut beyond this test.
    EndZone::levelUpInProgress = [] { return true; };
    EXPECT_FALSE(zone->MayTrigger(hero));
    EndZone::levelUpInProgress = nullptr;
    // The hero far away never enters.
    PutHero(Behind()->node().position() + Vec3{0, kPipHeight, 0});
    Frames(5);
    EXPECT_FALSE(zone->hasTriggered);
}

TEST_F(IslandFlowTest, PickupsLyingAboutHoldTheHeroAtTheEndZoneUntilTheyAreCollected) {
    StartIslands();
    auto* pickup = dynamic_cast<Pickup*>(ObjectPool::GetPickup());
    ASSERT_TRUE(pickup);
    pickup->Setup(Behind()->node().position() + Vec3{2, kPipHeight, 0}, Reward{});
    // Guards the set-up: with no active pickup the zone would open on entry, and the check below
    // would fail for a reason that has nothing to do with pickups.
    ASSERT_TRUE(Pickup::HasActivePickups());
    WalkIntoEndZone();
    EXPECT_FALSE(Behind()->endZone->hasTriggered);
    Pickup::ForceReturnPickups();
    // The hero still stands in the zone: the next physics step lets it through.
    Frames(2);
    EXPECT_TRUE(Behind()->endZone->hasTriggered);
    EXPECT_TRUE(islands->diceRollOpen);
}

TEST_F(IslandFlowTest, TheEnemiesComeUpAlsoWhenTheRiseNeverMadeThePatches) {
    // The patches come from the rise's animation event; a rise that never fires it (an island
    // without its animation) must not leave the island without its fight.
    StartIslands();
    ForceNextIsland("Islands/Hard0", {T::HardCombat, 0});
    WalkIntoEndZone();
    ASSERT_TRUE(WaitForDiePopup());
    // The steps of ThrowDie are written out because the animation must be switched off between the
    // throw and the confirmation. Once the island is confirmed it starts to rise, and its event
    // could fire before the test gets hold of it.
    islands->RollDice();
    Frames(kPopupThrowFrames);
    islands->CurrentIsland()->anim->SetEnabled(false);
    islands->ConfirmIsland();
    const int before = readyCount;
    ASSERT_TRUE(FramesUntil([&] { return readyCount > before; }, 300));
    // Four of each is what Islands/Hard0 brings, where Islands/Normal0 brings three. With the
    // animation disabled no event can have made the patches, so they come from the spawn itself.
    EXPECT_EQ(islands->CurrentIsland()->enemySpawnPatches.size(), 4u);
    EXPECT_EQ(islands->CurrentIsland()->spawnedEnemies.size(), 4u);
    ASSERT_TRUE(KillAll());
    ASSERT_TRUE(ChoosePerk());
    EXPECT_EQ(completedCount, 1);
}

// Follows one fight from the throw to the opened way on: confirm, rise, pips, enemies, kill, perk
// choice, completion. The counters are read between the stages because the order of these events
// is what the test protects.
TEST_F(IslandFlowTest, AnIslandsEnemiesStartOnceItHasRisenAndItCompletesOnce) {
    StartIslands();
    ForceNextIsland("Islands/Normal0", {T::NormalCombat, 0});
    WalkIntoEndZone();
    ASSERT_TRUE(WaitForDiePopup());
    ThrowDie();
    IslandController* island = islands->CurrentIsland();
    // Confirms that the forced template was really the one built; the counts of three further down
    // hold for this template.
    ASSERT_EQ(island->templateName, "Islands/Normal0");
    EXPECT_TRUE(island->surface->HasData()) << "baked as it starts to rise";
    EXPECT_FALSE(Behind()->surface->HasData()) << "the island left behind gives up its mesh";
    EXPECT_TRUE(island->spawnedEnemies.empty());
    // Near the rise's end the thrown side's three pips fly off the die onto their spots.
    auto flyingPips = [&] {
        // Counts by name among the island's direct children, adding one for each match. Pips hung
        // elsewhere in the scene or renamed would read as none, and the wait below would run out.
        int n = 0;
        for (SceneNode* child : island->node().children()) n += child->gameObject()->name() == "FlyingPip";
        return n;
    };
    // The wait ends on the first frame that shows a pip, and the next check wants all three on
    // that same frame, so they have to be made together and not one after another.
    ASSERT_TRUE(FramesUntil([&] { return flyingPips() > 0; }, 120));
    EXPECT_EQ(flyingPips(), 3);
    const int before = readyCount;
    ASSERT_TRUE(FramesUntil([&] { return readyCount > before; }, 300));
    EXPECT_EQ(flyingPips(), 0) << "landed and gone";
    // Three pips: three patches (the rise's event and the spawn make them once) and three
    // enemies, started, and the hero ready.
    ASSERT_EQ(island->enemySpawnPatches.size(), 3u);
    ASSERT_EQ(island->spawnedEnemies.size(), 3u);
    for (const Ref<GameObject>& e : island->spawnedEnemies) {
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->GetComponent<Enemy>()->enabled());
        EXPECT_NEAR(e->node().position().y, island->node().position().y + kPipHeight, 0.5f);
    }
    EXPECT_TRUE(PlayerController::IsReady());
    EXPECT_EQ(EnemyController::EnemyCount(), 3);

    ASSERT_TRUE(KillAll());
    Frames(2);
    // Two separate signals: this one turns true as soon as the fight is won, while completedCount
    // follows OnIslandCompleted, which is raised only after the perk choice. The index and the end
    // zone go with the second.
    EXPECT_TRUE(IslandsManager::CurrentIslandCompleted());
    // The fight ends in the perk choice; the way on opens once it is made.
    EXPECT_EQ(completedCount, 0);
    EXPECT_EQ(islands->islandIdx, 1);
    EXPECT_FALSE(island->endZone->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ChoosePerk());
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(islands->islandIdx, 2);
    // Completion prepares the next island, which makes the island just fought the previous one.
    // Its end zone is the one now open.
    EXPECT_EQ(Behind(), island);
    EXPECT_TRUE(island->endZone->gameObject()->activeInHierarchy());
    // Another emptying of the registry, or a second completion, prepares nothing more.
    EnemyController::OnAllEnemiesDied.Invoke();
    islands->CurrentIslandComplete();
    EXPECT_EQ(islands->islandIdx, 2);
    EXPECT_EQ(completedCount, 1);
}

// Takes both ways out of play in a real island fight. The enemy beside the island must return
// alive, the one below must die, and neither may keep the island from being completed.
TEST_F(IslandFlowTest, AnEnemyBesideTheIslandComesBackOneBelowItIsOutOfPlayAndTheIslandCompletes) {
    StartIslands();
    ForceNextIsland("Islands/Normal0", {T::NormalCombat, 0});
    ASSERT_TRUE(GoToNextIsland());
    IslandController* island = islands->CurrentIsland();
    auto* guard = island->GetComponent<IslandEnemyGuard>();
    ASSERT_TRUE(guard) << "every island keeps its enemies in play";
    ASSERT_EQ(island->spawnedEnemies.size(), 3u);
    Enemy* beside = island->spawnedEnemies[0]->GetComponent<Enemy>();
    Enemy* below = island->spawnedEnemies[1]->GetComponent<Enemy>();
    beside->health = beside->maxHealth = 1e6f;  // the hero's throws must not settle it first
    // The two spots differ in kind: 3 past the +x edge at the height of the top counts as beside,
    // while 4 under the top and within the outline counts as below.
    beside->enemyLogic->MoveBody(island->node().TransformPoint({kIslandHalfSize + 3, kIslandTopHeight, 0}));
    below->enemyLogic->MoveBody(island->node().TransformPoint({0, kIslandTopHeight - 4, 2}));
    // Taken just before the guard gets its frames, so the later comparison shows what the removal
    // adds and does not depend on the board being free of pickups.
    const size_t pickups = Pickup::activePickups().size();
    Frames(3);
    const Vec3 back = island->node().InverseTransformPoint(beside->node().position());
    EXPECT_LE(back.x, kIslandHalfSize) << "on the island again";
    EXPECT_FALSE(beside->IsDead());
    EXPECT_TRUE(below->IsDead());
    EXPECT_EQ(guard->removed, 1);
    EXPECT_EQ(Pickup::activePickups().size(), pickups) << "out of play drops nothing";
    // KillAll strikes for 1e6, as much as the health given to the enemy beside the island, and
    // repeats each frame, so the raised health does not stall the end of the fight.
    ASSERT_TRUE(KillAll());
    Frames(2);
    EXPECT_TRUE(IslandsManager::CurrentIslandCompleted());
}

// The island reports ready without any enemy, yet it must not complete at that moment. Completion
// waits for the campfire popup, unlike an island with no spawns at all, which completes on its
// own.
TEST_F(IslandFlowTest, ACampfireIslandBringsNoEnemyButItsPatchesPlayAndItRestsInTheCampfire) {
    StartIslands();
    ForceNextIsland("Islands/Campfire0", {T::Campfire, 0});
    ASSERT_TRUE(GoToNextIsland());
    IslandController* island = islands->CurrentIsland();
    EXPECT_EQ(island->type, T::Campfire);
    EXPECT_TRUE(island->spawnedEnemies.empty());
    EXPECT_EQ(islands->numberOfRests, 1);
    EXPECT_TRUE(islands->lastIslandWasRest);
    // A second throw or confirmation (a double tap on the popup) changes nothing.
    const size_t confirmed = islands->islands.size();
    islands->RollDice();
    islands->ConfirmIsland();
    EXPECT_EQ(islands->CurrentIsland(), island);
    EXPECT_EQ(islands->numberOfRests, 1);
    EXPECT_EQ(islands->islands.size(), confirmed);
    // Thirty frames are half a second, given that 66 frames make 1.1 s. That is time for the patch
    // effect to play and for a wrongly early completion to show up.
    Frames(30);
    ASSERT_EQ(island->enemySpawnPatches.size(), 1u);
    EXPECT_TRUE(island->enemySpawnPatches[0]->effectPlayed());
    EXPECT_EQ(completedCount, 0) << "done once the hero has rested";
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen("Campfire"); }, 120));
    FindObjectOfType<CampfirePopup>()->ClickedRest();
    ASSERT_TRUE(FramesUntil([&] { return completedCount == 1; }, 300));
    EXPECT_EQ(islands->islandIdx, 2);
}

TEST_F(IslandFlowTest, AnIslandWithoutSpawnsCompletesAsSoonAsItHasRisen) {
    const auto content = IslandContent::Loaded();
    IslandTemplate empty = *content->Find("Islands/Easy0");
    // A name of its own keeps the real Islands/Easy0 registered as it was; only the copy loses its
    // spawns.
    empty.templateName = "Islands/Test/Empty";
    empty.spawns.clear();
    // The builder is called later, by name, when the island is made. It captures the edited
    // template and the content by value so that it does not refer to this test's locals.
    Resources::RegisterTemplate(empty.templateName, [empty, content](Scene& scene) { return BuildIsland(scene, empty, *content); });
    StartIslands();
    ForceNextIsland(empty.templateName, {T::EasyCombat, 0});
    ASSERT_TRUE(GoToNextIsland());
    // With no enemies there is no last death to end the fight, so the rise has to complete the
    // island itself. It has done so by the time the island is ready, with no perk choice in
    // between.
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(islands->islandIdx, 2);
}

// The multiplier grows in a straight line from 1 at island 1 to 1.3 at island 30 and is held at
// both ends. Island 15 is 14 of 29 steps along: 1 + 0.3 * 14 / 29, about 1.145.
TEST_F(IslandFlowTest, EnemiesGrowTougherDownTheChainWithinTheLimits) {
    const std::pair<int, float> cases[] = {{0, 1.f}, {1, 1.f}, {15, 1.f + 0.3f * 14.f / 29.f}, {30, 1.3f}, {31, 1.3f}};
    for (const auto& [idx, multiplier] : cases) {
        islands->islandIdx = idx;
        EXPECT_FLOAT_EQ(islands->healthMultiplier(), multiplier) << idx;
        EXPECT_FLOAT_EQ(islands->damageMultiplier(), multiplier) << idx;
    }
    // An enemy of island 30 comes up with 1.3 times its health and strikes 1.3 times as hard.
    StartIslands();
    IslandController* island = islands->CurrentIsland();
    // Sets the index by hand instead of playing thirty islands. It must come after StartIslands,
    // which leaves it at 1, and before Spawn, or the walker would come up with a multiplier of 1.
    islands->islandIdx = 30;
    islands->diceSides[static_cast<size_t>(islands->selectedDieFaceIdx)] = {T::EasyCombat, 0};
    GameObject* walker = island->Spawn({5});
    ASSERT_TRUE(walker);
    const Enemy* e = walker->GetComponent<Enemy>();
    // startMaxHealth stays unscaled and serves as the base, which also catches scaling twice: that
    // would give 1.69 times the health.
    EXPECT_FLOAT_EQ(e->maxHealth, e->startMaxHealth * 1.3f);
    EXPECT_FLOAT_EQ(e->health, e->maxHealth);
    // The damage field keeps the plain value and Damage() applies the multiplier, so writing a
    // scaled number into the field as well would count it twice.
    for (const EnemyLogicValuesTest* values : walker->GetComponentsInChildren<EnemyLogicValuesTest>(true))
        EXPECT_FLOAT_EQ(values->Damage(), values->damage * 1.3f);
}

TEST_F(IslandFlowTest, IslandsAfterTheFirstLevelWearTheSecondColourScheme) {
    const auto content = IslandContent::Loaded();
    ASSERT_FALSE(content->look.face == content->altLook.face) << "the schemes must differ for this test";
    for (int level : {0, 1}) {
        // The level is chosen before the island is instantiated because the colours are baked into
        // the mesh as it is built; changing the level afterwards would not recolour an island that
        // already stands.
        PlayerData::Levels::SelectedLevelIdx.value(level);
        GameObject* island = Resources::Instantiate("Islands/Easy0");
        ASSERT_TRUE(island);
        const GameObject* face = island->node().Find("Body/Face") ? island->node().Find("Body/Face")->gameObject() : nullptr;
        ASSERT_TRUE(face);
        const Color c = face->GetComponent<MeshRenderer>()->mesh()->colors.at(0);
        const Color want = level == 0 ? content->look.face : content->altLook.face;
        EXPECT_NEAR(c.r, want.r, 1e-4f) << level;
        EXPECT_NEAR(c.g, want.g, 1e-4f) << level;
        EXPECT_NEAR(c.b, want.b, 1e-4f) << level;
        GameObject::Destroy(island);
    }
    // The selected level is static player data, so the first level is put back for whatever reads
    // it next.
    PlayerData::Levels::SelectedLevelIdx.value(0);
}

// Board fights and island fights share one enemy registry and its event. The manager may take the
// event as a victory only while an island is being fought; otherwise it would prepare islands
// nobody has earned.
TEST_F(IslandFlowTest, TheLastEnemyOfABoardFightIsNoneOfTheIslands) {
    // No island yet: the board's fights empty the registry.
    EnemyController::OnAllEnemiesDied.Invoke();
    EXPECT_EQ(islands->islandIdx, 0);
    EXPECT_FALSE(islands->CurrentIsland());
    EXPECT_EQ(completedCount, 0);
    // The start island stands, the first island is only prepared: nothing is fought yet.
    StartIslands();
    EnemyController::OnAllEnemiesDied.Invoke();
    // Still 1: the prepared island was neither completed nor skipped by an event that came before
    // its fight.
    EXPECT_EQ(islands->islandIdx, 1);
    EXPECT_EQ(completedCount, 0);
}

// Each row sets the whole state EvolveDice reads, then checks the sides, the evolution kind and
// the island behind each side. The first row upgrades e0, e2, e1, e0, e1, e0 into e1, n0, e2, e1,
// e2, e1; the rows that bring in an elite or campfire side change that one side and leave the
// other five as they were.
TEST_F(IslandFlowTest, TheDieEvolvesByItsRules) {
    StartIslands();
    struct Case {
        const char* what;
        int islandIdx, elites, rests;
        bool lastElite, lastRest;
        IslandDie before;
        IslandDie after;
        int kind;
    };
    const DiceSide e0{T::EasyCombat, 0}, e1{T::EasyCombat, 1}, e2{T::EasyCombat, 2}, n0{T::NormalCombat, 0},
        h0{T::HardCombat, 0}, el{T::EliteCombat, 0}, c0{T::Campfire, 0}, b1{T::BossCombat, 1};
    const Case cases[] = {
        {"every side upgraded", 2, 0, 0, false, false, StartDie(), {e1, n0, e2, e1, e2, e1}, 1},
        {"an elite side after island 3", 5, 0, 0, false, false, {e0, e2, h0, e1, e1, e0}, {e0, e2, el, e1, e1, e0}, 2},
        {"a second elite side after island 17", 18, 1, 1, false, false, {e0, e2, n0, e1, e1, e0}, {e0, e2, el, e1, e1, e0}, 2},
        {"the post-elite die", 8, 1, 0, true, false, StartDie(), PostEliteDie(), 3},
        {"a campfire side while rests lag behind", 8, 1, 0, false, false, {e0, e2, e1, e1, e1, e0}, {e0, c0, e1, e1, e1, e0}, 3},
        {"the post-rest die", 9, 1, 1, false, true, StartDie(), PostRestDie(), 1},
        {"the boss die stays, also after an elite island 29", 30, 1, 0, true, false,
         {b1, b1, b1, b1, b1, b1}, {b1, b1, b1, b1, b1, b1}, 4},
        {"the boss die stays, also after a campfire island 29", 30, 1, 1, false, true,
         {b1, b1, b1, b1, b1, b1}, {b1, b1, b1, b1, b1, b1}, 4},
    };
    for (const Case& c : cases) {
        // Every field is written anew for each row, since EvolveDice changes the manager and the
        // rows share it. A field left out would carry over from the row before.
        islands->islandIdx = c.islandIdx;
        islands->numberOfElites = c.elites;
        islands->numberOfRests = c.rests;
        islands->lastIslandWasElite = c.lastElite;
        islands->lastIslandWasRest = c.lastRest;
        islands->diceSides = c.before;
        // Each side starts with a template of its own kind, including sides the evolution leaves
        // alone. A mismatch found below can then only come from EvolveDice.
        for (size_t i = 0; i < 6; ++i) islands->rolledIslandsOnDice[i] = islands->GetIslandTemplate(c.before[i]);
        islands->EvolveDice();
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(islands->diceSides[i], c.after[i]) << c.what << ", side " << i;
        // The kind does not name a rule one to one: the post-rest die shares 1 with the plain
        // upgrade, and the campfire side shares 3 with the post-elite die.
        EXPECT_EQ(islands->lastEvolveKind(), c.kind) << c.what;
        // The island behind every side is one of its kind.
        for (size_t i = 0; i < 6; ++i) {
            const IslandTemplate* t = IslandContent::Loaded()->Find(islands->rolledIslandsOnDice[i]);
            ASSERT_TRUE(t) << c.what;
            EXPECT_EQ(t->type, c.after[i].diceSideType) << c.what << ", side " << i;
        }
    }
}

TEST_F(IslandFlowTest, AnEliteEvolutionOpensTheDiePopupAfterItsLongerAnimation) {
    StartIslands();
    islands->islandIdx = 5;
    islands->EvolveDice();
    ASSERT_EQ(islands->lastEvolveKind(), 2);
    Frames(10);  // past the 0.1 s fade
    EXPECT_TRUE(islands->CurrentIsland()->anim->IsInState("DiceEvolve_Elite"));
    // Together with the 10 frames before, this makes 84 frames or 1.4 s, and the popup must still
    // be shut. Eight more make 92, about 1.53 s, so it has to open within that gap.
    Frames(74);  // 1.4 s
    EXPECT_FALSE(islands->diceRollOpen);
    Frames(8);
    EXPECT_TRUE(islands->diceRollOpen);
    // Closed by hand so that the second evolution is seen to open it again. Index 2 with no elites
    // thrown gives the plain upgrade, whose wait is over after 32 frames, about 0.53 s.
    islands->diceRollOpen = false;
    islands->islandIdx = 2;
    islands->EvolveDice();
    ASSERT_EQ(islands->lastEvolveKind(), 1);
    Frames(32);
    EXPECT_TRUE(islands->diceRollOpen) << "0.5 s after an upgrade";
}

// Preparing the last island turns the whole die into boss sides, whatever it showed before. The
// draw must also avoid campfire sides as long as there is another one to take.
TEST_F(IslandFlowTest, TheThirtiethIslandIsTheBossesAndNeverBehindACampfireSide) {
    StartIslands();
    const DiceSide c0{T::Campfire, 0}, e1{T::EasyCombat, 1};
    const std::pair<IslandDie, int> dice[] = {
        {{c0, c0, c0, e1, c0, c0}, 3},  // the one side that is no campfire
        {{c0, c0, c0, c0, c0, c0}, -1}, // no other side: the draw stands
    };
    for (const auto& [die, only] : dice)
        for (int round = 0; round < 8; ++round) {
            // Eight different seeds keep a lucky draw from passing: with six equal sides, an
            // unrestricted draw would hit side 3 all eight times about once in 1.7 million.
            Random::InitState(static_cast<uint64_t>(round + 1));
            islands->islandIdx = IslandsManager::kMaxIslands - 1;
            // Laid out again in every round because PrepareNextIsland overwrites all six sides
            // with the boss side. The index is reset for the same reason, one short of the limit
            // so that the call steps onto the last island.
            islands->diceSides = die;
            islands->PrepareNextIsland();
            EXPECT_EQ(islands->islandIdx, IslandsManager::kMaxIslands);
            EXPECT_TRUE(islands->IsLastIsland());
            // A die of campfire sides alone has no preferred side, so the selected face is left
            // unchecked; the boss island must come up all the same.
            if (only >= 0) {
                EXPECT_EQ(islands->selectedDieFaceIdx, only);
            }
            for (const DiceSide& side : islands->diceSides) EXPECT_EQ(side, (DiceSide{T::BossCombat, 1}));
            EXPECT_EQ(islands->CurrentIsland()->templateName, "Islands/Boss1");
            EXPECT_EQ(islands->currentIslandType, T::BossCombat);
        }
}

}  // namespace
}  // namespace tl::test
