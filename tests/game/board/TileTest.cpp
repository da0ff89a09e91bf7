/*
 * Follows a tile through its life on the board: it pops up, the hero lands on it, its popup or
 * fight runs, and it flips and offers the next roll. The fixture's screens, run and log record
 * what the tile asked for, and the tests play the rest of the game by closing popups, setting run
 * values and firing allEnemiesDied. Animations and delays advance only while frames are stepped,
 * 60 to the second, so a check straight after a call sees just what that call did at once. The
 * remaining tests cover the boss stages and the shapes of glows and emblems.
 */
#include <gtest/gtest.h>
#include "engine/render/MeshRenderer.h"
#include "game/board/BoardModels.h"
#include "game/board/BossEmerge.h"
#include "game/board/TileArt.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;
using test::TestArena;
using Popup = BoardScreens::Popup;
using Panel = BoardScreens::Panel;

// The eight kinds are put on tiles 1 to 8, which are no corners and so can flip. The main panel is
// opened again for each case, because landing must hide it and closing the popup must bring it
// back. The ready count is read before landing, so the + 1 also rules out a second roll offered
// along the way.
TEST_F(BoardTest, AnEventTileOpensItsPopupAndFlipsWhenItCloses) {
    struct Case {
        TileType kind;
        Popup popup;
    };
    const Case cases[] = {
        {TileType::PerkSelect, Popup::PerkSelect},   {TileType::Campsite, Popup::Campfire},
        {TileType::DevilDeal, Popup::DevilDeal},     {TileType::AngelSpirit, Popup::AngelSpirit},
        {TileType::PiggyBank, Popup::PiggyBank},     {TileType::RaceBonus, Popup::RaceBonus},
        {TileType::TreasureChest, Popup::TreasureChest}, {TileType::WheelOfFortune, Popup::OuijaWheelOfFate},
    };
    int i = 1;
    for (const Case& c : cases) {
        BoardTile* tile = board->Tile(i++);
        tile->tileType = c.kind;
        screens->active[Panel::Main] = true;
        const int ready = screens->readyToRoll;
        tile->LandedOnTile();
        EXPECT_TRUE(log->Contains("Landed on tile: " + TileTypeName(c.kind), LogLevel::Error));
        EXPECT_FALSE(screens->IsPanelActive(Panel::Main));
        ASSERT_TRUE(screens->Close(c.popup)) << TileTypeName(c.kind);
        EXPECT_TRUE(screens->IsPanelActive(Panel::Main));
        EXPECT_EQ(screens->readyToRoll, ready + 1);
        EXPECT_TRUE(tile->isFlipped);
    }
    // Corners never flip.
    board->Tile(10)->tileType = TileType::Campsite;
    board->Tile(10)->LandedOnTile();
    screens->Close(Popup::Campfire);
    EXPECT_FALSE(board->Tile(10)->isFlipped);
}

// With no popup to close and no fight to win, nothing later could complete this tile. Flip and
// roll are therefore checked right after landing, with no frame stepped between.
TEST_F(BoardTest, AKindWithNoEventCompletesAtOnce) {
    BoardTile* tile = board->Tile(3);
    tile->tileType = static_cast<TileType>(12);
    const int ready = screens->readyToRoll;
    tile->LandedOnTile();
    EXPECT_TRUE(log->Contains("No event for tile kind 12: the tile completes", LogLevel::Warning));
    EXPECT_TRUE(tile->isFlipped);
    EXPECT_EQ(screens->readyToRoll, ready + 1);
}

// With 2 weapons the popup opens and closing it flips only the tile landed on. With 3 there is no
// popup, and that tile flips after a delay. With 4 the delay is the same, but the armories on 14
// and 26 flip too.
TEST_F(BoardTest, ArmoriesDependOnTheWeaponsAlreadyOwned) {
    Layout({{4, TileType::Armory}, {14, TileType::Armory}, {26, TileType::Armory}});
    struct Case {
        int weapons;
        bool popup;
        std::vector<int> flipped;
    };
    const Case cases[] = {
        {2, true, {4}},
        {3, false, {4}},
        {4, false, {4, 14, 26}},
    };
    for (const Case& c : cases) {
        // The cases share one board, so flips left by the previous case would be counted in this
        // one.
        for (BoardTile* t : board->tiles) t->isFlipped = false;
        run.weaponPerks = c.weapons;
        // The target is an armory other than the one landed on, which shows that opening the popup
        // on tile 4 clears it as well.
        board->mustHitArmoryIdx = 14;
        board->Tile(4)->LandedOnTile();
        EXPECT_EQ(screens->IsOpen(Popup::Armory), c.popup) << c.weapons;
        if (c.popup) {
            EXPECT_EQ(board->mustHitArmoryIdx, -1);
            screens->Close(Popup::Armory);
        } else {
            Frames(20);  // 0.33 s: not yet
            EXPECT_FALSE(board->Tile(4)->isFlipped);
            Frames(20);
        }
        for (int a : {4, 14, 26}) {
            const bool expect = std::find(c.flipped.begin(), c.flipped.end(), a) != c.flipped.end();
            EXPECT_EQ(board->Tile(a)->isFlipped, expect) << c.weapons << " weapons, tile " << a;
        }
    }
}

// The order matters here: the arena loads, the fight panel opens, the enemies die, the pickups are
// collected, the loot comes, and then the perk popup opens. Closing that popup is what completes
// the tile.
TEST_F(BoardTest, AWonFightExitsTheArenaAndFlipsTheTileWhenThePerkChoiceCloses) {
    Layout({{7, TileType::Combat}});
    // The hero stands one tile before the fight, and EnterArenaSimple is expected to start the one
    // on tile 7.
    board->playerCurrentTile = 6;
    board->EnterArenaSimple();
    BoardTile* tile = board->Tile(7);
    ASSERT_TRUE(tile->IsWaitingForCombat());
    ASSERT_TRUE(FramesUntil([&] { return TestArena::counts.loads == 1; }, 120));
    ASSERT_TRUE(FramesUntil([&] { return screens->IsPanelActive(Panel::Ingame); }, 90));
    run.activePickups = 2;
    run.allEnemiesDied.Invoke();
    EXPECT_TRUE(log->Contains("Combat complete, zoom out!", LogLevel::Error));
    EXPECT_TRUE(log->Contains("Pickup.CollectAllPickups", LogLevel::Error));
    // Five frames with two pickups still active show that the loot is held back by them and not
    // merely a frame late.
    Frames(5);
    EXPECT_EQ(TestArena::counts.loots, 0);  // waits for the pickups
    run.activePickups = 0;
    Frames(2);
    EXPECT_TRUE(log->Contains("Pickup.CollectAllPickups Complete", LogLevel::Error));
    EXPECT_EQ(TestArena::counts.loots, 1);
    ASSERT_TRUE(FramesUntil([&] { return screens->IsOpen(Popup::PerkSelect); }, 60));
    // The tile and the roll wait for the perk choice.
    EXPECT_FALSE(tile->isFlipped);
    const int ready = screens->readyToRoll;
    ASSERT_TRUE(screens->Close(Popup::PerkSelect));
    EXPECT_TRUE(tile->isFlipped);
    EXPECT_EQ(screens->readyToRoll, ready + 1);
    // A subscription left behind would let the end of a later fight complete this tile again.
    EXPECT_FALSE(run.allEnemiesDied.HasSubscribers());
}

// heroDead is set before the event fires, so the handler finds a dead hero when the last enemy
// falls. It must drop its subscription without completing the tile. The 60 frames afterwards give
// a delayed popup or flip time to show itself.
TEST_F(BoardTest, AFightThatKillsTheHeroOnlyUnsubscribes) {
    BoardTile* tile = board->Tile(7);
    tile->tileType = TileType::Combat;
    tile->LandedOnTile();
    run.heroDead = true;
    run.allEnemiesDied.Invoke();
    EXPECT_FALSE(run.allEnemiesDied.HasSubscribers());
    EXPECT_FALSE(log->Contains("Combat complete, zoom out!"));
    Frames(60);
    EXPECT_FALSE(screens->IsOpen(Popup::PerkSelect));
    EXPECT_FALSE(tile->isFlipped);
}

// The frame after Destroy lets the destruction take effect, and tile must not be used from then
// on. Firing the event once more would reach the destroyed tile if it were still subscribed.
TEST_F(BoardTest, ADestroyedTileNoLongerHearsItsFight) {
    BoardTile* tile = board->Tile(7);
    tile->tileType = TileType::Elite;
    tile->LandedOnTile();
    ASSERT_TRUE(run.allEnemiesDied.HasSubscribers());
    GameObject::Destroy(tile->gameObject());
    Frames(1);
    EXPECT_FALSE(run.allEnemiesDied.HasSubscribers());
    run.allEnemiesDied.Invoke();
    EXPECT_FALSE(log->Contains("Combat complete, zoom out!"));
}

// The tile starts as an AngelSpirit and returns as Combat, with the mesh and icon of its new kind.
// The rotation is compared with the initial one after each turn, so a flip that left the tile
// slightly askew would be noticed before loops add it up.
TEST_F(BoardTest, AUsedTileComesBackAsAFightNextLoop) {
    BoardTile* tile = board->Tile(12);
    tile->tileType = TileType::AngelSpirit;
    tile->SetUpTile();
    const Quat initial = tile->node().rotation();
    tile->FlipTile();
    // 40 frames are about 0.67 s, enough for the turn to end before the rotation is measured.
    Frames(40);
    EXPECT_TRUE(tile->isFlipped);
    EXPECT_FALSE(tile->icon->activeSelf());
    EXPECT_EQ(tile->GetComponent<MeshRenderer>()->mesh(), board->art->normalTile);
    EXPECT_LT(math::Angle(tile->node().rotation(), initial), 0.01f);
    tile->UnFlipTile();
    Frames(40);
    EXPECT_FALSE(tile->isFlipped);
    EXPECT_EQ(tile->tileType, TileType::Combat);
    EXPECT_TRUE(tile->icon->activeSelf());
    EXPECT_EQ(tile->GetComponent<MeshRenderer>()->mesh(), board->art->combatTile);
    EXPECT_EQ(tile->icon->GetComponent<MeshRenderer>()->mesh(), board->art->icons[static_cast<size_t>(TileType::Combat)]);
    EXPECT_LT(math::Angle(tile->node().rotation(), initial), 0.01f);
    tile->FlipTile();  // and it flips again once that fight is won
    EXPECT_TRUE(tile->isFlipped);
}

TEST_F(BoardTest, TilesPopUpOneAfterTheOtherAndSettleInPlace) {
    // The resting places must be read before InitTiles, which sets the tiles moving.
    std::vector<Vec3> rest;
    for (BoardTile* t : board->tiles) rest.push_back(t->node().position());
    board->InitTiles();
    // After 3 frames, 0.05 s, the first tile is already in the air while the last still waits its
    // turn. The 120 frames below, 2 s, let all of them land, and they must end exactly on their
    // old positions, not just near them.
    Frames(3);
    EXPECT_GT(board->Tile(0)->node().position().y, rest[0].y);  // the first is up
    EXPECT_EQ(board->Tile(39)->node().position(), rest[39]);     // the last has not started
    Frames(120);
    for (int i = 0; i < board->TileCount(); ++i) {
        EXPECT_EQ(board->Tile(i)->node().position(), rest[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(board->Tile(i)->icon) << i;
    }
}

// The stages are 0 to 2, and Set shows the asked one in place of the one before. A number past the
// end, here 3, leaves the stage at 1 but still plays the effects once. ForceReset goes back to
// stage 0.
TEST_F(BoardTest, TheBossRisesOneStagePerLoop) {
    BossEmerge* boss = board->bossEmerge.get();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->levels.size(), 3u);
    EXPECT_TRUE(boss->levels[0].obj->activeSelf());
    EXPECT_FALSE(boss->levels[1].obj->activeSelf());
    boss->Set(1);
    EXPECT_FALSE(boss->levels[0].obj->activeSelf());
    EXPECT_TRUE(boss->levels[1].obj->activeSelf());
    EXPECT_TRUE(boss->levels[1].chips[0]->activeSelf());
    const int plays = boss->fxPlayCount();
    boss->Set(3);  // beyond the last stage: only the effects
    EXPECT_EQ(boss->currentLevel, 1);
    EXPECT_TRUE(boss->levels[1].obj->activeSelf());
    EXPECT_EQ(boss->fxPlayCount(), plays + 1);
    boss->ForceReset();
    EXPECT_EQ(boss->currentLevel, 0);
    EXPECT_TRUE(boss->levels[0].obj->activeSelf());
    EXPECT_FALSE(boss->levels[1].obj->activeSelf());
}

}  // namespace
}  // namespace tl

namespace tl::test {
namespace {

// A shining tile keeps its own look: the shine glows round its foot and never lies over its
// top (a plate over the top once turned shining tiles into larger white squares).
TEST_F(BoardTest, ShiningTilesGlowRoundTheirFootWithTheirTopUncovered) {
    board->InitTiles();
    Frames(120);
    int shining = 0;
    for (BoardTile* tile : board->tiles) {
        const bool shines = tile->tileType == TileType::Armory || tile->tileType == TileType::PiggyBank ||
                            tile->tileType == TileType::RaceBonus;
        ASSERT_EQ(bool(tile->tileFX), shines) << TileTypeName(tile->tileType);
        if (!shines) continue;
        ++shining;
        const Bounds top = tile->GetComponent<MeshRenderer>()->mesh()->bounds();
        const auto* glow = tile->tileFX->GetComponent<MeshRenderer>();
        ASSERT_NE(glow, nullptr);
        // Takes a point from the glow's space through the world into the tile's own, so where the
        // tile stands and how it is turned do not affect the limits below.
        const Mat4 toTile = glm::inverse(tile->node().localToWorld()) * glow->node().localToWorld();
        for (const Vec3& p : glow->mesh()->positions) {
            // The larger of |x| and |z| measures distance from the centre in squares, like the
            // tile's outline. If the top reached 1 from its centre, a point at (0.9, 0.1) would
            // pass with 0.9 and one at (0.5, 0.5) would fail, as the limit would be 0.8.
            const Vec3 q = Vec3(toTile * Vec4(p, 1));
            EXPECT_LE(q.y, top.min().y + 0.05f) << "the glow stays at the tile's foot";
            EXPECT_GE(std::max(std::abs(q.x), std::abs(q.z)), top.extents.x - 0.2f) << "the glow lies round the tile, not over it";
        }
    }
    // Without this, a board with no shining tile would pass with none of the glow checks run.
    EXPECT_GT(shining, 0);
}

// Each kind's emblem fills most of its tile (the icon node shows it at 0.6 scale, so 0.8..1.05
// across is about half to two thirds of a tile) and has a shape of its own.
TEST(BoardModels, EveryKindHasALargeEmblemOfItsOwnShape) {
    // Holds vertex count and size of the emblems already visited. Two emblems count as the same
    // shape only if the counts are equal and the sizes differ by less than 0.001, so a match in
    // one of the two is allowed.
    std::vector<std::pair<int, Vec3>> seen;
    for (int k = 0; k < kTileTypeCount; ++k) {
        auto emblem = models::TileEmblem(static_cast<TileType>(k));
        ASSERT_TRUE(emblem->Validate()) << k;
        const Vec3 size = emblem->bounds().size();
        // The longer side counts, so a narrow emblem passes if it is long enough. At 0.6 scale the
        // limits come to 0.48 and 0.63.
        const float across = std::max(size.x, size.z);
        EXPECT_GE(across, 0.8f) << TileTypeName(static_cast<TileType>(k));
        EXPECT_LE(across, 1.05f) << TileTypeName(static_cast<TileType>(k));
        EXPECT_LT(size.y, 0.15f) << "flat";
        for (const auto& [count, other] : seen)
            EXPECT_FALSE(count == emblem->vertexCount() && glm::distance(other, size) < 1e-3f) << TileTypeName(static_cast<TileType>(k));
        seen.push_back({emblem->vertexCount(), size});
    }
}

}  // namespace
}  // namespace tl::test
