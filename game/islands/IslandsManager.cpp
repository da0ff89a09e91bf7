/*
 * Runs the island chain in steps that other code calls: LoadFirstIsland sets up the die and the
 * start island, StartLevel prepares the first throw, and then an island goes through
 * EndZoneReached, RollDice, ConfirmIsland and CurrentIslandComplete, which prepares the next one.
 * The die is held in two parallel arrays, diceSides for the kinds and rolledIslandsOnDice for the
 * templates, so a changed side needs its template drawn again. Delayed callbacks compare the
 * current island or a generation number before they act, because the run may have moved on or been
 * cleared meanwhile.
 */
#include "game/islands/IslandsManager.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/arena/Pickup.h"
#include "game/board/BoardScreens.h"
#include "game/board/CameraMove.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/PlayerController.h"
#include "game/islands/EndZone.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {
constexpr float kCameraFlightSeconds = 0.75f;

// An empty list gives null rather than a draw from nothing, so the caller has to check the result.
template <typename T>
const T* PickOne(const std::vector<const T*>& from) {
    return from.empty() ? nullptr : from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))];
}
}  // namespace

void IslandsManager::Awake() {
    SingletonScene<IslandsManager>::Awake();
    // Islands placed under the manager are templates, not islands of this run.
    for (IslandController* island : gameObject()->GetComponentsInChildren<IslandController>(true))
        island->gameObject()->SetActive(false);
    // A hero template that is already set wins; the loaded content only fills an empty one.
    if (heroTemplate.empty())
        if (auto content = IslandContent::Loaded()) heroTemplate = content->heroTemplate;
}

void IslandsManager::OnEnable() {
    // The list is empty until LoadFirstIsland has made the start island, so enabling the manager
    // before a run subscribes to nothing.
    if (!islands.empty()) Listen();
}

void IslandsManager::OnDisable() { allDied_.Reset(); }

// Only while the mode runs: the board's fights empty the same registry.
void IslandsManager::Listen() {
    allDied_ = EnemyController::OnAllEnemiesDied.SubscribeScoped([this] { AllEnemiesDied(); });
}

bool IslandsManager::CurrentIslandCompleted() {
    const IslandsManager* m = IfPresent();
    return m && m->currentIslandCompleted;
}

// Runs from 0 on island 1 to 1 on the last. A chain of one island counts as fully advanced, which
// also avoids dividing by zero. Before the first island is prepared islandIdx is 0 and the result
// is slightly negative, so the multipliers clamp it.
float IslandsManager::islandProgress() const {
    return maxIslands > 1 ? static_cast<float>(islandIdx - 1) / static_cast<float>(maxIslands - 1) : 1.f;
}

// Blends linearly between the two limits. With limits 1 and 1.3, island 15 of 30 has progress
// 14/29, about 0.483, and gets about 1.145.
float IslandsManager::healthMultiplier() const {
    return healthMultiplierLimits.x + (healthMultiplierLimits.y - healthMultiplierLimits.x) * math::Clamp01(islandProgress());
}

float IslandsManager::damageMultiplier() const {
    return damageMultiplierLimits.x + (damageMultiplierLimits.y - damageMultiplierLimits.x) * math::Clamp01(islandProgress());
}

const IslandDifficultyData* IslandsManager::Difficulty(DiceSideType kind) const {
    const auto content = IslandContent::Loaded();
    if (!content) return nullptr;
    for (const IslandDifficultyData& d : content->difficulties)
        if (d.diceSide == kind) return &d;
    return nullptr;
}

// Resets the die and the counters that steer its evolution, but not islandIdx or the islands
// themselves, which Cleanup handles. The templates are drawn last because they depend on the new
// sides.
void IslandsManager::Init() {
    if (waterPlaneLevel1) waterPlaneLevel1->SetActive(PlayerData::Levels::SelectedLevelIdx.value() == 0);
    numberOfRests = numberOfElites = 0;
    lastIslandWasElite = lastIslandWasRest = false;
    diceSides = StartDie();
    RepickAllTemplates();
}

std::string IslandsManager::GetIslandTemplate(const DiceSide& side) {
    const IslandDifficultyData* d = Difficulty(side.diceSideType);
    const auto content = IslandContent::Loaded();
    if (!d || !content) {
        Log::Error(std::string("No island difficulty for ") + DiceSideTypeName(side.diceSideType));
        return {};
    }
    // Templates whose difficulty equals the side's eye count are preferred: a side with 3 eyes
    // draws among those of difficulty 3. If there are none, any known template of that kind will
    // do. With no candidates at all the name is empty, and MakeIsland turns that into null.
    std::vector<const IslandTemplate*> all, matching;
    for (const std::string& name : d->islands)
        if (const IslandTemplate* t = content->Find(name)) {
            all.push_back(t);
            if (t->islandDifficulty == side.eyeCount) matching.push_back(t);
        }
    const IslandTemplate* pick = PickOne(matching.empty() ? all : matching);
    return pick ? pick->templateName : std::string();
}

std::string IslandsManager::GetEnemy(const DiceSide& side) {
    const IslandDifficultyData* d = Difficulty(side.diceSideType);
    if (!d || d->spawnableEnemies.empty()) return {};
    return d->spawnableEnemies[static_cast<size_t>(Random::Range(0, static_cast<int>(d->spawnableEnemies.size())))];
}

// Returns null for an empty name, a failed instantiation or an object without an IslandController,
// so callers must check before they use the island.
IslandController* IslandsManager::MakeIsland(const std::string& templateName, const Vec3& localPosition) {
    if (templateName.empty()) return nullptr;
    const Vec3 at = node().TransformPoint(localPosition);
    GameObject* go = Resources::Instantiate(templateName, at, node().rotation(), &node());
    IslandController* island = go ? go->GetComponent<IslandController>() : nullptr;
    if (!island) {
        Log::Error("Not an island template: " + templateName);
        // The object was already made under the manager, so it is removed here instead of being
        // left in the scene.
        if (go) GameObject::Destroy(go);
        return nullptr;
    }
    // The pose is fixed in the manager's own space, since the next island's place is worked out
    // from this local position.
    go->node().SetLocalPosition(localPosition);
    go->node().SetLocalRotation(Quat(1, 0, 0, 0));
    go->SetActive(true);
    return island;
}

void IslandsManager::FlyCameraTo(const IslandController& island, float seconds) {
    CameraMove* cam = CameraMove::IfPresent();
    if (cam && island.islandCamera) cam->SetCombatCam(island.islandCamera.get(), seconds);
}

void IslandsManager::LoadFirstIsland() {
    // Loading while a run exists clears it first, so the mode can be entered again without leaving
    // old islands or a second hero.
    if (!islands.empty() || currentIsland) Cleanup();
    Init();
    IslandController* start = MakeIsland(GetIslandTemplate({DiceSideType::StartTile, 0}), {0, 0, 0});
    if (!start) return;
    start->type = DiceSideType::StartTile;
    currentIsland = start;
    islands.emplace_back(start);
    currentIslandType = DiceSideType::StartTile;
    currentIslandCompleted = false;
    // A disabled manager does not subscribe here; OnEnable does it later, because the list now
    // holds the start island.
    if (enabled()) Listen();
    Ref<IslandController> island(start);
    start->AnimateAppear(
        [this, island] {
            if (!island || heroTemplate.empty()) return;
            const Vec3 at = island->node().TransformPoint(island->playerSpawnPosition);
            GameObject* h = Resources::Instantiate(heroTemplate, at, node().rotation(), &node());
            if (!h) {
                Log::Error("No hero template for the islands: " + heroTemplate);
                return;
            }
            hero = h;
            OnHeroSpawned.Invoke(*h);
        },
        true);
    FlyCameraTo(*start, 0);
    OnIslandChanged.Invoke();
}

void IslandsManager::StartLevel() {
    BoardScreens::Get().OpenPanel(BoardScreens::Panel::Ingame);
    BoardScreens::Get().CloseOverlay(BoardScreens::Overlay::BottomBar, nullptr);
    // The end zone must open before the next island is prepared: PrepareNextIsland changes
    // currentIsland, and ActivateEndZone works on whichever island is current.
    ActivateEndZone();
    PrepareNextIsland();
}

void IslandsManager::PrepareNextIsland() {
    if (!currentIsland) return;
    // The side is drawn now, before the player throws. RollDice later uses the same index, so the
    // throw reveals this choice and does not make a new one.
    int s = Random::Range(0, 6);
    ++islandIdx;
    bossLevel = false;
    if (islandIdx >= maxIslands) {
        // The boss island never hides behind a campfire side: draw among the others (a die of
        // six campfire sides keeps its draw).
        if (diceSides[static_cast<size_t>(s)].diceSideType == DiceSideType::Campfire) {
            std::vector<int> others;
            // With campfires on sides 1 and 4, the new draw is among 0, 2, 3 and 5.
            for (int i = 0; i < 6; ++i)
                if (diceSides[static_cast<size_t>(i)].diceSideType != DiceSideType::Campfire) others.push_back(i);
            if (!others.empty()) s = others[static_cast<size_t>(Random::Range(0, static_cast<int>(others.size())))];
        }
        Log::Error("Force boss island!!!");
        if (Difficulty(DiceSideType::BossCombat)) {
            // Only the drawn side needs a boss template, because RollDice builds from that same
            // side. The kinds are filled on all six so the die shows the boss everywhere.
            rolledIslandsOnDice[static_cast<size_t>(s)] = GetIslandTemplate({DiceSideType::BossCombat, 1});
            diceSides.fill({DiceSideType::BossCombat, 1});
        } else {
            Log::Error("No boss difficulty found!!");
        }
        bossLevel = true;
    }
    selectedDieFaceIdx = s;
    // Allows one throw for the island about to be made.
    rolled_ = false;
    // Each island stands one spacing further along z than the one before it.
    const Vec3 at = currentIsland->node().localPosition() + Vec3{0, 0, kIslandSpacing};
    IslandController* next = MakeIsland(rolledIslandsOnDice[static_cast<size_t>(s)], at);
    if (!next) return;
    previousIsland = currentIsland;
    currentIsland = next;
    currentIslandType = diceSides[static_cast<size_t>(s)].diceSideType;
    next->type = currentIslandType;
    next->selectedDieFace = s + 1;
    // Waiting for its throw: the end zone behind it may let the hero through.
    next->readyToRoll = true;
    // Its die shows what stands behind each side; in front of the start island too, so the
    // first throw is not of a blank die.
    next->UpdateDieFaces(bossLevel);
}

// Switches on the zone and its direct children; an island without an end zone is left alone.
void IslandsManager::ActivateEndZone() {
    if (currentIsland && currentIsland->endZone) {
        currentIsland->endZone->gameObject()->SetActive(true);
        for (SceneNode* child : currentIsland->endZone->node().children())
            if (child->gameObject()) child->gameObject()->SetActive(true);
    }
}

// The current island is already the prepared one ahead, so the camera flies there and not to the
// island the hero stands on. From the start tile the die is thrown as it is; from later islands it
// evolves first.
void IslandsManager::EndZoneReached(bool isStartTile) {
    OnEndZoneReached.Invoke();
    if (IslandController* island = CurrentIsland()) {
        if (CameraMove* cam = CameraMove::IfPresent())
            cam->MoveToNextIsland(island->node().position());
        FlyCameraTo(*island, kCameraFlightSeconds);
    }
    if (isStartTile) {
        diceRollOpen = true;
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::DiceRoll, nullptr);
    } else {
        RoutineHelper::DelayedCall(EndZone::kEvolveDelay, [this] { EvolveDice(); }, {.owner = this});
    }
}

void IslandsManager::RollDice() {
    // A second call for the same prepared island does nothing, so it cannot be rebuilt or counted
    // twice.
    if (!currentIsland || rolled_) return;
    rolled_ = true;
    // Read before the island is destroyed, because its replacement must stand in the same place.
    const Vec3 at = currentIsland->node().localPosition();
    GameObject::Destroy(currentIsland->gameObject());
    const size_t s = static_cast<size_t>(selectedDieFaceIdx);
    // The die may have evolved since the island was prepared, so the same side can now hold
    // another kind and template.
    IslandController* island = MakeIsland(rolledIslandsOnDice[s], at);
    currentIsland = island;
    if (!island) return;
    const DiceSide side = diceSides[s];
    island->type = currentIslandType = side.diceSideType;
    island->selectedDieFace = selectedDieFaceIdx + 1;
    island->PrepareIsland();
    island->RollDice();
    // These flags and counts are what the next EvolveDice reads to decide how the die changes.
    if (side.diceSideType == DiceSideType::Campfire) {
        lastIslandWasRest = true;
        ++numberOfRests;
    } else if (side.diceSideType == DiceSideType::EliteCombat) {
        lastIslandWasElite = true;
        ++numberOfElites;
    }
}

// Works once per island: after it has appeared, further calls return early.
void IslandsManager::ConfirmIsland() {
    IslandController* island = CurrentIsland();
    if (!island || island->appeared()) return;
    if (previousIsland) previousIsland->RemoveNavigation();
    currentIslandCompleted = false;
    diceRollOpen = false;
    island->readyToRoll = false;
    // Each confirmation takes a new number and Cleanup raises it too, so a delayed spawn callback
    // from an earlier confirmation or a cleared run no longer matches and is dropped.
    const int generation = ++appearGeneration_;
    Ref<IslandController> ref(island);
    island->AnimateAppear(nullptr, false, [this, ref, generation] {
        if (ref && generation == appearGeneration_) IslandSpawned(*ref);
    });
    // Islands two behind are out of sight and out of reach (their meshes are gone): put away,
    // so thirty islands cost a run no more than three.
    for (size_t i = 0; i + 1 < islands.size(); ++i)
        if (islands[i]) islands[i]->gameObject()->SetActive(false);
    // Added after the loop, so the island just left is the last entry and stays visible. With
    // three entries, 0 and 1 are hidden and 2 is kept.
    islands.emplace_back(island);
    OnIslandChanged.Invoke();
}

void IslandsManager::IslandSpawned(IslandController& island) {
    if (&island != CurrentIsland()) return;
    // Counts the spawned objects that carry an Enemy. With none, no last death will come to finish
    // the island, so it is completed from here.
    int live = 0;
    for (const Ref<GameObject>& go : island.spawnedEnemies)
        if (Enemy* e = go ? go->GetComponent<Enemy>() : nullptr) {
            e->StartArena();
            ++live;
        }
    // The hero's targeting and weapons run from here on, as in an arena.
    if (hero) PlayerController::StartArena();
    OnIslandReady.Invoke();
    if (live > 0) return;
    // Nothing to fight: the island is done once the hero has rested (campfire) or at once.
    if (island.type == DiceSideType::Campfire) {
        Ref<IslandController> ref(&island);
        // The popup may close after the run has moved on or been cleared, so the island is
        // completed only if it is still the current one.
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::Campfire, [this, ref] {
            if (ref && ref.get() == CurrentIsland()) CurrentIslandComplete();
        });
    } else {
        CurrentIslandComplete();
    }
}

// The first rule that applies decides: the boss die is left alone, then a due elite side, then the
// reset after an elite, then a campfire side while rests lag behind elites, and last the reset
// after a rest or an upgrade of all six sides.
void IslandsManager::EvolveDice() {
    IslandController* island = CurrentIsland();
    if (!island) return;
    island->UpdateDieFacePosition(1);
    int kind = static_cast<int>(DiceSideType::NormalCombat);
    if (islandIdx >= maxIslands) {
        // The boss's die stays as it is: six boss sides.
        kind = static_cast<int>(DiceSideType::BossCombat);
    } else if (islandIdx > 3 && (numberOfElites == 0 || (islandIdx > 17 && numberOfElites == 1))) {
        // The count is of elite islands thrown, not of elite sides on the die. From island 4 on,
        // each evolution therefore asks for another elite side until one is thrown, and from
        // island 18 on the same happens for a second.
        AddEliteSide();
        kind = static_cast<int>(DiceSideType::EliteCombat);
    } else if (lastIslandWasElite) {
        // Cleared so the reset happens once per elite island.
        lastIslandWasElite = false;
        PostEliteDice();
        RepickAllTemplates();
        kind = static_cast<int>(DiceSideType::Campfire);
    } else if (numberOfRests < numberOfElites) {
        // After one elite and no rest, 0 is less than 1, so campfire sides keep being asked for
        // until one is thrown and the counts are level.
        AddRewardSide();
        kind = static_cast<int>(DiceSideType::Campfire);
    } else {
        if (lastIslandWasRest) {
            lastIslandWasRest = false;
            PostRestDice();
            RepickAllTemplates();
        } else {
            for (int i = 0; i < 6; ++i) UpgradeDiceSide(i);
        }
        kind = static_cast<int>(DiceSideType::NormalCombat);
    }
    lastEvolveKind_ = kind;
    // The faces are refreshed after the sides have changed and before the animation starts, so the
    // die shows the new sides.
    island->UpdateDieFaces(islandIdx >= maxIslands);
    island->EvolveDice(kind);
}

void IslandsManager::RepickAllTemplates() {
    for (size_t i = 0; i < diceSides.size(); ++i) rolledIslandsOnDice[i] = GetIslandTemplate(diceSides[i]);
}

// The new side has no eyes, so its template falls back to any of its kind when none has difficulty
// 0. A negative index from SideToReplace leaves the die unchanged.
void IslandsManager::AddSide(DiceSideType type) {
    const int i = SideToReplace(diceSides);
    if (i < 0) return;
    const size_t side = static_cast<size_t>(i);
    diceSides[side] = {type, 0};
    rolledIslandsOnDice[side] = GetIslandTemplate(diceSides[side]);
}

void IslandsManager::AddEliteSide() { AddSide(DiceSideType::EliteCombat); }
void IslandsManager::AddRewardSide() { AddSide(DiceSideType::Campfire); }

// Changes the kinds only; the caller must follow with RepickAllTemplates, or the old templates
// would stay behind the new sides. The same holds for PostRestDice.
void IslandsManager::PostEliteDice() { diceSides = PostEliteDie(); }
void IslandsManager::PostRestDice() { diceSides = PostRestDie(); }

void IslandsManager::UpgradeDiceSide(int side) {
    if (side < 0 || side >= 6) return;
    const size_t i = static_cast<size_t>(side);
    diceSides[i] = UpgradedSide(diceSides[i], numberOfElites);
    rolledIslandsOnDice[i] = GetIslandTemplate(diceSides[i]);
}

void IslandsManager::AllEnemiesDied() {
    // A board fight, or a death after this island was already done, is none of the islands'.
    IslandController* island = CurrentIsland();
    // Once MoveOn has run, the current island is the next one, which has not appeared yet, so a
    // late event cannot complete it.
    if (!island || !island->appeared() || currentIslandCompleted) return;
    CurrentIslandComplete();
    if (CameraMove* cam = CameraMove::IfPresent()) cam->ZoomOut();
}

void IslandsManager::CurrentIslandComplete() {
    if (currentIslandCompleted) return;
    // Set before any popup or event, so a call that comes back in while this one runs returns at
    // once.
    currentIslandCompleted = true;
    // On the last island the run ends here: the level selection moves on by one and no further
    // island is prepared.
    if (islandIdx >= maxIslands) {
        Log::Error("All islands completed!");
        PlayerData::Levels::SelectedLevelIdx.value(PlayerData::Levels::SelectedLevelIdx.value() + 1);
        BoardScreens::Get().SetGameOverWon(true);
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::GameOver, nullptr);
        OnIslandCompleted.Invoke();
        return;
    }
    if (Pickup::HasActivePickups()) Pickup::CollectAllPickups();
    IslandController* island = CurrentIsland();
    // An island that spawned nothing, such as a campfire, skips the perk choice and moves on
    // directly.
    if (perkChoiceAfterFight && island && !island->spawnedEnemies.empty()) {
        // As after a fight on the board: the next island waits for the perk chosen here.
        Ref<IslandController> ref(island);
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::PerkSelect, [this, ref] {
            if (ref && ref.get() == CurrentIsland()) MoveOn();
        });
        return;
    }
    MoveOn();
}

// Listeners are told last, when the end zone is open and currentIsland is already the newly
// prepared one.
void IslandsManager::MoveOn() {
    ActivateEndZone();
    PrepareNextIsland();
    OnIslandCompleted.Invoke();
}

void IslandsManager::Cleanup() {
    // Raised first so that spawn callbacks still waiting no longer match.
    ++appearGeneration_;
    allDied_.Reset();
    for (const Ref<IslandController>& island : islands)
        if (island) GameObject::Destroy(island->gameObject());
    // A prepared island joins the list only in ConfirmIsland, so until then it can be reached only
    // through currentIsland.
    if (currentIsland) GameObject::Destroy(currentIsland->gameObject());
    if (hero) GameObject::Destroy(hero.get());
    islands.clear();
    currentIsland = previousIsland = nullptr;
    hero = nullptr;
    // The next run counts from island 1 again; the die and its counters are reset by Init.
    islandIdx = 0;
    currentIslandCompleted = false;
    diceRollOpen = false;
}

}  // namespace tl
