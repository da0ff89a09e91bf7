#pragma once
// The island mode as authored content (content/islands/Islands.json): the look shared by every
// island, the island templates (a kind of die side, the pip count it serves, which pips bring
// enemies, its foliage), and the difficulty table: for each kind of side, the islands it may
// give and the enemies its pips may bring.
//
// Every island is a face of a big die, a square of 2 x kIslandHalfSize with its top at
// kIslandTopHeight; its pips stand on the 3 x 3 grid of PipPosition. A bridge leaves its front
// edge (+z) and reaches the back edge of the next island, kIslandSpacing ahead.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "game/board/BoardContent.h"
#include "game/islands/DiceSide.h"

namespace tl {

class ContentProblems;
class ContentNode;
struct TemplateRef;

inline constexpr float kIslandSpacing = 14.f;
inline constexpr float kIslandHalfSize = 4.8f;
inline constexpr float kIslandTopHeight = 2.f;
inline constexpr float kBridgeHalfWidth = 1.3f;

struct IslandLook {
    Color face{0.96f, 0.93f, 0.86f, 1};      ///< the die face's top
    Color faceEdge{0.86f, 0.8f, 0.7f, 1};    ///< its bevel
    Color cliff{0.62f, 0.5f, 0.38f, 1};
    Color cliffDark{0.45f, 0.35f, 0.28f, 1};
    Color grass{0.45f, 0.74f, 0.36f, 1};     ///< the tufts round the rim
    Color foliage{0.24f, 0.55f, 0.3f, 1};
    Color trunk{0.5f, 0.34f, 0.22f, 1};
    Color rock{0.6f, 0.62f, 0.66f, 1};
    Color bridge{0.62f, 0.44f, 0.28f, 1};
    Color gate{0.85f, 0.3f, 0.25f, 1};
    Color pip{0.2f, 0.18f, 0.22f, 1};        ///< pips on the die and spawn patches
    Color elite{0.85f, 0.35f, 0.95f, 1};
    Color boss{0.9f, 0.2f, 0.2f, 1};
    Color reward{1.f, 0.65f, 0.2f, 1};
    Color die{0.98f, 0.97f, 0.94f, 1};
};

struct IslandFoliage {
    enum class Kind { Tree, Rock, Bush };
    Kind kind = Kind::Bush;
    Vec2 position{0, 0};  ///< x, z on the face
    float size = 0.6f;    ///< radius of its foot
    // Trees and rocks stand in the way (the walkable surface goes round them); bushes do not.
    bool Solid() const { return kind != Kind::Bush; }
};

struct IslandTemplate {
    std::string templateName;     ///< registered as ("Islands/Easy1")
    DiceSideType type = DiceSideType::EasyCombat;
    int islandDifficulty = 0;     ///< the pip count (eyeCount) of the sides it serves
    std::vector<int> spawns;      ///< pip indexes 1..9, each once
    std::vector<IslandFoliage> foliage;
    Vec2 playerSpawn{0, -3};      ///< x, z where the mode's hero first stands (the start island)
};

struct IslandDifficultyData {
    DiceSideType diceSide = DiceSideType::EasyCombat;
    std::vector<std::string> islands;           ///< island templates of that kind
    std::vector<std::string> spawnableEnemies;  ///< enemy templates; empty only for kinds without fights
};

struct IslandContent {
    IslandLook look;
    IslandLook altLook;  ///< the second colour scheme, for every level after the first
    // The colours an island built now wears.
    const IslandLook& CurrentLook() const;
    std::string heroTemplate;
    CameraPose camera;  ///< the pose that watches an island, relative to it
    std::vector<IslandTemplate> islands;
    std::vector<IslandDifficultyData> difficulties;

    const IslandTemplate* Find(const std::string& templateName) const;
    // The content loaded by LoadIslandContent (null before a successful load).
    static std::shared_ptr<const IslandContent> Loaded();
};

// The pip counts the die's rules can give a side of each kind: every one needs an island.
std::vector<DiceSide> ReachableSides();

// Reads and checks content/islands/Islands.json; each problem names the file and the field.
// The hero and enemy templates it names go to `templates`, to be checked once all are
// registered.
bool LoadIslandContent(ContentProblems& problems, std::vector<TemplateRef>* templates);
void ReadIslandContent(const ContentNode& root, IslandContent& out, std::vector<TemplateRef>* templates = nullptr);

}  // namespace tl
