/*
 * Builds the islands, their spawn patches and the islands manager in code, and registers the first
 * two as templates by name. BuildIsland keeps two trees apart under one root: Ground holds the
 * colliders the walkable surface is baked from, and Body holds what is seen, so animating the body
 * does not move the ground. Die, exit, camera and animation hang off the same root and are stored
 * in the IslandController. Foliage, smears and exit start inactive and wait to be switched on.
 */
#include "game/islands/IslandBuilder.h"

#include <cmath>
#include <vector>
#include "engine/anim/AnimationController.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaModels.h"
#include "game/board/PoseCamera.h"
#include "game/islands/BaseIslandAnimationEvents.h"
#include "game/islands/EndZone.h"
#include "game/islands/EnemySpawner.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandDieFace.h"
#include "game/islands/IslandEnemyGuard.h"
#include "game/islands/IslandsManager.h"

namespace tl {

namespace {

namespace am = arena_models;

constexpr float kFaceThickness = 0.6f;
// The gap between two neighbouring faces: the centre distance less half a face at either end. The
// bridge, gate and trigger are placed from it, so they follow a change of spacing or size.
constexpr float kBridgeLength = kIslandSpacing - 2.f * kIslandHalfSize;  // to the next island's back edge
constexpr float kDieSize = 1.f;

using am::Lit;
using am::Piece;

// A collider with no renderer, put on the ground layer because the nav bake reads that layer and
// no other.
GameObject* SolidBox(SceneNode& parent, const char* name, const Vec3& center, const Vec3& size) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->SetLayer(kGroundLayer);
    go->node().SetLocalPosition(center);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// A square of half size `half` with its corners rounded by `radius`, counter-clockwise in XZ.
std::vector<Vec2> RoundedSquare(float half, float radius) {
    constexpr int kSteps = 4;
    std::vector<Vec2> out;
    const float inner = half - radius;
    // The centres follow the quarter turns in order, which the angle below relies on: c = 1, i = 2
    // gives 1.5 * 90 = 135 degrees, pointing out of the corner at (-inner, inner).
    const Vec2 centres[] = {{inner, inner}, {-inner, inner}, {-inner, -inner}, {inner, -inner}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kSteps; ++i) {
            const float a = (static_cast<float>(c) + static_cast<float>(i) / kSteps) * 0.5f * math::kPi;
            out.push_back(centres[c] + radius * Vec2{std::cos(a), std::sin(a)});
        }
    return out;
}

// FNV-1a hash of the name, so a template passes on the same seed each time it is built. The cast
// to uint8_t makes the result independent of whether char is signed.
uint32_t Seed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// The rotation that turns a face's +y onto the direction of side index i (sides 1 up, 2 right,
// 3 forward, 4 back, 5 left, 6 down): the inverse of the turns that bring that side up.
Quat SideRotation(int index) {
    // The index counts from 0, so side 2 is case 1: -90 degrees about z carries +y to +x. Index 0
    // takes the default, no turn.
    switch (index) {
    case 1: return math::AngleAxis(-90, {0, 0, 1});
    case 2: return math::AngleAxis(90, {1, 0, 0});
    case 3: return math::AngleAxis(-90, {1, 0, 0});
    case 4: return math::AngleAxis(90, {0, 0, 1});
    case 5: return math::AngleAxis(180, {0, 0, 1});
    default: return Quat(1, 0, 0, 0);
    }
}

// One set of six faces on a die of kDieSize.
GameObject* BuildDieFaces(SceneNode& parent, const char* name, const IslandLook& look, bool solidBody) {
    GameObject* set = GameObject::CreateChild(parent, name);
    auto mat = Lit("islandDie", 0.35f);
    // The smear set passes false and gets its faces without a cube.
    if (solidBody)
        Piece(set->node(), "Body", meshes::BevelledSlab(Vec3(kDieSize), 0.12f, 3, look.die), mat, {0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        GameObject* faceGo = GameObject::CreateChild(set->node(), "DieFace");
        const Quat r = SideRotation(i);
        faceGo->node().SetLocalRotation(r);
        // The offset is turned with the face: index 1 lands at (0.505, 0, 0). The extra 0.005
        // lifts the face's plane off the body, so the surfaces do not flicker into each other.
        faceGo->node().SetLocalPosition(r * Vec3{0, kDieSize * 0.5f + 0.005f, 0});
        auto* face = faceGo->AddComponent<IslandDieFace>();
        for (int pip = 1; pip <= 9; ++pip) {
            // Taken from the same grid as the island's own pips, so the die and the ground show
            // one layout; 3 units shrink to 0.285, inside the face's half size of 0.5.
            const Vec3 p = PipPosition(pip);
            GameObject* dot = Piece(faceGo->node(), "Pip", meshes::Cylinder(0.1f, 0.02f, 10, look.pip), mat,
                                    {p.x * 0.095f, 0, p.z * 0.095f});
            // MoveDieEyesToEnemySpawn reads slot pip - 1, so the order may not change.
            face->dieIcons[static_cast<size_t>(pip - 1)] = dot;
        }
        face->eliteIcon = Piece(faceGo->node(), "EliteIcon", meshes::Cone(0.28f, 0.2f, 5, look.elite), mat, {0, 0.1f, 0});
        face->rewardIcon = Piece(faceGo->node(), "RewardIcon", meshes::Cone(0.25f, 0.3f, 7, look.reward), mat, {0, 0.15f, 0});
        face->bossIcon = Piece(faceGo->node(), "BossIcon", meshes::Sphere(0.26f, 8, 6, look.boss), mat, {0, 0, 0});
        // Blank until the island shows what stands behind each side.
        for (const Ref<GameObject>& icon : face->dieIcons) icon->SetActive(false);
        for (GameObject* icon : {face->eliteIcon.get(), face->rewardIcon.get(), face->bossIcon.get()}) icon->SetActive(false);
    }
    return set;
}

void BuildGate(SceneNode& parent, const IslandLook& look) {
    auto mat = Lit("islandGate", 0.2f);
    // Half of a post's 0.3 width beyond the bridge edge, so the posts stand beside the walkway and
    // do not narrow it.
    const float w = kBridgeHalfWidth + 0.15f;
    for (float side : {-1.f, 1.f})
        Piece(parent, "Post", meshes::Box({0.3f, 2.6f, 0.3f}, look.gate), mat, {side * w, 1.3f, 0});
    Piece(parent, "Beam", meshes::Box({2.f * w + 0.6f, 0.35f, 0.4f}, look.gate), mat, {0, 2.6f, 0});
    GameObject* plate = Piece(parent, "Glow", meshes::Box({2.f * kBridgeHalfWidth - 0.2f, 0.04f, 1.6f}, look.reward),
                              Lit("islandGateGlow", 0.6f), {0, 0.03f, 0});
    plate->GetComponent<MeshRenderer>()->castShadows = false;
}

void BuildFoliage(IslandController& island, SceneNode& ground, SceneNode& foliageParent, const IslandTemplate& t,
                  const IslandLook& look) {
    // A solid piece is split in two: its model goes under foliageParent, its collider under
    // ground, which stays active while the foliage is hidden.
    auto mat = Lit("islandFoliage", 0.2f);
    const uint32_t seed = Seed(t.templateName);
    for (size_t i = 0; i < t.foliage.size(); ++i) {
        const IslandFoliage& f = t.foliage[i];
        const Vec3 at{f.position.x, kIslandTopHeight, f.position.y};
        // Adding the index gives pieces of the same kind different seeds; unsigned overflow simply
        // wraps.
        const uint32_t s = seed + static_cast<uint32_t>(i);
        std::shared_ptr<Mesh> mesh = f.kind == IslandFoliage::Kind::Tree   ? am::Tree(f.size, look.foliage, look.trunk, s)
                                     : f.kind == IslandFoliage::Kind::Rock ? am::Rock(f.size, look.rock, s)
                                                                           : meshes::Sphere(f.size, 7, 5, look.foliage);
        // A bush is a sphere raised by 0.4 of its size, less than its radius, so its lower part
        // sinks into the ground.
        GameObject* go = Piece(foliageParent, "Foliage", mesh, mat, f.kind == IslandFoliage::Kind::Bush ? at + Vec3{0, f.size * 0.4f, 0} : at);
        // Turned 67 degrees more per piece (0, 67, 134), so repeated models do not line up.
        go->node().SetLocalRotation(math::AngleAxis(static_cast<float>(i) * 67.f, math::Up()));
        island.islandFoliage.emplace_back(go);
        if (!f.Solid()) continue;
        // Its foot stays put while the model grows, so the walkable surface is known at once.
        GameObject* foot = GameObject::CreateChild(ground, "FoliageFoot");
        foot->SetLayer(kGroundLayer);
        foot->node().SetLocalPosition(at);
        auto* c = foot->AddComponent<CapsuleCollider>();
        c->radius = f.size * (f.kind == IslandFoliage::Kind::Tree ? 0.45f : 0.85f);
        // A capsule cannot be shorter than twice its radius: a tree of size 1 gets radius 0.45 and
        // the minimum height of 2.5, a rock of size 2 gets radius 1.7 and height 3.4.
        c->height = std::max(2.f * c->radius, 2.5f);
        // Half the height up, so the capsule's lower end rests on the island's top.
        c->center = {0, c->height * 0.5f, 0};
    }
}

}  // namespace

GameObject* BuildIsland(Scene& scene, const IslandTemplate& t, const IslandContent& content) {
    const IslandLook& look = content.CurrentLook();
    GameObject* root = GameObject::Create("Island", &scene);
    auto* island = root->AddComponent<IslandController>();
    island->templateName = t.templateName;
    island->type = t.type;
    island->islandDifficulty = t.islandDifficulty;
    island->enemySpawnPatch = kSpawnPatchTemplate;
    // Template positions are flat, so their y becomes the island's z.
    island->playerSpawnPosition = {t.playerSpawn.x, kPipHeight, t.playerSpawn.y};
    for (int pip : t.spawns) island->spawns.push_back({pip});
    NavBakeParams nav;
    // Parts on other layers do not count for the walkable surface, so a new solid part must be on
    // kGroundLayer.
    nav.layers = LayerBit(kGroundLayer);
    nav.agentRadius = 0.45f;
    island->surface = root->AddComponent<NavSurface>(nav);

    // The solid parts, never animated: the mesh baked from them is right while the body rises.
    GameObject* ground = GameObject::CreateChild(root->node(), "Ground");
    island->islandGround = ground;
    // Boxes are placed by their centre; half a thickness down puts the upper side at
    // kIslandTopHeight.
    const float faceY = kIslandTopHeight - kFaceThickness * 0.5f;
    SolidBox(ground->node(), "Face", {0, faceY, 0}, {2 * kIslandHalfSize, kFaceThickness, 2 * kIslandHalfSize});
    const float bridgeMid = kIslandHalfSize + kBridgeLength * 0.5f;
    // Longer by 0.4 and shifted back by 0.2: the near end reaches 0.4 into the face and closes the
    // seam, while the far end still meets the next island's edge.
    SolidBox(ground->node(), "Bridge", {0, kIslandTopHeight - 0.15f, bridgeMid - 0.2f},
             {2 * kBridgeHalfWidth, 0.3f, kBridgeLength + 0.4f});

    // What is seen.
    GameObject* body = GameObject::CreateChild(root->node(), "Body");
    auto ground_ = Lit("islandGround", 0.08f);
    const uint32_t seed = Seed(t.templateName);
    Piece(body->node(), "Face",
          meshes::BevelledSlab({2 * kIslandHalfSize, kFaceThickness, 2 * kIslandHalfSize}, 0.45f, 3, look.face), ground_,
          {0, faceY, 0});
    // Under the face: a band of earth just inside its edge, then the rock narrowing down.
    constexpr float kSkirt = 1.4f;
    const float skirtTop = kIslandTopHeight - kFaceThickness;
    Piece(body->node(), "Skirt", meshes::Extrusion(RoundedSquare(kIslandHalfSize - 0.25f, 0.7f), kSkirt, look.cliff), ground_,
          {0, skirtTop - kSkirt * 0.5f, 0});
    Piece(body->node(), "Base", am::IslandCliff(kIslandHalfSize * 1.05f, 4.5f, look.cliff, look.cliffDark, seed), ground_,
          {0, skirtTop - kSkirt + 0.05f, 0});
    // Half the thickness, 0.125, less 0.12 leaves the visible bridge 0.005 above the face where
    // they overlap, so the two do not flicker.
    Piece(body->node(), "Bridge", meshes::Box({2 * kBridgeHalfWidth, 0.25f, kBridgeLength + 0.4f}, look.bridge),
          Lit("islandBridge", 0.15f), {0, kIslandTopHeight - 0.12f, bridgeMid - 0.2f});
    GameObject* foliage = GameObject::CreateChild(body->node(), "foliageParent");
    island->foliageParent = foliage;
    BuildFoliage(*island, ground->node(), foliage->node(), t, look);
    foliage->SetActive(false);  // shown when the island stands

    GameObject* spin = GameObject::CreateChild(root->node(), "DieSpin");
    spin->node().SetLocalPosition({0, 5.5f, 0});
    island->dieFace_parent = BuildDieFaces(spin->node(), "dieFace_parent", look, true);
    island->dieFaceSmears_parent = BuildDieFaces(spin->node(), "dieFaceSmears_parent", look, false);
    island->dieFaceSmears_parent->SetActive(false);

    GameObject* zone = GameObject::CreateChild(root->node(), "endZone");
    // 1.1 is half the trigger's depth of 2.2, so the zone ends where the next island begins.
    zone->node().SetLocalPosition({0, kIslandTopHeight, kIslandHalfSize + kBridgeLength - 1.1f});
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {2 * kBridgeHalfWidth, 3.f, 2.2f};
    trigger->center = {0, 1.5f, 0};
    auto* endZone = zone->AddComponent<EndZone>();
    endZone->isStartTile = t.type == DiceSideType::StartTile;
    island->endZone = endZone;
    BuildGate(zone->node(), look);
    zone->SetActive(false);  // opened when the island is done

    island->islandCamera = AddPoseCamera(root->node(), "islandCamera", content.camera);

    root->AddComponent<IslandEnemyGuard>();
    // Goes on the root beside IslandController, since its handlers search from their own object
    // upwards.
    root->AddComponent<BaseIslandAnimationEvents>();
    island->anim = root->AddComponent<AnimationController>(std::string("Island"));
    return root;
}

// The four markers are left active here; EnemySpawner::Init picks the one to show, so it must run
// before the patch is seen.
GameObject* BuildSpawnPatch(Scene& scene, const IslandContent& content) {
    const IslandLook& look = content.CurrentLook();
    GameObject* root = GameObject::Create("EnemySpawnPatch", &scene);
    auto* spawner = root->AddComponent<EnemySpawner>();
    GameObject* patch = Piece(root->node(), "Patch", meshes::Cylinder(0.75f, 0.05f, 16, look.pip), Lit("spawnPatch"),
                              {0, 0.03f, 0});
    patch->GetComponent<MeshRenderer>()->castShadows = false;
    spawner->ownRenderer = patch->GetComponent<MeshRenderer>();
    // Each marker has a material of its own: the fade colours only this patch.
    auto marker = [&](const char* name) { return GameObject::CreateChild(root->node(), name); };
    GameObject* regular = marker("regularEnemy");
    Piece(regular->node(), "Ring", meshes::Cylinder(0.7f, 0.06f, 16, look.pip), Lit("marker"), {0, 0.03f, 0});
    // The cone is placed by its middle: 0.3 of half height plus the ring's 0.06 sets the spike on
    // top of the ring. Crown (0.46) and horns (0.51) follow the same sum.
    Piece(regular->node(), "Spike", meshes::Cone(0.25f, 0.6f, 6, look.boss), Lit("marker"), {0, 0.36f, 0});
    GameObject* elite = marker("eliteEnemy");
    Piece(elite->node(), "Ring", meshes::Cylinder(0.8f, 0.06f, 16, look.elite), Lit("marker"), {0, 0.03f, 0});
    Piece(elite->node(), "Crown", meshes::Cone(0.4f, 0.8f, 5, look.elite), Lit("marker", 0.4f), {0, 0.46f, 0});
    GameObject* boss = marker("bossEnemy");
    Piece(boss->node(), "Ring", meshes::Cylinder(0.95f, 0.06f, 20, look.boss), Lit("marker"), {0, 0.03f, 0});
    for (int i = 0; i < 5; ++i) {
        // Five horns, 72 degrees apart on a circle of radius 0.6, inside the ring's 0.95.
        const float a = 2.f * math::kPi * static_cast<float>(i) / 5.f;
        Piece(boss->node(), "Horn", meshes::Cone(0.18f, 0.9f, 5, look.boss), Lit("marker"),
              {std::cos(a) * 0.6f, 0.51f, std::sin(a) * 0.6f});
    }
    GameObject* reward = marker("reward");
    for (float yaw : {30.f, -30.f}) {
        GameObject* log = Piece(reward->node(), "Log", meshes::Box({1.f, 0.18f, 0.18f}, look.trunk), Lit("marker"), {0, 0.1f, 0});
        log->node().SetLocalRotation(math::AngleAxis(yaw, math::Up()));
    }
    Piece(reward->node(), "Flame", meshes::Cone(0.3f, 0.8f, 7, look.reward), Lit("marker", 0.5f), {0, 0.55f, 0});
    spawner->regularEnemy = regular;
    spawner->eliteEnemy = elite;
    spawner->bossEnemy = boss;
    spawner->reward = reward;
    return root;
}

void RegisterIslandTemplates() {
    const auto content = IslandContent::Loaded();
    if (!content) return;
    for (const IslandTemplate& t : content->islands) {
        const IslandTemplate copy = t;
        // The lambda outlives this function, so it owns a copy of the template and a share of the
        // content. The look is read when an island is built, not at registration.
        Resources::RegisterTemplate(copy.templateName, [copy, content](Scene& scene) { return BuildIsland(scene, copy, *content); });
    }
    Resources::RegisterTemplate(kSpawnPatchTemplate, [content](Scene& scene) { return BuildSpawnPatch(scene, *content); });
}

GameObject* BuildIslandsManager(Scene& scene) {
    GameObject* go = GameObject::Create("IslandsManager", &scene);
    go->node().SetLocalPosition({0, 0, kIslandsOriginZ});
    auto* manager = go->AddComponent<IslandsManager>();
    // Without content the manager keeps the hero template it was constructed with.
    if (auto content = IslandContent::Loaded()) manager->heroTemplate = content->heroTemplate;
    GameObject* water = GameObject::CreateChild(go->node(), "waterPlaneLevel1");
    // Centred on the whole run of islands; the extra 160 in the plane's length reaches 80 beyond
    // either end.
    water->node().SetLocalPosition({0, -0.5f, IslandsManager::kMaxIslands * kIslandSpacing * 0.5f});
    auto* r = water->AddComponent<MeshRenderer>(meshes::Plane({160, IslandsManager::kMaxIslands * kIslandSpacing + 160}, 1,
                                                              {0.16f, 0.45f, 0.62f, 1}),
                                                Lit("islandWater", 0.5f));
    r->castShadows = false;
    water->SetActive(false);  // shown by the mode's first island on the first level
    manager->waterPlaneLevel1 = water;
    return go;
}

}  // namespace tl
