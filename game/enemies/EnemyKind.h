#pragma once
// One enemy kind as content gives it (content/enemies/<Kind>.json): its figure, numbers, value
// components, behaviour chain, death chain and weapons. Read and checked by ReadEnemyKind; the
// template "Enemies/<Kind>" is built from it.
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace tl {

class ContentNode;
struct TemplateRef;

// A number a state or weapon reads: a constant, or a member of one of the kind's value
// components ("EnemyLogicValuesTest.Damage").
struct BoundNumber {
    float constant = 0;
    std::string component;  ///< empty: the constant
    std::string member;
};

struct EnemyStateData {
    std::string name;
    std::string type;  ///< Idle, MoveToPlayer, Attack, RangedAttack, JumpTowardsPlayer, JumpAwayFromPlayer, Spawn
    std::string next;  ///< empty: the chain ends here
    std::map<std::string, BoundNumber> numbers;  ///< the type's numbers, each read with its limits
    bool progressIdleDuringInterrupt = true;
    bool resetIdleTimeAfterInterrupt = false;
    bool interruptable = true;
    LayerMask attackLayerMask = 0;
    std::string projectile;  ///< RangedAttack
    struct Spawn {
        std::string spawnObject;
        std::vector<Vec3> spawnPositions;
    };
    std::vector<Spawn> spawns;
    std::vector<std::string> onEnter, onExit;  ///< actions (ChargeBow, PredictJump, ...)
};

struct EnemyValuesData {
    std::string component;  ///< EnemyLogicValuesBase, EnemyLogicValuesTest or EnemySomeTypeValues
    std::map<std::string, float> fields;
};

struct EnemyBowData {
    BoundNumber damage{1, {}, {}};
    int numberOfShots = 1;
    bool attackGround = false;
    float areaOfAttackRange = 0;
    std::string arrowTemplate;
    float chargeDuration = 1;
    float timeBetweenShots = 2;
};

struct EnemySwordData {
    BoundNumber damage{1, {}, {}};
    float swingChargeUpDuration = 1;
    float timeBetweenSwings = 1;
    float range = 3;
    LayerMask hitMask = 0;
};

struct EnemyKindData {
    std::string kind;    ///< the file's name: the template is "Enemies/<kind>"
    std::string file;    ///< for messages
    int enemyType = 0;   ///< Enemy::EnemyType
    std::string figure;
    Color color = Color::White();
    float figureScale = 1;
    float startMaxHealth = 3;
    int experience = 1, coins = 1, gems = 1;
    float bodyRadius = 0.4f, bodyHeight = 1.2f;
    float agentAcceleration = 40;
    std::vector<EnemyValuesData> values;
    std::string startState;
    std::vector<EnemyStateData> states;
    std::string deathStart;
    std::vector<EnemyStateData> deathStates;
    std::optional<EnemyBowData> bow;
    std::optional<EnemySwordData> sword;
    bool jumpPrediction = false;
};

struct EnemyShotData {
    std::string name;  ///< template name
    Color color = Color::White();
};

struct EnemyArrowData {
    std::string name;
    Vec2 moveSpeedLims{8, 16};
    float accelerateTime = 0.3f;
    Curve accelerateCurve;
    float rotateSpeed = 0;
    LayerMask hitMask = 0;
};

struct EnemyProjectilesData {
    std::vector<EnemyShotData> shots;
    std::vector<EnemyArrowData> arrows;
};

// Reads one kind; every problem is one line naming the file and the field. Template names it
// gives are added to `templates` for the check once everything is registered.
void ReadEnemyKind(const ContentNode& root, EnemyKindData& out, std::vector<TemplateRef>* templates);
void ReadEnemyProjectiles(const ContentNode& root, EnemyProjectilesData& out);

// The names the state types, value components and actions go by.
bool IsEnemyStateType(const std::string& type);
bool IsEnemyValuesComponent(const std::string& component);

}  // namespace tl
