#pragma once
// The island mode: a chain of up to 30 islands, each a face of a big die. The manager owns the
// island die and its evolution, prepares the next island in front of the current one, makes
// it again when the die is thrown, lets it rise, and moves on when its enemies are dead. The
// last island is always the boss's.
//
// One island's road: prepared (its side drawn, its die shown in front) -> the hero walks
// into the end zone -> the die evolves -> the player throws it (RollDice: the island is made
// again from the evolved side) -> ConfirmIsland: it rises, its patches and enemies come up ->
// its enemies start and the hero is made ready -> the last enemy dies (or it had none: a
// campfire island rests in the campfire popup) -> CurrentIslandComplete: after a fight the
// perk choice, then the end zone opens and the next island is prepared. After island 30 the
// run is won.
#include <array>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/framework/Singleton.h"
#include "game/islands/DiceSide.h"

namespace tl {

class GameObject;
class IslandController;
struct IslandContent;
struct IslandDifficultyData;

class IslandsManager : public SingletonScene<IslandsManager> {
public:
    static constexpr int kMaxIslands = 30;
    static constexpr float kAppearZoomDelay = 1.5f;   // s from ConfirmIsland to the zoom-in
    static constexpr float kSpawnEnemiesDelay = 2.3f; // s from ConfirmIsland to the enemies

    // --- events (plain callbacks on the main thread) ---
    static inline Event<> OnIslandChanged;          // an island became current and rises
    static inline Event<GameObject&> OnHeroSpawned;  // the mode's hero was made (first island)
    static inline Event<> OnIslandReady;            // its enemies started, the hero is ready
    static inline Event<> OnIslandCompleted;        // the end zone is open, the next island prepared (or the run won)
    static inline Event<> OnEndZoneReached;         // the hero walked into an end zone

    // --- the die and the chain ---
    IslandDie diceSides = StartDie();
    std::array<std::string, 6> rolledIslandsOnDice;  // the island template behind each side
    Ref<IslandController> currentIsland, previousIsland;
    DiceSideType currentIslandType = DiceSideType::StartTile;
    std::vector<Ref<IslandController>> islands;      // confirmed so far, the start island first
    std::string heroTemplate;
    Ref<GameObject> hero;
    Ref<GameObject> waterPlaneLevel1;
    int islandIdx = 0;            // islands prepared so far
    int selectedDieFaceIdx = 0;   // side 0..5 for the next island
    int maxIslands = kMaxIslands;
    int numberOfRests = 0, numberOfElites = 0;
    bool lastIslandWasElite = false, lastIslandWasRest = false;
    bool currentIslandCompleted = false;
    bool diceRollOpen = false;    // the die popup is up (the end zone waits)
    bool bossLevel = false;       // the prepared island is the boss's
    Vec2 healthMultiplierLimits{1, 1.3f}, damageMultiplierLimits{1, 1.3f};
    // A won island fight ends with the perk choice (as a board fight does) before the end zone
    // opens: without it the hero meets island 30 with its first rock.
    bool perkChoiceAfterFight = true;

    // --- queries ---
    int IslandIdx() const { return islandIdx; }
    int MaxIslands() const { return maxIslands; }
    DiceSideType CurrentIslandType() const { return currentIslandType; }
    IslandController* CurrentIsland() const { return currentIsland.get(); }
    bool IsLastIsland() const { return islandIdx == maxIslands; }
    static bool CurrentIslandCompleted();
    float islandProgress() const;
    float healthMultiplier() const;
    float damageMultiplier() const;

    // --- the mode's flow ---
    // Entry of the mode: the die, the start island and the hero on it.
    void LoadFirstIsland();
    // The main panel's start-level button: in-game panel, bottom bar away, the start island's
    // end zone open and the first island prepared in front.
    void StartLevel();
    void Init();
    std::string GetIslandTemplate(const DiceSide& side);
    void PrepareNextIsland();
    void ActivateEndZone();
    // The end zone's work once the hero is in: the camera moves on; the die popup opens (start
    // island) or the die evolves after 0.75 s.
    void EndZoneReached(bool isStartTile);
    void RollDice();
    void ConfirmIsland();
    void EvolveDice();
    void AddEliteSide();
    void AddRewardSide();
    void PostEliteDice();
    void PostRestDice();
    void UpgradeDiceSide(int side);
    void AllEnemiesDied();
    void CurrentIslandComplete();
    std::string GetEnemy(const DiceSide& side);
    void Cleanup();

    // The animation kind EvolveDice last chose (DiceSideType values: 1 upgrade, 2 elite, 3
    // rest/post-elite, 4 boss).
    int lastEvolveKind() const { return lastEvolveKind_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const IslandDifficultyData* Difficulty(DiceSideType kind) const;
    IslandController* MakeIsland(const std::string& templateName, const Vec3& localPosition);
    void RepickAllTemplates();
    void AddSide(DiceSideType type);  // on the side SideToReplace picks, its island drawn anew
    void Listen();
    void MoveOn();  // the done island's end zone opens and the next one is prepared
    void IslandSpawned(IslandController& island);
    void FlyCameraTo(const IslandController& island, float seconds);

    ScopedSubscription allDied_;
    int lastEvolveKind_ = 1;
    int appearGeneration_ = 0;
    bool rolled_ = false;  // the prepared island was thrown for (once)
};

}  // namespace tl
