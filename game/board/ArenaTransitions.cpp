// The board's ways into and out of a fight: the arena copy on the fight tile (or in the middle
// of the board for the boss), the hero figure's hop into it, the board scaling up around the
// arena until the arena fills the view, and all of it back after a won fight.
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/board/ArenaSite.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardTile.h"
#include "game/board/CameraMove.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/MainBoard.h"
#include "game/board/PlayerMovement.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {

float Squared(float t) { return std::min(t * t, 1.f); }

void Shake(float time, float magnitude) {
    if (CameraMove* cam = CameraMove::Instance()) cam->StartCameraShake(time, magnitude);
}

void CombatCam(const ArenaSite* arena, float time) {
    CameraMove* cam = CameraMove::Instance();
    if (cam && arena && arena->arenaCamera) cam->SetCombatCam(arena->arenaCamera.get(), time);
}

}  // namespace

void MainBoard::HopTo(const Vec3& target, float duration, float height, Callback onComplete) {
    const Vec3 a = TilePosition(playerCurrentTile);
    Ref<PlayerMovement> hero = player;
    RoutineHelper::Lerp(
        duration,
        [this, a, target, height, hero](float t) {
            if (!hero) return;
            const Vec3 p = a + (target - a) * t;
            const float c = math::Clamp01(movementCurve.Evaluate(t));
            hero->node().SetPosition({p.x, p.y + (a.y + (p.y + height - a.y) * c), p.z});
        },
        std::move(onComplete), {.owner = this});
}

ArenaSite* MainBoard::CopyArena(const std::string& templateName, const char* field, const Vec3& pos,
                                const Quat& rot) {
    GameObject* copy = templateName.empty() ? nullptr : Resources::Instantiate(templateName, pos, rot);
    ArenaSite* site = copy ? copy->GetComponent<ArenaSite>() : nullptr;
    if (!site) {
        if (copy) GameObject::Destroy(copy);
        // The bot reads this line as "the game waits for an arena this build does not have".
        Log::Error(std::string("No arena template to enter: ") + field);
        return nullptr;
    }
    combatArena = site;
    return site;
}

void MainBoard::ScaleBoardAndArena(float from, float to, float duration, Callback onComplete) {
    Ref<GameObject> pivot = scalePivot;
    Ref<ArenaSite> arenaRef = combatArena;
    RoutineHelper::Lerp(
        duration,
        [pivot, arenaRef, from, to](float t) {
            const Vec3 s(from + (to - from) * Squared(t));
            if (pivot) pivot->node().SetLocalScale(s);
            if (arenaRef && arenaRef->arenaGraphics) arenaRef->arenaGraphics->node().SetLocalScale(s);
        },
        std::move(onComplete), {.owner = this});
}

void MainBoard::HideTile(BoardTile* tile, bool hidden) {
    if (!tile) return;
    if (auto* r = tile->GetComponent<MeshRenderer>()) r->SetEnabled(!hidden);
    if (tile->node().childCount() > 0) tile->node().GetChild(0)->gameObject()->SetActive(!hidden);
}

// The hero stands one tile before a fight tile: the arena comes up on that tile and the hero
// hops onto the arena's own copy of it.
void MainBoard::EnterArenaSimple() { EnterArenaOnNextTile({0.35f, 1.f, false, false}); }

// The same way in with a higher hop, the tile flying on an arc, and the camera following only
// after the flight.
void MainBoard::EnterArena() { EnterArenaOnNextTile({0.5f, 3.f, true, true}); }

void MainBoard::EnterArenaOnNextTile(ArenaEntryStyle style) {
    const int count = TileCount();
    if (count == 0 || !player) return;
    const int nextIdx = (playerCurrentTile + 1) % count;
    BoardTile* next = Tile(nextIdx);
    // Without an arena the move waits here, before the tile takes the landing.
    if (!Resources::HasTemplate(arena)) {
        Log::Error("No arena template to enter: arena");
        return;
    }
    next->LandedOnTile();
    ArenaSite* site = CopyArena(arena, "arena", next->node().position(), next->node().rotation());
    if (!site || !site->arenaGraphics || !site->tile || !site->playerSpawn) {
        if (site) Log::Error("Arena template lacks its nodes: " + arena);
        return;
    }
    GameObject* pivot = GameObject::Create("scaleTransform", gameObject()->scene());
    pivot->node().SetPosition(site->arenaGraphics->node().position());
    scalePivot = pivot;
    HideTile(next, true);
    node().SetParent(&pivot->node(), true);

    Ref<MainBoard> self(this);
    RoutineHelper::DelayedCall(0.35f, [self, nextIdx, style] {
        MainBoard* b = self.get();
        ArenaSite* a = b ? b->combatArena.get() : nullptr;
        if (!a || !b->player || !a->tile) return;
        b->player->HideMoveCount();
        b->HopTo(a->tile->node().position(), style.hopTime, style.hopHeight * b->jumpHeight, [self, nextIdx, style] {
            MainBoard* board = self.get();
            ArenaSite* fightSite = board ? board->combatArena.get() : nullptr;
            if (!fightSite || !board->player || !fightSite->tile || !board->scalePivot) return;
            board->playerCurrentTile = nextIdx;
            if (fightSite->animator) fightSite->animator->SetEnabled(false);
            GameObject* tile = fightSite->tile.get();
            tile->node().SetLocalRotation(Quat(1, 0, 0, 0));
            board->player->node().SetParent(&tile->node(), true);
            tile->node().SetParent(&board->scalePivot->node(), true);
            if (!style.cameraAfterFlight) CombatCam(fightSite, 0.5f);
            board->ScaleBoardAndArena(1.f, kArenaScale, 0.5f, nullptr);
            board->RideTileToSpawn(style);
        });
    }, {.owner = this});
}

// The arena's tile, with the hero's figure on it, flies to the hero's spot and shrinks to the
// size the hero has in the arena while the board grows; then the fight is loaded.
void MainBoard::RideTileToSpawn(ArenaEntryStyle style) {
    GameObject* tile = combatArena->tile.get();
    const Vec3 from = tile->node().position();
    const Vec3 startScale = tile->node().localScale();
    Ref<GameObject> tileRef(tile);
    Ref<MainBoard> self(this);
    auto load = [self, tileRef] {
        MainBoard* b = self.get();
        if (!b || !b->combatArena) return;
        const BoardTile* landed = b->Tile(b->playerCurrentTile);
        b->combatArena->Load(landed ? landed->combatStrength : 0);
        if (tileRef) tileRef->SetActive(false);
    };
    RoutineHelper::Lerp(
        0.5f,
        [tileRef, self, from, startScale, style](float t) {
            MainBoard* b = self.get();
            ArenaSite* a = b ? b->combatArena.get() : nullptr;
            if (!tileRef || !a || !a->playerSpawn) return;
            const float t5 = t * t * t * t * t;
            const float lift = style.arcTile ? 10.f * math::Clamp01(b->movementCurve.Evaluate(t)) : 0.f;
            tileRef->node().SetPosition(from + (a->playerSpawn->node().position() - from) * t5 + math::Up() * lift);
            tileRef->node().SetLocalScale(startScale + (Vec3(kArenaTileScale) - startScale) * Squared(t));
        },
        [tileRef, self, style, load] {
            MainBoard* b = self.get();
            ArenaSite* a = b ? b->combatArena.get() : nullptr;
            if (!tileRef || !a || !a->playerSpawn) return;
            tileRef->node().SetLocalScale(Vec3(kArenaTileScale));
            tileRef->node().SetPosition(a->playerSpawn->node().position());
            tileRef->node().SetParent(&a->node(), true);
            Shake(0.3f, 3.f);
            if (!style.cameraAfterFlight) {
                load();
                return;
            }
            RoutineHelper::DelayedCall(0.31f, [self, load] {
                MainBoard* board = self.get();
                if (!board || !board->combatArena) return;
                CombatCam(board->combatArena.get(), 0.45f);
                RoutineHelper::DelayedCall(0.45f, load, {.owner = board});
            }, {.owner = b});
        },
        {.owner = this});
}

// After the last loop, on the start tile: the boss arena comes up in the middle of the board,
// the board grows to 1.75 and the hero hops onto the arena.
void MainBoard::EnterBossArena() {
    if (!player) return;
    const Vec3 at = node().position();
    ArenaSite* site = CopyArena(bossArena, "bossArena", at, node().rotation());
    if (!site || !site->arenaGraphics || !site->playerSpawn) {
        if (site) Log::Error("Arena template lacks its nodes: " + bossArena);
        return;
    }
    site->node().SetPosition(at + site->node().forward() * 2.f + math::Up() * -1.5f);
    GameObject* graphics = site->arenaGraphics.get();
    graphics->SetActive(false);
    const Vec3 graphicsScale(kArenaScale / kBossBoardScale);
    graphics->node().SetLocalScale(graphicsScale);
    if (site->tile) site->tile->SetActive(false);
    GameObject* pivot = GameObject::Create("scaleTransform", gameObject()->scene());
    pivot->node().SetPosition(site->node().position());
    scalePivot = pivot;
    node().SetParent(&pivot->node(), true);
    if (bossAnimator) bossAnimator->SetActive(false);
    // The boss fight is watched like any fight: the in-game panel instead of the roll, and
    // the dice off the island it rises on (the run ends with this fight).
    if (DiceThrowerPrecalc* dice = diceThrowerPrecalc.get())
        for (const Ref<GameObject>& die : dice->diceSource)
            if (die) die->SetActive(false);
    BoardScreens::Get().ClosePanel(BoardScreens::Panel::Main, nullptr);
    RoutineHelper::DelayedCall(1.f, [] {
        BoardScreens::Get().OpenPanel(BoardScreens::Panel::Ingame);
        BoardScreens::Get().PlayPanelAnimation(BoardScreens::Panel::Ingame, "Open");
    }, {.unscaledTime = true, .owner = this});

    Ref<MainBoard> self(this);
    RoutineHelper::DelayedCall(0.35f, [self, graphicsScale] {
        MainBoard* b = self.get();
        ArenaSite* a = b ? b->combatArena.get() : nullptr;
        if (!a || !b->player || !a->playerSpawn) return;
        b->player->HideMoveCount();
        b->HopTo(a->playerSpawn->node().position(), 0.5f, 3.f * b->jumpHeight, [self, graphicsScale] {
            MainBoard* board = self.get();
            ArenaSite* fightSite = board ? board->combatArena.get() : nullptr;
            if (!fightSite || !board->player || !board->scalePivot) return;
            if (fightSite->animator) fightSite->animator->SetEnabled(false);
            board->player->node().SetParent(&fightSite->node(), true);
            // The arena's island rises out of the board while the board grows around it, so it
            // is never seen to pop in.
            Ref<GameObject> grower = board->scalePivot;
            Ref<GameObject> island = fightSite->arenaGraphics;
            if (island) {
                island->node().SetLocalScale(graphicsScale * 0.05f);
                island->SetActive(true);
            }
            RoutineHelper::Lerp(
                0.5f,
                [grower, island, graphicsScale](float t) {
                    const float s = Squared(t);
                    if (grower) grower->node().SetLocalScale(Vec3(1.f + (kBossBoardScale - 1.f) * s));
                    if (island) island->node().SetLocalScale(graphicsScale * (0.05f + 0.95f * s));
                },
                [self] {
                    MainBoard* boardNow = self.get();
                    if (!boardNow) return;
                    Shake(0.3f, 3.f);
                    RoutineHelper::DelayedCall(0.31f, [self] {
                        MainBoard* boardLater = self.get();
                        if (!boardLater || !boardLater->combatArena) return;
                        CombatCam(boardLater->combatArena.get(), 0.45f);
                        RoutineHelper::DelayedCall(0.45f, [self] {
                            MainBoard* boardLast = self.get();
                            if (!boardLast || !boardLast->combatArena) return;
                            boardLast->combatArena->Load(-1);
                            if (boardLast->player) boardLast->player->gameObject()->SetActive(false);
                        }, {.owner = boardLater});
                    }, {.owner = boardNow});
                },
                {.owner = board});
        });
    }, {.owner = this});
}

// After a won fight on a tile: loot, the board shrinks back, the hero's figure returns to its
// tile, and the perk choice opens; onComplete (the tile's completion) runs when it closes.
void MainBoard::ExitArena(Callback onComplete) {
    ArenaSite* site = combatArena.get();
    if (!site) {
        Log::Error("No arena to exit");
        if (onComplete) onComplete();
        return;
    }
    Ref<MainBoard> self(this);
    site->LootArena([self, onComplete] {
        MainBoard* b = self.get();
        if (!b) return;
        if (CameraMove* cam = CameraMove::Instance()) cam->EndCombat(0.65f);
        b->ScaleBoardAndArena(kArenaScale, 1.f, 0.65f, [self, onComplete] {
            MainBoard* board = self.get();
            if (!board) return;
            Log::Error("ExitArena!");
            if (board->scalePivot) board->scalePivot->node().SetLocalScale(Vec3(1));
            // The figure rides inside the arena: bring it home before the arena goes.
            if (board->player) {
                GameObject* hero = board->player->gameObject();
                hero->node().SetParent(nullptr, false);
                hero->SetActive(true);
            }
            board->node().SetParent(nullptr, true);
            if (board->player) {
                SceneNode& hero = board->player->node();
                hero.SetPosition(board->TilePosition(board->playerCurrentTile));
                hero.SetLocalRotation(Quat(1, 0, 0, 0));
                hero.SetLocalScale(Vec3(1));
            }
            if (ArenaSite* a = board->combatArena.get()) {
                a->node().SetLocalScale(Vec3(kArenaTileScale));
                a->gameObject()->SetActive(false);
                GameObject::Destroy(a->gameObject());
            }
            board->combatArena.Reset();
            if (board->scalePivot) GameObject::Destroy(board->scalePivot.get());
            board->scalePivot.Reset();
            board->HideTile(board->Tile(board->playerCurrentTile), false);
            // The tile completes when the perk choice closes (taken or skipped), so no roll or
            // other popup can come while it is open.
            BoardScreens::Get().OpenPopup(BoardScreens::Popup::PerkSelect, onComplete);
        });
    });
}

}  // namespace tl
