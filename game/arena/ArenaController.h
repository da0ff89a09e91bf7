#pragma once
// One arena: when loaded it bakes its walkable surface, makes the hero and the enemies (by the
// fight's difficulty) and the loot crates, and starts the fight; when the fight is won it
// opens the crates. The board moves and scales it (ArenaSite).
#include <string>
#include <vector>
#include "game/board/ArenaSite.h"

namespace tl {

class NavSurface;

class ArenaController : public ArenaSite {
public:
    Ref<NavSurface> surface;                  ///< on the arena itself; baked by Load
    std::string playerTemplate;
    std::vector<std::string> enemyTemplates;  ///< drawn from with repetition (the boss arena: the boss)
    std::vector<std::string> lootTemplates;   ///< crates, each with a LootEmitter below it
    std::vector<Ref<GameObject>> enemySpawns; ///< each used at most once per load
    std::vector<Ref<GameObject>> lootSpawns;  ///< each used at most once per load

    // --- made by Load ---
    Ref<GameObject> player;
    std::vector<Ref<GameObject>> enemies;
    std::vector<Ref<GameObject>> lootCrates;

    // Negative (the boss): 1; 0: 1 or 2; 1: 3 or 4; 2 and up: 4 or 5.
    static int GetEnemyCount(int difficulty);
    std::vector<std::string> GetEnemies(int count, int difficulty) const;
    std::vector<std::string> GetLootCrates(int count, int difficulty) const;

    void Load(int difficulty) override;
    // The hero is ready and every living enemy of this arena starts, in order.
    void StartArena();
    void LootArena(Callback onLootingComplete) override;

protected:
    // Development shortcut: S starts the arena again.
    void Update() override;

private:
    // Takes `count` spots out of `spots` at random, none twice.
    static std::vector<GameObject*> DrawSpots(const std::vector<Ref<GameObject>>& spots, int count);
};

}  // namespace tl
