/*
 * Carries a run round the ring of tiles, from the reset in Start to the boss's defeat. A roll
 * enters at RolledDice and is walked one hop at a time: MovePlayer animates a hop, and KeepMoving
 * then decides whether to hop again, land or go to the boss. playerCurrentTile and loopCount hold
 * the progress between these delayed steps, and the enemy multipliers are worked out from
 * loopCount on request. TweakRoll can rewrite a pair of dice, but acts only on an armory that
 * GetMustHitArmoryIdx has chosen beforehand.
 */
#include "game/board/MainBoard.h"

#include <cmath>
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardTile.h"
#include "game/board/BossEmerge.h"
#include "game/board/CameraMove.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/PlayerMovement.h"
#include "game/board/TileArt.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

// --- derived values ---

DiceThrowerPrecalc* MainBoard::DiceThrower() {
    MainBoard* b = Instance();
    return b ? b->diceThrowerPrecalc.get() : nullptr;
}
bool MainBoard::IsLastLoop() {
    MainBoard* b = Instance();
    return b && b->loopCount >= b->totalLoops;
}
int MainBoard::LoopsRemaining() {
    MainBoard* b = Instance();
    return b ? b->totalLoops - b->loopCount : 0;
}
int MainBoard::TotalLoops() {
    MainBoard* b = Instance();
    return b ? b->totalLoops : 0;
}
float MainBoard::HealthMultiplier() {
    MainBoard* b = Instance();
    // Grows by a fixed step per finished loop and does not compound: at the default 0.3, loop 0
    // gives 1, loop 1 gives 1.3 and loop 2 gives 1.6.
    return b ? 1.f + b->prLoopHealthMultiplier * static_cast<float>(b->loopCount) : 1.f;
}
float MainBoard::DamageMultiplier() {
    MainBoard* b = Instance();
    return b ? 1.f + b->prLoopDamageMultiplier * static_cast<float>(b->loopCount) : 1.f;
}

// --- life ---

void MainBoard::Awake() { RegisterSelf(this); }

void MainBoard::Start() {
    BoardPerks::Get().ResetPerks();
    BoardHero::Get().PrepHealth();
    diceThrowerPrecalc = gameObject()->GetComponentInChildren<DiceThrowerPrecalc>(true);
    player = PlayerMovement::Instance();
    if (player && !tiles.empty()) player->node().SetPosition(TilePosition(0));
    BoardPlayerData::Get().SetCoins(0);  // coins belong to one run
    // So do the coins the game-over popup shows: a run left through pause and home must not
    // hand its pickups' coins to the next one.
    BoardArena::Get().ResetCoinsCollected();
    if (bossEmerge) bossEmerge->ForceReset();
    // The choice depends on the weapon perk count, so it has to follow ResetPerks above.
    GetMustHitArmoryIdx();
    // Drawn last, so that the bar shows the health PrepHealth has just set.
    if (player) player->SetHpBar();
}

void MainBoard::Update() {
    if (Input::GetKeyDown(Key::P)) StartRaceBonus();
    if (Input::GetKeyDown(Key::K)) InitTiles();
    if (Input::GetKeyDown(Key::M) && bossEmerge) bossEmerge->Set(bossEmerge->currentLevel + 1);
}

// The delays all count from this call, not from each other: the shake at 0.5 s, the tiles and the
// main panel at 1 s, the camera's return at 3 s. Changing one does not move the rest.
void MainBoard::StartPlay() {
    BoardScreens& screens = BoardScreens::Get();
    screens.CloseOverlay(BoardScreens::Overlay::BottomBar, nullptr);
    screens.ClosePanel(BoardScreens::Panel::Home, nullptr);
    BoosRoar(nullptr);
    if (CameraMove* cam = CameraMove::Instance(); cam && fullBoardCameraRef) cam->SetCombatCam(fullBoardCameraRef.get(), 0.5f);
    RoutineHelper::DelayedCall(0.5f,
                               [] {
                                   if (CameraMove* cam = CameraMove::Instance()) cam->StartCameraShake(0.35f, 0.35f);
                               },
                               {.owner = this});
    RoutineHelper::DelayedCall(1.f,
                               [this] {
                                   InitTiles();
                                   BoardScreens::Get().OpenPanel(BoardScreens::Panel::Main);
                               },
                               {.owner = this});
    RoutineHelper::DelayedCall(3.f,
                               [] {
                                   if (CameraMove* cam = CameraMove::Instance()) cam->EndCombat(0.5f);
                               },
                               {.owner = this});
}

BoardTile* MainBoard::Tile(int i) const {
    // An index outside the ring gives null and is not wrapped, so callers that look ahead apply
    // the modulo themselves.
    if (i < 0 || i >= TileCount()) return nullptr;
    return tiles[static_cast<size_t>(i)];
}

// --- tiles ---

void MainBoard::InitTiles() {
    for (int i = 0; i < TileCount(); ++i) {
        BoardTile* tile = tiles[static_cast<size_t>(i)];
        Ref<BoardTile> ref(tile);
        // The tiles start 0.02 s apart in walking order; on a ring of 40 the last one starts after
        // 39 * 0.02 = 0.78 s.
        RoutineHelper::DelayedCall(static_cast<float>(i) * 0.02f,
                                   [ref] {
                                       if (ref) ref->InitTile();
                                   },
                                   {.owner = tile});
    }
    BoardScreens::Get().ShowGoalText();
}

Vec3 MainBoard::TilePosition(int tileIdx) const {
    const BoardTile* tile = Tile(tileIdx);
    // Without such a tile the board's own position stands in, so callers need no null check.
    if (!tile) return node().position() + math::Up() * tileThickness;
    return tile->node().position() + math::Up() * tileThickness;
}

void MainBoard::SetIdx() {
    for (int i = 0; i < TileCount(); ++i) {
        BoardTile* tile = tiles[static_cast<size_t>(i)];
        // GetMustHitArmoryIdx reads idx, not the place in the list, so this has to run again
        // whenever the tiles are reordered.
        tile->idx = i;
        const bool corner = i == 0 || i == 10 || i == 20 || i == 30;
        tile->gameObject()->SetName((corner ? "boardGameCornerTile" : "boardGameTile") + std::to_string(i));
    }
}

// --- steering ---

int MainBoard::GetMovesToTile(TileType t) const {
    const int n = TileCount();
    if (n == 0) return -1;
    // Two dice can only total 2 to 12, so nearer and farther tiles are not looked at. The search
    // wraps round the ring: from tile 38 of 40, four moves reach tile 2. The nearest match wins.
    for (int i = 2; i <= 12; ++i) {
        const BoardTile* tile = tiles[static_cast<size_t>((playerCurrentTile + i) % n)];
        if (tile->tileType == t) return i;
    }
    return -1;
}

int MainBoard::GetWantedMoves(const std::vector<TileType>& orderedWantedTiles) const {
    // The order of the list is the priority: a first kind 12 moves away beats a second kind 3
    // moves away.
    for (TileType kind : orderedWantedTiles) {
        const int moves = GetMovesToTile(kind);
        if (moves > 0) {
            Log::Info("Tweaked to hit: " + TileTypeName(kind));
            return moves;
        }
    }
    return -1;
}

// Picks a random armory to steer towards while the hero has at most three weapon perks; otherwise
// -1 switches the steering off. The index stays fixed until the next call or a reset, even if the
// tiles change meanwhile.
void MainBoard::GetMustHitArmoryIdx() {
    std::vector<int> armories;
    for (const BoardTile* tile : tiles)
        if (tile->tileType == TileType::Armory) armories.push_back(tile->idx);
    if (!armories.empty() && BoardPerks::Get().WeaponPerkCount() <= 3)
        mustHitArmoryIdx = armories[static_cast<size_t>(Random::Range(0, static_cast<int>(armories.size())))];
    else
        mustHitArmoryIdx = -1;
}

void MainBoard::TweakRoll(int& rollA, int& rollB) {
    // Tile 0 is the start tile, so "> 0" is enough to mean "an armory is chosen"; the reach test
    // does not wrap round the end of the ring.
    if (!(mustHitArmoryIdx > 0 && playerCurrentTile + 2 <= mustHitArmoryIdx && mustHitArmoryIdx <= playerCurrentTile + 12))
        return;
    Log::Error("Tweaked roll to hit armory");
    // The distance comes from a new search, so an armory nearer than the chosen one is the one
    // that gets hit.
    const int m = GetWantedMoves({TileType::Armory});
    if (m <= 0) {
        Log::Warning("No wanted tweak tiles in range!");
        return;
    }
    rollA = 1;
    rollB = 1;
    // Both dice start at 1, and the other m - 2 pips are dealt at random, a full die passing its
    // pip to the other. For m = 7 five pips are dealt, ending for example at 3 and 4. m is at most
    // 12, so at most ten pips meet the ten free places and no die exceeds 6.
    for (int pip = 0; pip < m - 2; ++pip) {
        bool toA = Random::Value() < 0.5f;
        if (toA && rollA >= 6) toA = false;
        else if (!toA && rollB >= 6) toA = true;
        (toA ? rollA : rollB) += 1;
    }
}

// --- race bonus ---

void MainBoard::StartRaceBonus() {
    Log::Error("StartRaceBonus");
    raceBonus.isRacing = true;
    raceBonus.loopsRemaining = 1;
    raceBonus.rollRemaining = 2;
}

// --- moving ---

void MainBoard::RolledDice(int rollResult) {
    // Counted here and not in MovePlayer, which runs again for each hop of the same roll.
    if (raceBonus.isRacing) --raceBonus.rollRemaining;
    MovePlayer(rollResult);
}

float MainBoard::HopDuration(int remaining) const {
    // At the default 0.2 s the last three hops take 0.23, 0.27 and 0.4 s.
    float d = playerTimeBetweenTiles;
    if (remaining == 1) d *= 2.f;
    if (remaining == 3) d *= 1.15f;
    if (remaining == 2) d *= 1.35f;
    return d;
}

// Plays one hop and returns at once; the rest of the roll goes on from the tween's end through
// KeepMoving and the tile's PassedTile callback. A second call while a hop is running would start
// another tween on the same figure.
void MainBoard::MovePlayer(int numberOfTilesToMove) {
    const int n = numberOfTilesToMove;
    if (player) player->ShowMoveCount(n);
    if (n == 0) {
        Log::Info("FINISHED MOVING PLAYER");
        return;
    }
    const int count = TileCount();
    if (count == 0 || !player) return;
    const int next = (playerCurrentTile + 1) % count;
    // Only the last hop is checked, so fight tiles passed on the way do not start a fight. The
    // usual hop and its completion step are skipped here, so this function does not advance
    // playerCurrentTile on this path.
    if (n == 1 && IsFightTile(tiles[static_cast<size_t>(next)]->tileType)) {
        ++tilesLanded;  // a last hop onto a fight tile lands in its arena
        EnterArenaSimple();
        return;
    }
    const float d = HopDuration(n);
    // The speed is the inverse of the duration, so one animation cycle fills the hop: 0.2 s gives
    // speed 5.
    player->PlayHop(n == 1 ? "FinalTile" : "JumpTile", 1.f / d);

    const Vec3 a = TilePosition(playerCurrentTile);
    const Vec3 b = TilePosition(next);
    const float h = n == 1 ? jumpHeight * 3.f : jumpHeight;
    Ref<PlayerMovement> hero = player;
    RoutineHelper::Lerp(
        d,
        [this, a, b, h, hero](float t) {
            if (!hero) return;
            const Vec3 p = a + (b - a) * t;
            const float c = math::Clamp01(movementCurve.Evaluate(t));
            hero->node().SetPosition({p.x, p.y + (a.y + (p.y + h - a.y) * c), p.z});
        },
        [this, n] {
            int remaining = n - 1;
            ++playerCurrentTile;
            // Stepping from tile 39 of 40 gives 40, which becomes tile 0 and one more loop. The
            // count has to rise before KeepMoving, which tests it for the boss.
            if (playerCurrentTile >= TileCount()) {
                ++loopCount;
                if (bossEmerge) bossEmerge->Set(loopCount);
                playerCurrentTile = 0;
            }
            if (player) player->node().SetPosition(TilePosition(playerCurrentTile));
            if (BoardTile* tile = Tile(playerCurrentTile)) {
                BoardFeedback::Get().BounceTile(*tile->gameObject());
                BoardFeedback::Get().FlashTile(*tile->gameObject(), Color(0.25f, 0.25f, 0.25f, 1));
            }
            KeepMoving(remaining);
        },
        {.owner = this});
}

void MainBoard::KeepMoving(int tileCount) {
    // Reaching the start tile with all loops done ends the walk, and hops left in the roll are
    // dropped. The subscription is made before the arena is entered, so the fight cannot end
    // unheard.
    if (loopCount >= totalLoops && playerCurrentTile == 0) {
        if (Event<>* died = BoardArena::Get().AllEnemiesDied()) {
            // Ends with the board: a board destroyed before the fight ends is never called.
            bossSubscription_ = died->SubscribeScoped(LifetimeToken(), [this] { BossLevelCompleted(); });
        }
        if (player) player->HideMoveCount();
        EnterBossArena();
        return;
    }
    BoardTile* tile = Tile(playerCurrentTile);
    if (!tile) return;
    if (tileCount > 0) {
        // The tile decides when to call back, so the board is checked again before the walk goes
        // on.
        Ref<MainBoard> self(this);
        tile->PassedTile([self, tileCount] {
            if (self) self->MovePlayer(tileCount);
        });
        return;
    }
    if (player) player->HideMoveCount();
    ++tilesLanded;
    tile->LandedOnTile();
}

void MainBoard::FlipNewTiles(Callback onComplete) {
    for (BoardTile* tile : tiles) tile->UnFlipTile();
    // Chosen after every tile has been unflipped, so it reads the kinds the tiles hold by then.
    GetMustHitArmoryIdx();
    RoutineHelper::DelayedCall(0.75f, std::move(onComplete), {.owner = this});
}

void MainBoard::SetPlayerHpBar() {
    if (player) player->SetHpBar();
}

// --- fights (the entries and the exit are in ArenaTransitions.cpp) ---

void MainBoard::BossLevelCompleted() {
    // Dropped first, so that one boss fight cannot complete twice.
    bossSubscription_.Reset();
    // The hero fell as the boss did: the hero's death opens the lost game-over popup itself.
    if (BoardArena::Get().IsHeroDead()) return;
    // Set before the popup opens, so the result is already in place when it appears.
    BoardScreens::Get().SetGameOverWon(true);
    BoardScreens::Get().OpenPopup(BoardScreens::Popup::GameOver, nullptr);
}

void MainBoard::BoosRoar(Callback onComplete) {
    // The roar: the boss swells and settles back (its figure has no animation clips).
    if (GameObject* boss = bossAnimator.get()) {
        Ref<GameObject> ref(boss);
        const Vec3 rest = boss->node().localScale();
        RoutineHelper::Lerp(0.6f,
                            [ref, rest](float t) {
                                // Half a sine wave: scale 1 at the start, 1.25 halfway and 1 again
                                // at the end, always measured from the scale read before the
                                // tween.
                                if (ref) ref->node().SetLocalScale(rest * (1.f + 0.25f * std::sin(math::kPi * t)));
                            },
                            nullptr, {.owner = boss});
    }
    RoutineHelper::DelayedCall(0.25f,
                               [] {
                                   if (CameraMove* cam = CameraMove::Instance()) cam->StartCameraShake(0.75f, 0.3f);
                               },
                               {.owner = this});
    // Called at once, while the swell and the shake are still to come; a caller that must wait for
    // them needs its own delay.
    if (onComplete) onComplete();
}

void MainBoard::EnemiesFlyOut(Callback onComplete) {
    struct Flyer {
        Ref<GameObject> figure;
        Ref<BoardTile> target;
    };
    // Shared because both tween callbacks use the same list after this function has returned.
    auto flyers = std::make_shared<std::vector<Flyer>>();
    const Vec3 from = node().position();
    const Quat rot = node().rotation();
    for (BoardTile* tile : tiles) {
        if (!IsFightTile(tile->tileType)) continue;
        const std::string sprite = BoardLevelAssets::Get().RandomEnemySprite();
        // With no sprite name, or if the copy fails, a plain object takes its place, so each fight
        // tile still gets its flyer and its extra strength.
        GameObject* figure = sprite.empty() ? nullptr : Resources::Instantiate(sprite, nullptr, gameObject()->scene());
        if (!figure) {
            figure = GameObject::Create("FlyOutEnemy", gameObject()->scene());
            if (art && art->flyOutEnemy) figure->AddComponent<MeshRenderer>(art->flyOutEnemy, art->flyOutEnemyMat);
        }
        figure->node().SetPositionAndRotation(from, rot);
        flyers->push_back({figure, tile});
    }
    RoutineHelper::Lerp(
        1.f,
        [flyers, from](float t) {
            const float k = math::Clamp01(t);
            const Camera* main = Camera::Main();
            for (Flyer& f : *flyers) {
                if (!f.figure || !f.target) continue;
                const Vec3 to = f.target->node().position();
                // A straight line plus a sine arc that peaks 10 units up at k = 0.5 and is back to
                // zero on the tile.
                const Vec3 p = from + (to - from) * k + math::Up() * (std::sin(math::kPi * k) * 10.f);
                f.figure->node().SetPosition(p);
                if (main) f.figure->node().LookAt(main->node().position());
            }
        },
        [this, flyers, onComplete] {
            for (Flyer& f : *flyers) {
                if (f.figure) GameObject::Destroy(f.figure.get());
                if (f.target) {
                    // Raised before SetUpTile, so the tile is set up with its new strength.
                    f.target->combatStrength += 1;
                    f.target->SetUpTile();
                }
            }
            RoutineHelper::DelayedCall(0.5f, onComplete, {.owner = this});
        },
        {.owner = this});
}

}  // namespace tl
