#pragma once
// The board's authored data, read from content/board/*.json:
//   Layout.json  the 40 tiles in walking order (kind, corner mark, fight strength) and the ring's size
//   Tuning.json  hop timing and height, the hop height profile, loop rates, pass-go coins
//   Camera.json  the camera's resting pose and the whole-board pose
//   Dice.json    the dice tray, the die size and the settling tuning of the private dice world
// LoadBoardContent checks every field (each number against the limits written where it is
// read); a broken file gives one message naming the file and the field, and the game stops at
// start with it.
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "game/board/TileType.h"

namespace tl {

class ContentNode;
class ContentProblems;

struct TileSpec {
    TileType tileType = TileType::Combat;
    bool isCorner = false;
    int combatStrength = 0;        ///< fight difficulty handed to the arena
    bool flipInitAnimation = false;
};

struct BoardLayout {
    std::vector<TileSpec> tiles;   ///< walking order; index 0 is the start tile
    float spacing = 1.1f;          ///< distance between neighbouring tile centres
    float tileSize = 1.f;          ///< width of an ordinary tile; corners are `cornerSize`
    float cornerSize = 1.f;
};

struct BoardTuning {
    float tileThickness = 0.15f;          ///< hero height above a tile's origin
    float playerTimeBetweenTiles = 0.2f;  ///< base hop duration, seconds
    float jumpHeight = 0.5f;
    Curve movementCurve;                  ///< hop height profile over progress 0..1
    float prLoopHealthMultiplier = 0.3f;
    float prLoopDamageMultiplier = 0.15f;
    int totalLoops = 3;
    int passGoCoins = 100;
    std::string arena = "Arenas/Arena";          ///< template set on a fight tile
    std::string bossArena = "Arenas/BossArena";  ///< template of the boss fight
};

struct CameraPose {
    Vec3 position{0, 0, 0};
    Vec3 lookAt{0, 0, 0};
    float fieldOfView = 25.f;  ///< vertical, degrees
    Quat Rotation() const;
};

struct BoardCameraData {
    CameraPose game;       ///< the resting pose over the start tile (its offset to the hero is kept)
    CameraPose fullBoard;  ///< the overview of the whole board
};

struct DiceBox {
    Vec3 center{0, 0, 0};
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};
};

struct DiceData {
    float dieSize = 1.f;
    Vec3 throwerPosition{0, 0, 0};     ///< where the throw starts (the dice thrower's node)
    std::vector<DiceBox> boundary;     ///< floor and walls of the tray, world space
    int maxFrames = 100;               ///< recorded frames before a throw counts as failed
    float deactivationTime = 0.25f;    ///< rest time before a die sleeps
    float sleepLinear = 0.4f;
    float sleepAngular = 0.6f;
    float linearDamping = 0.1f;
    float angularDamping = 0.3f;
    float friction = 0.5f;
    float restitution = 0.3f;
    bool continuousCollision = true;
};

struct BoardContent {
    BoardLayout layout;
    BoardTuning tuning;
    BoardCameraData camera;
    DiceData dice;

    // The content loaded by LoadBoardContent (null before a successful load).
    static std::shared_ptr<const BoardContent> Loaded();
    // Loads once and logs the error when it fails; for code that needs the board but cannot stop.
    static std::shared_ptr<const BoardContent> LoadedOrLog();
};

// Reads and checks content/board/*.json. On success the content is cached
// (BoardContent::Loaded) and true is returned; on failure every problem is added to `problems`,
// each like "<content dir>/board/Layout.json: tiles[12].tileType: unknown tile kind \"Campfire\"".
bool LoadBoardContent(ContentProblems& problems);
// The same, keeping only the first problem.
bool LoadBoardContent(std::string* error);
// Each file's reader; problems go to the node's list.
void ReadBoardLayout(const ContentNode& j, BoardLayout& out);
void ReadBoardTuning(const ContentNode& j, BoardTuning& out);
void ReadBoardCamera(const ContentNode& j, BoardCameraData& out);
void ReadDiceData(const ContentNode& j, DiceData& out);
// A camera pose: position, lookAt (not the same point) and field of view.
void ReadCameraPose(const ContentNode& pose, CameraPose& out);
// The same checks on already parsed files (tests feed broken variants through this).
bool ParseBoardLayout(const nlohmann::json& j, const std::string& file, BoardLayout& out, std::string* error);
bool ParseBoardTuning(const nlohmann::json& j, const std::string& file, BoardTuning& out, std::string* error);
bool ParseBoardCamera(const nlohmann::json& j, const std::string& file, BoardCameraData& out, std::string* error);
bool ParseDiceData(const nlohmann::json& j, const std::string& file, DiceData& out, std::string* error);

}  // namespace tl
