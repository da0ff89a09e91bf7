#pragma once
// The two arenas as authored content (content/arena/Arenas.json): each one's look, its
// blockers (rocks and trees that stand in the enemies' way), where the hero, the enemies and
// the crates stand, the camera pose of its fight and the templates it draws from.
//
// Every place and size is in fight units: world units once the arena stands at fight size
// (the board scaled to 10, the boss arena's body to 10 / 1.75 with the board at 1.75). The
// builder divides by the body's scale, so an arena reads the same whatever it is set on.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "game/board/BoardContent.h"

namespace tl {

class ContentNode;
class ContentProblems;
struct TemplateRef;

struct ArenaLook {
    Color grass{0.45f, 0.74f, 0.36f, 1};
    Color grassDark{0.33f, 0.6f, 0.3f, 1};
    Color cliff{0.62f, 0.5f, 0.38f, 1};
    Color cliffDark{0.45f, 0.35f, 0.28f, 1};
    Color rock{0.6f, 0.62f, 0.66f, 1};
    Color foliage{0.24f, 0.55f, 0.3f, 1};
    Color trunk{0.5f, 0.34f, 0.22f, 1};
};

struct ArenaBlocker {
    enum class Kind { Rock, Tree };
    Kind kind = Kind::Rock;
    Vec2 position{0, 0};  ///< x, z on the floor
    float size = 1;       ///< radius of its foot
};

struct ArenaLayout {
    std::string templateName;          ///< what it is registered as ("Arenas/Arena")
    bool boss = false;                 ///< the boss arena: its body ends at 10 / 1.75
    ArenaLook look;
    float floorRadius = 9;             ///< the island's walkable radius
    float floorHeight = 1.8f;          ///< the floor's top above the arena's origin
    int rimStones = 16;                ///< stones round the edge, so the floor reads as a rim
    std::vector<ArenaBlocker> blockers;
    Vec2 playerSpawn{0, -4};           ///< x, z
    std::vector<Vec2> enemySpawns;     ///< x, z; at least 5, in front (+z) of the hero, within reach
    std::vector<Vec2> lootSpawns;      ///< x, z; none, or at least 3
    CameraPose camera;                 ///< relative to the arena's origin
    std::string playerTemplate;
    std::vector<std::string> enemyTemplates;  ///< drawn from with repetition; not empty
    std::vector<std::string> lootTemplates;   ///< crates; not empty when there are loot spawns

    // The body's scale in a fight: what the board-sized build is multiplied by.
    float GraphicsScale() const;
    Vec3 SpawnPoint(Vec2 xz) const { return {xz.x, floorHeight, xz.y}; }
};

// The distance from the hero beyond which the hero's targeting strikes a far enemy dead: every
// enemy spawn must stand nearer.
inline constexpr float kArenaReach = 12.f;

struct ArenaContent {
    ArenaLayout arena;
    ArenaLayout bossArena;

    // The content loaded by LoadArenaContent (null before a successful load).
    static std::shared_ptr<const ArenaContent> Loaded();
};

void ReadArenaLayout(const ContentNode& j, ArenaLayout& out);
// Reads and checks content/arena/Arenas.json; each problem names the file and the field. The
// templates the arenas name go to `templates` to be checked once every template is registered.
bool LoadArenaContent(ContentProblems& problems, std::vector<TemplateRef>* templates);

}  // namespace tl
