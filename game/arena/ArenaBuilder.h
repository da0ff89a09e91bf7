#pragma once
// The arena templates built from their content (content/arena/Arenas.json), the loot crates
// and the coins and gems they throw, and the pickups enemies drop.
//
// An arena's tree, everything at board size until the board's entry scales it:
//   <root>            ArenaController, AnimationController "Arena" (the rise)
//     arenaGraphics   the body: scaled 1 -> 10 (the boss arena's: 10 / 1.75) in a fight
//       Body          the island (floor, cliff, rim stones, rocks, trees, walls), built in fight
//                     units under a scale of 1 / the body's fight scale; solid parts on the
//                     "Ground" layer
//       tile          the board tile copy the hero's figure rides in on
//     playerSpawn, EnemySpawn*, LootSpawn*   in fight units (world units in the fight)
//     arenaCamera     the fight's camera pose (disabled camera)
#include <string>

namespace tl {

struct ArenaLayout;
class GameObject;
class Scene;

inline constexpr const char* kPickupTemplate = "Arena/Pickup";
inline constexpr const char* kCoinCrateTemplate = "Arena/CoinCrate";
inline constexpr const char* kGemCrateTemplate = "Arena/GemCrate";
inline constexpr const char* kCoinLootTemplate = "Arena/CoinLoot";
inline constexpr const char* kGemLootTemplate = "Arena/GemLoot";
// The layer of what enemies and shots stand on and bump into ("Ground", the enemies' layer).
inline constexpr int kGroundLayer = 12;

// The crates, their loot and the pickup.
void RegisterLootTemplates();
// Both arenas of the loaded arena content, and the loot templates.
void RegisterArenaTemplates();
// One arena's tree in `scene` (for tests and tools).
GameObject* BuildArena(Scene& scene, const ArenaLayout& layout);

}  // namespace tl
