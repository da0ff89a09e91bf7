#pragma once
// The islands built in code from their content (content/islands/Islands.json), low-poly, in
// the look of a die face: an ivory square slab with rounded edges on a rocky base, its spawn
// pips marked by dark patches when the island rises.
//
// An island's tree (island-local units; the island stands at scale 1):
//   <root>          IslandController, NavSurface (floor, bridge, solid foliage), Animation-
//                   Controller "Island", BaseIslandAnimationEvents
//     Ground        the solid parts on the "Ground" layer (face, bridge, foliage feet); the
//                   spawn patches are put here
//     Body          what is seen rising: face, base, bridge, foliage (foliageParent)
//     DieSpin       the island die floating over the island, spun and moved by the animation
//       dieFace_parent, dieFaceSmears_parent   six IslandDieFace each, in side order
//     endZone       EndZone with its trigger and the gate, at the far end of the bridge
//     islandCamera  the camera pose that watches the island (disabled camera)
#include <string>

namespace tl {

class GameObject;
class Scene;
struct IslandContent;
struct IslandTemplate;

inline constexpr const char* kSpawnPatchTemplate = "Islands/EnemySpawnPatch";
// Where the chain of islands starts in the game scene, well away from the board.
inline constexpr float kIslandsOriginZ = 80.f;
// The states of anim/Island.json the islands play by name (checked at start).
inline constexpr const char* kIslandAnimationStates[] = {"Hidden", "SpawnIsland", "Idle", "DiceRoll",
                                                         "DiceEvolve_Normal", "DiceEvolve_Elite", "DiceEvolve_Campfire"};

GameObject* BuildIsland(Scene& scene, const IslandTemplate& island, const IslandContent& content);
GameObject* BuildSpawnPatch(Scene& scene, const IslandContent& content);
// Every island template of the loaded content, and the spawn patch.
void RegisterIslandTemplates();
// The manager's object in the game scene, with the water of the first level.
GameObject* BuildIslandsManager(Scene& scene);

}  // namespace tl
