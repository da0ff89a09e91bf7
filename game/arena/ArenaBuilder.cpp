/*
 * Builds the arenas, crates, loot and pickups as object trees in code and registers each builder
 * under a template name. RegisterArenaTemplates registers the loot builders first and then one
 * builder for each arena in the loaded content, so the content has to be loaded before it is
 * called. BuildArena joins the scaled scenery from BuildIsland and BuildTile with unscaled spawn
 * points and a camera, and hands them to the ArenaController. Crates name the loot they throw by
 * template, so crate and loot templates belong together.
 */
#include "game/arena/ArenaBuilder.h"

#include <cmath>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaContent.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaModels.h"
#include "game/arena/LootEmitter.h"
#include "game/arena/Pickup.h"
#include "game/board/PoseCamera.h"

namespace tl {

namespace {

namespace am = arena_models;

using am::Lit;
using am::Piece;

// Puts an object on the layer the nav surface is baked from. Pieces left out of it, such as the
// rim stones, are scenery that the bake ignores.
GameObject* Solid(GameObject* go) {
    go->SetLayer(kGroundLayer);
    return go;
}

// An FNV-1a hash with the salt mixed into its start value; the unsigned multiplication is meant to
// wrap. The same name and salt give the same seed on every run, so an arena keeps its shapes. The
// cast to uint8_t makes characters above 127 hash alike whether char is signed or not.
uint32_t Seed(const std::string& name, uint32_t salt) {
    uint32_t h = 2166136261u ^ salt;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// The island in fight units under `body`.
void BuildIsland(SceneNode& body, const ArenaLayout& a) {
    const ArenaLook& look = a.look;
    const float r = a.floorRadius;
    const uint32_t seed = Seed(a.templateName, 1);
    auto ground = Lit("arenaGround", 0.05f);

    auto top = am::IslandTop(r, look.grass, look.grassDark, seed);
    GameObject* floor = Solid(Piece(body, "Floor", top, ground, {0, a.floorHeight, 0}));
    // The walkable top is the floor's own shape.
    auto* floorCollider = floor->AddComponent<MeshCollider>();
    floorCollider->vertices = top->positions;
    floorCollider->indices = top->indices;
    Piece(body, "Cliff", am::IslandCliff(r, r * 0.75f + a.floorHeight, look.cliff, look.cliffDark, seed), ground,
          {0, a.floorHeight, 0});

    // Stones round the rim, and an invisible wall behind them that keeps knocked-back enemies
    // on the island.
    auto stone = Lit("arenaStone", 0.15f);
    for (int i = 0; i < a.rimStones; ++i) {
        // Each stone strays from its even place by at most 0.3 of a step, so neighbours stay at
        // least 0.4 of a step apart. With 16 stones a step is 22.5 degrees and the shift at most
        // 6.75. With no stones the loop never runs, so there is no division by zero.
        const float t = 2.f * math::kPi * (static_cast<float>(i) + 0.3f * std::sin(static_cast<float>(i) * 2.1f)) /
                        static_cast<float>(a.rimStones);
        // Runs from 0.45 to 0.7. The sine stands in for a random draw and gives the same ring each
        // time.
        const float size = 0.45f + 0.25f * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 1.7f));
        const Vec3 at{std::cos(t) * (r - 0.2f), a.floorHeight - 0.1f, std::sin(t) * (r - 0.2f)};
        GameObject* s = Piece(body, "RimStone", am::Rock(size, look.rock, seed + static_cast<uint32_t>(i)), stone, at);
        s->node().SetLocalRotation(math::AngleAxis(static_cast<float>(i) * 47.f, math::Up()));
    }
    constexpr int kWalls = 16;
    for (int i = 0; i < kWalls; ++i) {
        const float t = 2.f * math::kPi * static_cast<float>(i) / kWalls;
        GameObject* wall = Solid(GameObject::CreateChild(body, "RimWall"));
        // Half the 3-unit height lifts the wall's foot to the floor. Half its 0.6 thickness equals
        // the extra 0.3 of radius, so the inner face touches the rim exactly at r.
        wall->node().SetLocalPosition({std::cos(t) * (r + 0.3f), a.floorHeight + 1.5f, std::sin(t) * (r + 0.3f)});
        // Turns the box's local z, its thin side, to point outwards: the wall at t = 0 stands on
        // +x and is turned 90 degrees.
        wall->node().SetLocalRotation(math::AngleAxis(-t * math::kRad2Deg + 90.f, math::Up()));
        // Each wall spans its share of the circle plus 0.4, so neighbours overlap and leave no gap
        // at the corners. For r = 9 that is 3.65 + 0.4 = 4.05 wide, where a closed ring needs
        // about 3.70.
        wall->AddComponent<BoxCollider>()->size = {2.f * math::kPi * (r + 0.3f) / kWalls + 0.4f, 3.f, 0.6f};
    }

    // Rocks and trees that stand in the way: solid, so the walkable surface goes round them.
    auto foliage = Lit("arenaFoliage", 0.2f);
    for (size_t i = 0; i < a.blockers.size(); ++i) {
        const ArenaBlocker& b = a.blockers[i];
        const Vec3 at{b.position.x, a.floorHeight, b.position.y};
        // Rim stones use seed + i, and the content allows at most 64 of them, so starting at 100
        // keeps the blockers' seeds apart from theirs.
        const uint32_t s = seed + 100u + static_cast<uint32_t>(i);
        GameObject* go = b.kind == ArenaBlocker::Kind::Tree
                             ? Piece(body, "Tree", am::Tree(b.size, look.foliage, look.trunk, s), foliage, at)
                             : Piece(body, "Rock", am::Rock(b.size, look.rock, s), stone, at);
        go->node().SetLocalRotation(math::AngleAxis(static_cast<float>(i) * 71.f, math::Up()));
        Solid(go);
        auto* c = go->AddComponent<CapsuleCollider>();
        c->radius = b.size * (b.kind == ArenaBlocker::Kind::Tree ? 0.45f : 0.85f);
        // A capsule cannot be shorter than its two round ends. A tree of size 1 gets radius 0.45
        // and height 3; a rock of size 2 gets radius 1.7 and height 3.4. Centring at half the
        // height rests the foot on the floor.
        c->height = std::max(2.f * c->radius, 3.f);
        c->center = {0, c->height * 0.5f, 0};
    }
}

// The board tile copy the hero's figure rides in on: a fight tile, its top where the figure
// stands (the node), sitting on the island's floor.
void BuildTile(ArenaController& site, GameObject& graphics, const ArenaLayout& a) {
    const float s = a.GraphicsScale();
    GameObject* tile = GameObject::CreateChild(graphics.node(), "tile");
    // The tile hangs under the graphics node rather than Body, so it is in board units and the
    // floor height is divided by the fight scale. With a floor at 1.8 and a scale of 10 the node
    // sits at 0.48; the slab is 0.3 thick below it, so its underside is at 0.18, which becomes 1.8
    // in the fight.
    tile->node().SetLocalPosition({0, a.floorHeight / s + 0.3f, 0});
    auto mat = Lit("arenaTile", 0.2f);
    Piece(tile->node(), "Slab", meshes::BevelledSlab({1, 0.3f, 1}, 0.09f, 3, {0.96f, 0.45f, 0.4f, 1}), mat, {0, -0.15f, 0});
    site.tile = tile;
}

GameObject* Spot(SceneNode& parent, const char* name, const Vec3& at, const Vec3& lookAt) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->node().SetLocalPosition(at);
    // Two points that nearly coincide give no direction, and normalising a zero vector would yield
    // NaN, so such a spot keeps its default rotation.
    if (math::Distance(at, lookAt) > 1e-3f) go->node().SetLocalRotation(math::LookRotation(math::Normalize(lookAt - at)));
    return go;
}

// A crate: its body with the lid hinged on top, the emitter throwing towards the front and up.
GameObject* BuildCrate(Scene& scene, bool coins) {
    GameObject* root = GameObject::Create(coins ? "CoinCrate" : "GemCrate", &scene);
    root->AddComponent<AnimationController>(std::string("Crate"));
    const Color wood = coins ? Color{0.72f, 0.48f, 0.28f, 1} : Color{0.42f, 0.36f, 0.62f, 1};
    const Color band = coins ? Color{0.95f, 0.78f, 0.3f, 1} : Color{0.55f, 0.9f, 0.95f, 1};
    constexpr float kSize = 1.6f;
    auto mat = Lit("crate", 0.25f);
    GameObject* body = Piece(root->node(), "Body", am::CrateBody(kSize, wood, band), mat, {0, 0, 0});
    Piece(body->node(), "Lid", am::CrateLid(kSize, wood, band), mat, {0, kSize * 0.7f, kSize * 0.42f});
    // The box is 0.7 of the crate's size high and centred at half of that, so it stands on the
    // root's origin: 1.12 high, centred at 0.56.
    Solid(body)->AddComponent<BoxCollider>()->size = {kSize, kSize * 0.7f, kSize * 0.8f};
    body->GetComponent<BoxCollider>()->center = {0, kSize * 0.35f, 0};
    GameObject* emitter = GameObject::CreateChild(root->node(), "LootEmitter");
    emitter->node().SetLocalPosition({0, kSize * 0.8f, 0});
    // Tips the forward axis up to 70 degrees above level, leaving about a third of the throw (cos
    // 70 = 0.34) going forwards.
    emitter->node().SetLocalRotation(math::AngleAxis(-70, math::Right()));
    auto* e = emitter->AddComponent<LootEmitter>();
    // A template name, not an object: the matching loot template has to be registered by the time
    // the crate throws.
    e->lootToEmit = coins ? kCoinLootTemplate : kGemLootTemplate;
    e->lootIsCoins = coins;
    e->count = 8;
    return root;
}

GameObject* BuildLoot(Scene& scene, bool coins) {
    GameObject* go = GameObject::Create(coins ? "CoinLoot" : "GemLoot", &scene);
    auto mat = Lit("loot", 0.6f);
    mat->SetColor("_EmissionColor", coins ? Color{0.25f, 0.18f, 0.f, 1} : Color{0.f, 0.15f, 0.25f, 1});
    go->AddComponent<MeshRenderer>(coins ? am::Coin(0.35f, {1.f, 0.8f, 0.25f, 1}) : am::Gem(0.35f, {0.35f, 0.85f, 1.f, 1}), mat)
        ->castShadows = false;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = 0.1f;
    go->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* loot = go->AddComponent<Loot>();
    loot->isCoins = coins;
    loot->movementCurve = Curve::EaseInOut(0, 0, 1, 1);
    // Thrown when it is emitted: not before.
    go->SetActive(false);
    return go;
}

// A pickup: three looks, one shown by its reward.
GameObject* BuildPickup(Scene& scene) {
    GameObject* go = GameObject::Create("Pickup", &scene);
    auto* pickup = go->AddComponent<Pickup>();
    auto glow = [](const Color& emission) {
        auto m = Lit("pickup", 0.6f);
        m->SetColor("_EmissionColor", emission);
        return m;
    };
    auto visual = [&](const char* name, std::shared_ptr<Mesh> mesh, const Color& emission) {
        GameObject* v = Piece(go->node(), name, std::move(mesh), glow(emission), {0, 0, 0});
        v->GetComponent<MeshRenderer>()->castShadows = false;
        return v;
    };
    pickup->expVisual = visual("Exp", am::Orb(0.3f, {0.45f, 1.f, 0.55f, 1}), {0.1f, 0.35f, 0.12f, 1});
    pickup->coinVisual = visual("Coin", am::Coin(0.35f, {1.f, 0.8f, 0.25f, 1}), {0.3f, 0.2f, 0.f, 1});
    pickup->gemVisual = visual("Gem", am::Gem(0.35f, {0.35f, 0.85f, 1.f, 1}), {0.f, 0.15f, 0.3f, 1});
    return go;
}

}  // namespace

GameObject* BuildArena(Scene& scene, const ArenaLayout& a) {
    const float s = a.GraphicsScale();
    GameObject* root = GameObject::Create(a.boss ? "BossArena" : "Arena", &scene);
    auto* site = root->AddComponent<ArenaController>();
    NavBakeParams nav;
    nav.layers = LayerBit(kGroundLayer);  // the floor, the rocks and trees, the rim walls
    root->AddComponent<NavSurface>(nav);
    site->SetEnabled(false);  // its update runs once the fight is loaded
    site->playerTemplate = a.playerTemplate;
    site->enemyTemplates = a.enemyTemplates;
    site->lootTemplates = a.lootTemplates;

    GameObject* graphics = GameObject::CreateChild(root->node(), "arenaGraphics");
    site->arenaGraphics = graphics;
    GameObject* body = GameObject::CreateChild(graphics->node(), "Body");
    // Cancels the scale the graphics node gets in a fight, so BuildIsland can work in fight units.
    // At a fight scale of 10 a floor of radius 9 measures 0.9 on the board and 9 again in the
    // fight.
    body->node().SetLocalScale(Vec3(1.f / s));
    BuildIsland(body->node(), a);
    BuildTile(*site, *graphics, a);

    const Vec3 hero = a.SpawnPoint(a.playerSpawn);
    // Spawn points hang under the root, outside both scales, so their positions are used as
    // authored. The hero faces +z, the side on which the content check requires the enemies to
    // stand.
    site->playerSpawn = Spot(root->node(), "playerSpawn", hero, hero + math::Forward());
    for (const Vec2& p : a.enemySpawns) site->enemySpawns.push_back(Spot(root->node(), "EnemySpawn", a.SpawnPoint(p), hero));
    for (const Vec2& p : a.lootSpawns) {
        // Crates turn their fronts to the hero, so their loot flies that way.
        const Vec3 at = a.SpawnPoint(p);
        site->lootSpawns.push_back(Spot(root->node(), "LootSpawn", at, {hero.x, at.y, hero.z}));
    }

    site->arenaCamera = AddPoseCamera(root->node(), "arenaCamera", a.camera);

    site->animator = root->AddComponent<AnimationController>(std::string("Arena"));
    return root;
}

void RegisterLootTemplates() {
    Resources::RegisterTemplate(kPickupTemplate, BuildPickup);
    for (bool coins : {true, false}) {
        Resources::RegisterTemplate(coins ? kCoinCrateTemplate : kGemCrateTemplate,
                                    [coins](Scene& scene) { return BuildCrate(scene, coins); });
        Resources::RegisterTemplate(coins ? kCoinLootTemplate : kGemLootTemplate,
                                    [coins](Scene& scene) { return BuildLoot(scene, coins); });
    }
}

void RegisterArenaTemplates() {
    RegisterLootTemplates();
    const auto content = ArenaContent::Loaded();
    // Without loaded content the loot templates are still registered, but no arena is.
    if (!content) return;
    for (const ArenaLayout* layout : {&content->arena, &content->bossArena}) {
        // The builder owns its copy of the layout, so it stays valid when other content replaces
        // the loaded one. The reverse holds too: newly loaded content reaches the templates only
        // when they are registered again.
        const ArenaLayout copy = *layout;
        Resources::RegisterTemplate(copy.templateName, [copy](Scene& scene) { return BuildArena(scene, copy); });
    }
}

}  // namespace tl
