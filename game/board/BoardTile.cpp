/*
 * Takes a tile through its cycle: dressed during a short hop, triggered when the hero passes or
 * lands, turned face down when done, and turned back up as a fight. LandedOnTile starts a popup, a
 * fight or the start sequence, and a route that finishes hands over to TileCompleted, which
 * restores the main panel and allows the next roll. Steps are spread over time, so they pass a
 * completion callback along and hold the tile by Ref, tested before use. Race progress, art and
 * the tile list are shared through MainBoard.
 */
#include "game/board/BoardTile.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"
#include "game/board/CameraMove.h"
#include "game/board/MainBoard.h"
#include "game/board/TileArt.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
using Popup = BoardScreens::Popup;
using Panel = BoardScreens::Panel;

// The popup that a landing on an event tile opens.
std::optional<Popup> PopupFor(TileType t) {
    // Kinds answered with nullopt are handled by the second switch in LandedOnTile. Armory is
    // among them because its popup depends on how many weapon perks the hero has.
    switch (t) {
        case TileType::PerkSelect: return Popup::PerkSelect;
        case TileType::Campsite: return Popup::Campfire;
        case TileType::DevilDeal: return Popup::DevilDeal;
        case TileType::AngelSpirit: return Popup::AngelSpirit;
        case TileType::PiggyBank: return Popup::PiggyBank;
        case TileType::RaceBonus: return Popup::RaceBonus;
        case TileType::TreasureChest: return Popup::TreasureChest;
        case TileType::WheelOfFortune: return Popup::OuijaWheelOfFate;
        default: return std::nullopt;
    }
}
}  // namespace

// Looked up on each call rather than stored, so callers test for null and delayed steps see the
// board that exists when they run.
MainBoard* BoardTile::board() const { return MainBoard::Instance(); }

// --- dress ---

void BoardTile::SetIconVisible(bool visible) {
    if (icon) icon->SetActive(visible);
}

void BoardTile::ApplyMesh(const std::shared_ptr<Mesh>& mesh) {
    // A missing mesh keeps the one the tile already shows, so incomplete art does not blank it.
    if (!mesh) return;
    if (auto* r = GetComponent<MeshRenderer>()) r->SetMesh(mesh);
}

void BoardTile::ApplyMaterial(const std::shared_ptr<Material>& material) {
    if (!material) return;
    if (auto* r = GetComponent<MeshRenderer>()) r->SetMaterial(material);
}

void BoardTile::AddShine() {
    const MainBoard* b = board();
    if (!b || !b->art) return;
    const std::string& path = isCorner ? b->art->tileShineFX_Corner : b->art->tileShineFX;
    // The effect hangs under the tile's node and is remembered in tileFX, which SetUpTile and
    // FlipTile use to destroy it. If nothing could be instantiated, tileFX stays as it was.
    if (GameObject* fx = Resources::Instantiate(path, &node())) tileFX = fx;
}

void BoardTile::SetUpTile() {
    MainBoard* b = board();
    const float thickness = b ? b->tileThickness : 0.f;
    const TileArt* art = b ? b->art.get() : nullptr;
    // The icon is built once and reused, since UnFlipTile dresses the same tile again. It is
    // lifted by the tile's thickness to sit on the top face, and turned 90 degrees about x to lie
    // flat there.
    if (!icon) {
        GameObject* go = GameObject::CreateChild(node(), "icon");
        go->node().SetLocalPosition(math::Up() * thickness);
        go->node().SetLocalRotation(math::AngleAxis(90, math::Right()) * math::AngleAxis(180, math::Forward()));
        go->node().SetLocalScale(Vec3(0.6f));
        go->AddComponent<MeshRenderer>();
        icon = go;
    }
    // The old shine goes first: a tile that was an Armory and returns as Combat must lose it, and
    // AddShine below would otherwise overwrite the reference and leave two effects on the node.
    if (tileFX) {
        GameObject::Destroy(tileFX.get());
        tileFX.Reset();
    }
    TileType iconKind = tileType;
    const int kind = static_cast<int>(tileType);
    // iconKind indexes art->icons, so a kind outside 0..kTileTypeCount-1 borrows the Combat icon
    // instead of reading past the table. The switch below still sees the real tileType and leaves
    // the mesh alone for such a value.
    if (kind < 0 || kind >= kTileTypeCount) iconKind = TileType::Combat;
    if (art) {
        switch (tileType) {
            case TileType::Combat: ApplyMesh(isCorner ? art->combatTileCorner : art->combatTile); break;
            case TileType::PerkSelect:
            case TileType::DevilDeal:
            case TileType::AngelSpirit: ApplyMesh(art->armoryTile); break;
            case TileType::Armory:
                ApplyMesh(art->armoryTile);
                AddShine();
                break;
            case TileType::Campsite:
            case TileType::TreasureChest: ApplyMaterial(art->gold); break;
            case TileType::PiggyBank:
            case TileType::RaceBonus: AddShine(); break;
            case TileType::Elite: ApplyMesh(isCorner ? art->eliteCombatTileCorner : art->eliteCombatTile); break;
            default: break;
        }
        if (auto* r = icon->GetComponent<MeshRenderer>()) {
            r->SetMesh(art->icons[static_cast<size_t>(iconKind)]);
            if (art->iconMat) r->SetMaterial(art->iconMat);
        }
    }
}

void BoardTile::InitTile() {
    MainBoard* b = board();
    if (!b) return;
    // Recorded before the hop tilts the tile, because both flips turn relative to this world
    // rotation. The hop itself works on the local rotation r.
    initialRotation = node().rotation();
    const Vec3 p = node().position();
    const Quat r = node().localRotation();
    // Neighbouring tiles can lean opposite ways through flipInitAnimation. The second half uses
    // the negated angle, so the tile comes down leaning to the other side.
    const float tilt = flipInitAnimation ? -45.f : 45.f;
    Ref<BoardTile> self(this);
    // First half of the hop, easing out as it rises: at t = 0.5, e = 1 - 0.25 = 0.75 and the tile
    // is 1.125 units up. The tilt follows the board's movementCurve.
    RoutineHelper::Lerp(
        0.085f,
        [self, p, r, tilt](float t) {
            MainBoard* board = MainBoard::Instance();
            if (!self || !board) return;
            const float e = 1.f - (1.f - t) * (1.f - t);
            const float a = board->movementCurve.Evaluate(e);
            self->node().SetPosition(p + math::Up() * 1.5f * math::Clamp01(e));
            self->node().SetLocalRotation(r * math::AngleAxis(a * tilt, math::Forward()));
        },
        [self, p, r, tilt] {
            if (!self) return;
            self->node().SetPosition(p + math::Up() * 1.f);
            // The tile is dressed between the two halves, so its new face and icon appear while it
            // is in the air.
            self->SetUpTile();
            RoutineHelper::Lerp(
                0.085f,
                [self, p, r, tilt](float t) {
                    MainBoard* board = MainBoard::Instance();
                    if (!self || !board) return;
                    const float a = board->movementCurve.Evaluate(1.f - (1.f - t) * (1.f - t));
                    const float s = math::Clamp01(t * t);
                    // The fall speeds up with t squared: at t = 0.5 the tile has covered a quarter
                    // of the way down and is still at 1.125 units, mirroring the rise.
                    self->node().SetPosition(math::Lerp(p + math::Up() * 1.5f, p, s));
                    self->node().SetLocalRotation(r * math::AngleAxis(a * -tilt, math::Forward()));
                },
                [self, p] {
                    // Ends exactly on the starting position, whatever the last step left.
                    if (self) self->node().SetPosition(p);
                },
                {.owner = self.get()});
        },
        {.owner = this});
}

// --- the hero passes or lands ---

void BoardTile::PassedTile(Callback readyToGoToNextTile) {
    // Passing matters just for the start tile. Other kinds release the hero at once, within this
    // call.
    if (tileType != TileType::Start) {
        if (readyToGoToNextTile) readyToGoToNextTile();
        return;
    }
    Ref<BoardTile> self(this);
    StartTileAction([self, ready = std::move(readyToGoToNextTile)] {
        if (!self) return;
        BoardScreens::Get().HideGoalText();
        // Passing start finishes a loop, so the race is counted here. On a win the hero walks on
        // when the chest popup calls back, otherwise after half a second.
        if (self->CheckForRaceBonusSuccess())
            BoardScreens::Get().OpenPopup(Popup::TreasureChest, ready);
        else
            RoutineHelper::DelayedCall(0.5f, ready, {.owner = self.get()});
    });
}

void BoardTile::LandedOnTile() {
    BoardScreens& screens = BoardScreens::Get();
    // The start tile is left out: its sequence counts the race loop itself, and the main panel
    // stays open. For the others TileCompleted opens the panel again.
    if (tileType != TileType::Start) {
        CheckForRaceBonusFail();
        screens.ClosePanel(Panel::Main, nullptr);
    }
    Log::Error("Landed on tile: " + TileTypeName(tileType));
    Ref<BoardTile> self(this);
    // Shared ending for the popup, armory and start routes. The Ref makes a late callback harmless
    // once the tile is destroyed.
    auto completed = [self] {
        if (self) self->TileCompleted();
    };
    if (auto popup = PopupFor(tileType)) {
        screens.OpenPopup(*popup, completed);
        return;
    }
    switch (tileType) {
        case TileType::Armory:
            // Up to two weapon perks the armory opens. With three or more it is skipped, and the
            // tile completes after a short pause so the landing is still noticeable.
            if (BoardPerks::Get().WeaponPerkCount() <= 2) {
                if (MainBoard* b = board()) b->ResetMustHitArmoryIdx();
                screens.OpenPopup(Popup::Armory, completed);
            } else {
                RoutineHelper::DelayedCall(0.5f, completed, {.owner = this});
            }
            break;
        case TileType::Start:
            StartTileAction([self, completed] {
                if (!self) return;
                if (self->CheckForRaceBonusSuccess())
                    BoardScreens::Get().OpenPopup(Popup::TreasureChest, completed);
                else
                    self->TileCompleted();
            });
            break;
        case TileType::Combat:
        case TileType::Elite:
            // Subscribed on landing, ahead of the panel delay, so a fight that ends early is still
            // noticed. Completion then comes through OnCombatComplete rather than the callback
            // above.
            if (Event<>* died = BoardArena::Get().AllEnemiesDied()) {
                // Ends with this tile: a tile destroyed before the fight ends is never called.
                combatSubscription_ = died->SubscribeScoped(LifetimeToken(), [this] { OnCombatComplete(); });
            }
            // Runs on unscaled time, so a slowed or paused game clock does not hold back the
            // fight's panel.
            RoutineHelper::DelayedCall(1.f,
                                       [] {
                                           BoardScreens::Get().OpenPanel(Panel::Ingame);
                                           BoardScreens::Get().PlayPanelAnimation(Panel::Ingame, "Open");
                                       },
                                       {.unscaledTime = true, .owner = this});
            break;
        default:  // a kind with no event: nothing to wait for
            Log::Warning("No event for tile kind " + TileTypeName(tileType) + ": the tile completes");
            TileCompleted();
            break;
    }
}

void BoardTile::OnCombatComplete() {
    // Dropped first so that one fight completes the tile once and IsWaitingForCombat turns false,
    // even when the hero has died and the method stops just below.
    combatSubscription_.Reset();
    // A hero that died with the last enemy lost the fight: its death opens the game-over popup.
    if (BoardArena::Get().IsHeroDead()) return;
    Log::Error("Combat complete, zoom out!");
    Ref<BoardTile> self(this);
    // The tile completes from ExitArena's callback, not straight away, so the board is back before
    // the tile flips and the next roll is offered.
    auto exit = [self] {
        if (MainBoard* b = MainBoard::Instance()) b->ExitArena([self] {
            if (self) self->TileCompleted();
        });
    };
    BoardArena& arena = BoardArena::Get();
    // Pickups still lying in the arena are gathered before leaving it. The routine below waits as
    // long as HasActivePickups answers true and then runs the exit.
    if (arena.HasActivePickups()) {
        Log::Error("Pickup.CollectAllPickups");
        arena.CollectAllPickups();
        RoutineHelper::Run(
            nullptr, [] { return BoardArena::Get().HasActivePickups(); },
            [exit] {
                Log::Error("Pickup.CollectAllPickups Complete");
                exit();
                BoardScreens::Get().PlayPanelAnimation(Panel::Ingame, "Close");
            },
            {.owner = this});
    } else {
        BoardScreens::Get().PlayPanelAnimation(Panel::Ingame, "Close");
        exit();
    }
}

void BoardTile::TileCompleted() {
    MainBoard* b = board();
    // Indices that are multiples of ten, such as 0, 10 and 20, are kept face up; 12 % 10 = 2, so
    // tile 12 flips.
    if (idx % 10 != 0) {
        // Above three weapon perks all armory tiles turn over together, not just this one. Those
        // already face down are skipped inside FlipTile.
        if (tileType == TileType::Armory && BoardPerks::Get().WeaponPerkCount() > 3 && b) {
            for (BoardTile* t : b->tiles)
                if (t->tileType == TileType::Armory) t->FlipTile();
        } else {
            FlipTile();
        }
    }
    if (b) b->SetPlayerHpBar();
    BoardScreens& screens = BoardScreens::Get();
    // Landing on start left the panel open, hence the test. ReadyToRoll comes last, after the
    // health bar and panel are up to date.
    if (!screens.IsPanelActive(Panel::Main)) screens.OpenPanel(Panel::Main);
    screens.ReadyToRoll();
}

// --- the start tile ---

void BoardTile::StartTileAction(Callback onComplete) {
    BoardScreens::Get().ShowGoalText();
    Ref<BoardTile> self(this);
    // Turns a member function into a queue step that receives the callback for the next one. If
    // the tile is gone, next is not called and the sequence stops there.
    auto step = [self](void (BoardTile::*op)(Callback)) {
        return [self, op](Callback next) {
            if (self) (self.get()->*op)(std::move(next));
        };
    };
    // The same wrapper for the board's own steps, looking the board up when the step runs.
    auto boardStep = [](void (MainBoard::*op)(Callback)) {
        return [op](Callback next) {
            if (MainBoard* b = MainBoard::Instance()) (b->*op)(std::move(next));
        };
    };
    // The order matters: the camera shows the whole board before the roar, the flips and the
    // flying enemies, and returns to the hero after the rewards. onComplete follows the last step.
    RoutineHelper::PlayEventQueue(std::move(onComplete), {
        step(&BoardTile::ZoomToFullBoard),
        boardStep(&MainBoard::BoosRoar),
        boardStep(&MainBoard::FlipNewTiles),
        boardStep(&MainBoard::EnemiesFlyOut),
        step(&BoardTile::GiveStartTileRewards),
        step(&BoardTile::ZoomToGame),
    });
}

void BoardTile::ZoomToFullBoard(Callback onComplete) {
    MainBoard* b = board();
    if (CameraMove* cam = CameraMove::Instance(); cam && b && b->fullBoardCameraRef)
        cam->SetCombatCam(b->fullBoardCameraRef.get(), 0.5f);
    // Matches the 0.5 s camera move, so the next step starts when the view has arrived. With no
    // camera or reference the wait still runs and the sequence goes on.
    RoutineHelper::DelayedCall(0.5f, std::move(onComplete), {.owner = this});
}

void BoardTile::ZoomToGame(Callback onComplete) {
    if (CameraMove* cam = CameraMove::Instance()) cam->EndCombat(0.5f);
    RoutineHelper::DelayedCall(0.5f, std::move(onComplete), {.owner = this});
}

void BoardTile::GiveStartTileRewards(Callback onComplete) {
    // Heals by 20 percent of maximum health.
    BoardHero::Get().IncreaseHealth(0.2f);
    BoardPerks& perks = BoardPerks::Get();
    BoardPlayerData& data = BoardPlayerData::Get();
    int amount = passGoCoins;
    // The perk scales the base amount, rounded to whole coins: 100 with a multiplier of 1.5 gives
    // 150.
    if (auto m = perks.PassGoMultiplier()) amount = math::RoundToInt(*m * static_cast<float>(amount));
    data.AddCoins(amount);
    // Works on the total after the pass-go coins are in, so order counts: 200 saved plus 150 is
    // 350, and a multiplier of 0.1 adds 35 more.
    if (auto m = perks.HoarderMultiplier()) data.AddCoins(math::RoundToInt(*m * static_cast<float>(data.Coins())));
    RoutineHelper::DelayedCall(0.5f, std::move(onComplete), {.owner = this});
}

// --- race bonus ---

bool BoardTile::CheckForRaceBonusSuccess() {
    MainBoard* b = board();
    if (!b || !b->raceBonus.isRacing) return false;
    // Asking also counts a loop, so call this once per visit to start. With two loops left, the
    // first call leaves 1 and answers false, the second reaches 0, ends the race and answers true.
    if (--b->raceBonus.loopsRemaining == 0) {
        b->raceBonus.isRacing = false;
        Log::Error("StartRaceBonus.Success");
        return true;
    }
    return false;
}

bool BoardTile::CheckForRaceBonusFail() {
    MainBoard* b = board();
    // Reads rollRemaining without changing it. Clearing isRacing makes a lost race fail once and
    // stops later start visits from counting loops.
    if (b && b->raceBonus.isRacing && b->raceBonus.rollRemaining == 0) {
        b->raceBonus.isRacing = false;
        Log::Error("StartRaceBonus.Failed");
        return true;
    }
    return false;
}

// --- flips ---

void BoardTile::FlipTile() {
    if (isFlipped) return;
    // Set before the animation starts, so a second call during the half second does nothing.
    isFlipped = true;
    Ref<BoardTile> self(this);
    const Quat start = initialRotation;
    RoutineHelper::Lerp(
        0.5f, Curve::EaseInOut(0, 0, 1, 1),
        [self, start](float t) {
            if (!self) return;
            // Measured from the stored rotation, not the current one, so errors do not add up. The
            // full turn ends where it began: 180 degrees at t = 0.5, 360 at the end.
            self->node().SetRotation(start * math::AngleAxis(t * 360.f, math::Forward()));
            self->SetIconVisible(false);
            if (MainBoard* b = MainBoard::Instance(); b && b->art) {
                self->ApplyMaterial(b->art->normalTileMat);
                self->ApplyMesh(self->isCorner ? b->art->normalTileCorner : b->art->normalTile);
            }
            if (self->tileFX) {
                GameObject::Destroy(self->tileFX.get());
                self->tileFX.Reset();
            }
        },
        [self] {
            if (self) self->SetIconVisible(false);
        },
        {.owner = this});
}

void BoardTile::UnFlipTile() {
    if (!isFlipped) return;
    isFlipped = false;
    // Whatever the tile was, it returns as a fight. The kind must change before SetUpTile, which
    // picks mesh and icon from it.
    tileType = TileType::Combat;
    SetUpTile();
    // FlipTile switched the icon off and SetUpTile does not switch it on.
    SetIconVisible(true);
    Ref<BoardTile> self(this);
    const Quat start = initialRotation;
    // Starts upside down and turns upright: 180 degrees at t = 0, 90 halfway, 0 at the end.
    RoutineHelper::Lerp(0.5f, Curve::EaseInOut(0, 0, 1, 1),
                        [self, start](float t) {
                            if (self)
                                self->node().SetRotation(start * math::AngleAxis((1.f - t) * 180.f, math::Forward()));
                        },
                        nullptr, {.owner = this});
}

}  // namespace tl
