/*
 * Turns the JSON tuning of the hero and its thrown weapons into templates that are built on
 * demand. CheckHeroContent reads the files into fresh structs and caches them only when its checks
 * add no problem. RegisterHeroTemplates ties each template path to a builder, and the builder
 * fetches its tuning when it runs. BuildHero picks start weapons by perk identity through
 * WeaponTemplateFor, which wants both an entry in the local table and a listing in the catalogue.
 * Projectile meshes and the identities already warned about are held by the current engine
 * context.
 */
#include "game/hero/HeroContent.h"

#include <algorithm>
#include <memory>
#include <set>
#include "engine/core/ContentReader.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/assets/GameAssets.h"
#include "game/board/BoardModels.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProjectileRock.h"
#include "game/hero/BlowPipe.h"
#include "game/hero/BoomerangContent.h"
#include "game/hero/CloseWeaponsContent.h"
#include "game/hero/RavensContent.h"
#include "game/hero/MeleeContent.h"
#include "game/hero/Shuriken.h"
#include "game/hero/Spear.h"
#include "game/hero/WeaponRock.h"
#include "game/hero/TuningOrDefaults.h"

namespace tl {

namespace {

// The perk weapons this module builds, by perk identity.
const std::pair<const char*, const char*> kWeaponTemplates[] = {{"Rock", "Weapons/Rock"}, {"Spear", "Weapons/Spear"}, {"BlowPipe", "Weapons/BlowPipe"}, {"Boomerang", "Weapons/Boomerang"},
    {"Club", "Weapons/Club"}, {"BoneClub", "Weapons/BoneClub"}};

// Without a catalogue instance nothing counts as listed, so WeaponTemplateFor then finds no weapon
// at all.
bool Listed(const std::string& path) {
    const PlayerWeaponAssets* catalogue = PlayerWeaponAssets::Instance();
    return catalogue && std::find(catalogue->weaponTemplates.begin(), catalogue->weaponTemplates.end(), path) !=
                            catalogue->weaponTemplates.end();
}

// Looks only at the local table and not at the catalogue; an unknown identity gives an empty
// string, which callers must test before using it as a path.
std::string KnownTemplate(const std::string& perkId) {
    for (const auto& [id, path] : kWeaponTemplates)
        if (perkId == id) return path;
    return {};
}

// Perk identities already reported as missing. It is fetched from the engine context, so a new
// engine warns afresh.
struct WarnedWeapons {
    std::set<std::string> ids;
};

// The lower bound of 0.01 keeps speeds, radii and distances above zero, while damage alone may be
// zero.
constexpr Limits<float> kSpeed{0.01f, 200.f};      // units per second
constexpr Limits<float> kRadius{0.01f, 20.f};      // hit radius
constexpr Limits<float> kDistance{0.01f, 200.f};   // flight length
constexpr Limits<float> kDamage{0.f, 100000.f};

// With withDamage false the damage key is not asked for and out.damage keeps the value it had. The
// rock's own projectile is read that way, its shard with damage.
void ReadProjectile(const ContentNode& node, ProjectileTuning& out, bool withDamage) {
    node.Read("moveSpeed", out.moveSpeed, kSpeed);
    node.Read("range", out.range, kRadius);
    node.Read("flyDist", out.flyDist, kDistance);
    if (withDamage) node.Read("damage", out.damage, kDamage);
}

// Gives the object a renderer with a material of its own; the mesh may be shared between objects,
// so per-object looks belong in the material and not in the mesh.
void AddMesh(GameObject* go, std::shared_ptr<Mesh> mesh, const Color& color, const char* name) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    go->AddComponent<MeshRenderer>(std::move(mesh), material);
}

// Every throw makes a copy of its projectile's template, so each kind's mesh is built once and
// shared by all its copies (one upload to the GPU too), for as long as the engine runs.
enum class ProjectileShape { Rock, RockShard, Spear, ShurikenBar, ShurikenCrossBar, Dart, Count };
// One slot per ProjectileShape, empty until first use. Count must stay the last enumerator, since
// it sizes the array.
struct ProjectileMeshes {
    std::shared_ptr<Mesh> shapes[size_t(ProjectileShape::Count)];
};
template <typename Build>
std::shared_ptr<Mesh> SharedProjectileMesh(ProjectileShape shape, Build build) {
    // This is a reference into the engine's store, so the assignment below fills the slot for
    // later calls. The first build wins: a later call for the same shape with other dimensions
    // still gets the first mesh, so each differently sized mesh needs its own enumerator.
    std::shared_ptr<Mesh>& held = EngineContext::Current().Get<ProjectileMeshes>().shapes[size_t(shape)];
    if (!held) held = build();
    return held;
}

// Makes the round projectiles, on the layer for hero projectiles. The size counts only when the
// shape's mesh is first built, which is why the rock at 0.22 and the shard at 0.12 use separate
// shapes.
GameObject* BuildProjectile(Scene& scene, const char* name, ProjectileShape shape, float size) {
    GameObject* go = GameObject::Create(name, &scene);
    go->SetLayer(combat_layers::kProjectile);
    AddMesh(go, SharedProjectileMesh(shape, [size] { return meshes::Sphere(size, 10, 8); }), {0.55f, 0.5f, 0.46f, 1}, name);
    return go;
}

// Copies the flight values only. Damage is left out, so a template that needs it sets it
// separately, as the shard's does.
void Apply(const ProjectileTuning& t, StraightProjectile& p) {
    p.moveSpeed = t.moveSpeed;
    p.range = t.range;
    p.flyDist = t.flyDist;
}

// Assembles the hero from its tuning: a kinematic body, a capsule, the figure, the target circle,
// two bars and the start weapons as children.
GameObject* BuildHero(Scene& scene) {
    const auto tuning = TuningOrDefaults<HeroTuning>(HeroTuning::kAsset);
    GameObject* go = GameObject::Create("PlayerController", &scene);
    // The object stays inactive until its fields, bars and weapons are set, so that it does not go
    // live half assembled.
    go->SetActive(false);
    go->SetLayer(combat_layers::kPlayer);
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* collider = go->AddComponent<CapsuleCollider>();
    collider->radius = tuning->colliderRadius;
    // A capsule cannot be shorter than its two end caps. Radius 0.5 with height 2 stays at 2,
    // while radius 1.5 with height 2 is raised to 3; the centre below uses the raised height.
    collider->height = std::max(tuning->colliderHeight, 2 * tuning->colliderRadius);
    collider->center = {0, collider->height * 0.5f, 0};  // feet on the floor

    GameObject* model = GameObject::CreateChild(go->node(), "Model");
    models::AddHeroFigure(model->node());  // the figure of the board, so the hop in keeps the look

    GameObject* circle = GameObject::CreateChild(go->node(), "TargetCircle");
    AddMesh(circle, meshes::Cylinder(0.7f, 0.02f, 24), {0.95f, 0.25f, 0.2f, 1}, "TargetCircle");

    auto* hero = go->AddComponent<PlayerController>();
    hero->moveSpeed = tuning->moveSpeed;
    hero->playerModel = model;
    hero->targetCircle = circle;
    hero->healthBar = GameObject::CreateChild(go->node(), "HealthBar")->AddComponent<HeroBar>();
    hero->shieldBar = GameObject::CreateChild(go->node(), "ShieldBar")->AddComponent<HeroBar>();
    for (const std::string& id : tuning->startWeapons) {
        // An identity without a usable template gives an empty path; that weapon is passed over
        // and the remaining ones are still added.
        const std::string path = WeaponTemplateFor(id);
        GameObject* weapon = path.empty() ? nullptr : Resources::Instantiate(path, &go->node());
        // The list takes only objects that carry a PlayerWeaponBase, so hero->weapons gets no null
        // entries from here.
        if (auto* w = weapon ? weapon->GetComponent<PlayerWeaponBase>() : nullptr) hero->weapons.emplace_back(w);
    }
    go->SetActive(true);
    return go;
}

}  // namespace

// Fills out from the weapon's own keys and its two nested objects, "projectile" and "shard".
void ReadRockTuning(const ContentNode& node, RockTuning& out) {
    node.Read("baseDamage", out.baseDamage, kDamage);
    node.Read("attackTimeBetween", out.attackTimeBetween, Limits{0.05f, 60.f});
    ReadProjectile(node.Object("projectile"), out.projectile, false);
    ReadProjectile(node.Object("shard"), out.shard, true);
}
void from_json(const nlohmann::json& j, RockTuning& out) { ReadOrThrow(j, out, &ReadRockTuning); }

void ReadThrowTuning(const ContentNode& node, ThrowTuning& out) {
    node.Read("baseDamage", out.baseDamage, kDamage);
    node.Read("attackTimeBetween", out.attackTimeBetween, Limits{0.05f, 60.f});
    // The spear and the blow pipe share this reader, and their builders do not use bounces, so
    // their files may omit it.
    node.Optional("bounces", out.bounces, Limits{0, 20});
    const ContentNode projectile = node.Object("projectile");
    projectile.Read("moveSpeed", out.projectile.moveSpeed, kSpeed);
    projectile.Read("flyDist", out.projectile.flyDist, kDistance);
    projectile.Optional("range", out.projectile.range, kRadius);
    // Only the spear's builder uses width and length; the other thrown weapons can leave both out.
    projectile.Optional("width", out.width, kRadius);
    projectile.Optional("length", out.length, kRadius);
}
void from_json(const nlohmann::json& j, ThrowTuning& out) { ReadOrThrow(j, out, &ReadThrowTuning); }

void ReadHeroTuning(const ContentNode& node, HeroTuning& out) {
    node.Read("moveSpeed", out.moveSpeed, Limits{0.f, 100.f});
    node.Read("colliderRadius", out.colliderRadius, Limits{0.05f, 5.f});
    node.Read("colliderHeight", out.colliderHeight, Limits{0.1f, 10.f});
    // Cleared first, so reading into a struct that already holds identities replaces them instead
    // of adding to them.
    out.startWeapons.clear();
    for (const ContentNode& w : node.List("startWeapons", Limits<size_t>{1, 16})) {
        std::string id;
        // An entry that does not read as a string is left out of the list, and the loop goes on
        // with the next.
        if (w.Get(id)) out.startWeapons.push_back(id);
    }
}
void from_json(const nlohmann::json& j, HeroTuning& out) { ReadOrThrow(j, out, &ReadHeroTuning); }

std::string WeaponTemplateFor(const std::string& perkId) {
    const std::string path = KnownTemplate(perkId);
    if (!path.empty() && Listed(path)) return path;
    // insert reports true only the first time an identity is added, which limits the warning to
    // one per identity however often a hero is built.
    if (EngineContext::Current().Get<WarnedWeapons>().ids.insert(perkId).second)
        Log::Warning("No weapon in the catalogue for perk: " + perkId);
    return {};
}

// Only stores builders under their paths; no object is made and no tuning is read until a template
// is built. A weapon and its projectile have separate templates but read the same tuning file.
void RegisterHeroTemplates() {
    combat_layers::Register();
    RegisterBoomerangTemplates();
    RegisterRavensTemplates();
    RegisterMeleeTemplates();
    Resources::RegisterTemplate("Hero/Player", BuildHero);
    RegisterCloseWeaponTemplates();
    Resources::RegisterTemplate("Weapons/Rock", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<RockTuning>(RockTuning::kAsset);
        GameObject* go = GameObject::Create("Rock", &scene);
        auto* rock = go->AddComponent<WeaponRock>();
        rock->baseDamage = tuning->baseDamage;
        rock->attackTimeBetween = tuning->attackTimeBetween;
        return go;
    });
    Resources::RegisterTemplate("Weapons/RockProjectile", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<RockTuning>(RockTuning::kAsset);
        GameObject* go = BuildProjectile(scene, "RockProjectile", ProjectileShape::Rock, 0.22f);
        auto* rock = go->AddComponent<ProjectileRock>();
        Apply(tuning->projectile, *rock);
        // The flying rock carries the shard's damage, taken from the "shard" object and not from
        // "projectile", whose damage is not read from the file.
        rock->shardDamage = tuning->shard.damage;
        return go;
    });
    Resources::RegisterTemplate("Weapons/Spear", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kSpearAsset);
        GameObject* go = GameObject::Create("Spear", &scene);
        auto* spear = go->AddComponent<WeaponSpear>();
        spear->baseDamage = tuning->baseDamage;
        spear->attackTimeBetween = tuning->attackTimeBetween;
        return go;
    });
    Resources::RegisterTemplate("Weapons/SpearProjectile", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kSpearAsset);
        GameObject* go = GameObject::Create("SpearProjectile", &scene);
        go->SetLayer(combat_layers::kProjectile);
        // The drawn shaft is 1.4 long whatever the tuning says; width and length below go to the
        // projectile's own fields and leave the mesh alone.
        AddMesh(go, SharedProjectileMesh(ProjectileShape::Spear, [] { return meshes::Box({0.08f, 0.08f, 1.4f}); }),
                {0.62f, 0.45f, 0.25f, 1}, "SpearProjectile");
        auto* spear = go->AddComponent<ProjectileSpear>();
        Apply(tuning->projectile, *spear);
        spear->width = tuning->width;
        spear->length = tuning->length;
        return go;
    });
    Resources::RegisterTemplate("Weapons/Shuriken", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kShurikenAsset);
        GameObject* go = GameObject::Create("Shuriken", &scene);
        auto* shuriken = go->AddComponent<WeaponShuriken>();
        shuriken->baseDamage = tuning->baseDamage;
        shuriken->attackTimeBetween = tuning->attackTimeBetween;
        // Bounces are set on the weapon, not on the projectile template, which gets only its
        // flight values.
        shuriken->bounces = tuning->bounces;
        return go;
    });
    Resources::RegisterTemplate("Weapons/ShurikenProjectile", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kShurikenAsset);
        GameObject* go = GameObject::Create("ShurikenProjectile", &scene);
        go->SetLayer(combat_layers::kProjectile);
        AddMesh(go, SharedProjectileMesh(ProjectileShape::ShurikenBar, [] { return meshes::Box({0.5f, 0.04f, 0.12f}); }),
                {0.75f, 0.78f, 0.82f, 1}, "ShurikenBlade");
        // A second bar at right angles to the first makes the cross. It sits on a child object
        // with a renderer of its own and needs its own shape slot, because its box has the sides
        // swapped.
        AddMesh(GameObject::CreateChild(go->node(), "Blade"),
                SharedProjectileMesh(ProjectileShape::ShurikenCrossBar, [] { return meshes::Box({0.12f, 0.04f, 0.5f}); }),
                {0.75f, 0.78f, 0.82f, 1}, "ShurikenBlade");
        Apply(tuning->projectile, *go->AddComponent<ProjectileShuriken>());
        return go;
    });
    Resources::RegisterTemplate("Weapons/BlowPipe", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kBlowPipeAsset);
        GameObject* go = GameObject::Create("BlowPipe", &scene);
        auto* pipe = go->AddComponent<WeaponBlowPipe>();
        pipe->baseDamage = tuning->baseDamage;
        pipe->attackTimeBetween = tuning->attackTimeBetween;
        return go;
    });
    Resources::RegisterTemplate("Weapons/BlowPipeDart", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<ThrowTuning>(ThrowTuning::kBlowPipeAsset);
        GameObject* go = GameObject::Create("BlowPipeDart", &scene);
        go->SetLayer(combat_layers::kProjectile);
        AddMesh(go, SharedProjectileMesh(ProjectileShape::Dart, [] { return meshes::Box({0.06f, 0.06f, 0.5f}); }),
                {0.4f, 0.7f, 0.3f, 1}, "BlowPipeDart");
        Apply(tuning->projectile, *go->AddComponent<ProjectileBlowPipe>());
        return go;
    });
    Resources::RegisterTemplate("Weapons/RockShard", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<RockTuning>(RockTuning::kAsset);
        GameObject* go = BuildProjectile(scene, "RockShard", ProjectileShape::RockShard, 0.12f);
        auto* shard = go->AddComponent<ProjectileRockShatter>();
        Apply(tuning->shard, *shard);
        // The same tuning value that the rock projectile holds as shardDamage, so template and
        // thrower start out in agreement.
        shard->damage = tuning->shard.damage;
        return go;
    });
}

// Reads all the files before deciding anything, so one run can report problems from several of
// them. The structs are filled locally and handed to the cache only at the end.
void CheckHeroContent(ContentProblems& problems) {
    // Comparing with this count tells new problems from old ones: with 2 on entry and 2 at the end
    // the tuning is cached, with 3 at the end it is not.
    const size_t before = problems.size();
    // The start weapons are checked against the catalogue only when everything before read.
    const bool catalogueRead = problems.empty();
    // The asset name serves twice: with ".json" added it locates the file, and as it stands it is
    // the cache key used below.
    const ContentFile rockFile(Resources::ContentPath(std::string(RockTuning::kAsset) + ".json"), problems);
    auto rock = std::make_shared<RockTuning>();
    ReadRockTuning(rockFile.root(), *rock);

    const ContentFile spearFile(Resources::ContentPath(std::string(ThrowTuning::kSpearAsset) + ".json"), problems);
    auto spear = std::make_shared<ThrowTuning>();
    ReadThrowTuning(spearFile.root(), *spear);

    const ContentFile shurikenFile(Resources::ContentPath(std::string(ThrowTuning::kShurikenAsset) + ".json"), problems);
    auto shuriken = std::make_shared<ThrowTuning>();
    ReadThrowTuning(shurikenFile.root(), *shuriken);

    const ContentFile pipeFile(Resources::ContentPath(std::string(ThrowTuning::kBlowPipeAsset) + ".json"), problems);
    auto pipe = std::make_shared<ThrowTuning>();
    ReadThrowTuning(pipeFile.root(), *pipe);
    CheckCloseWeaponContent(problems);

    CheckBoomerangContent(problems);
    CheckRavensContent(problems);
    CheckMeleeContent(problems);

    const ContentFile heroFile(Resources::ContentPath(std::string(HeroTuning::kAsset) + ".json"), problems);
    auto hero = std::make_shared<HeroTuning>();
    ReadHeroTuning(heroFile.root(), *hero);
    // When problems existed on entry the loop runs over an empty list, so a catalogue that failed
    // to read does not also produce a complaint for each start weapon.
    for (const std::string& id : catalogueRead ? hero->startWeapons : std::vector<std::string>{}) {
        // Asks the two lookups directly instead of calling WeaponTemplateFor, so a bad identity
        // becomes a content problem here and does not use up its single warning. "Rock" passes
        // when the catalogue lists "Weapons/Rock".
        const std::string path = KnownTemplate(id);
        heroFile.root().Check(!path.empty() && Listed(path), "startWeapons",
                              "\"" + Excerpt(id) + "\" is no weapon of assets/PlayerWeaponAssets.json");
    }
    // All or nothing: a problem in one file, or one added by the boomerang, raven, melee or close
    // weapon checks, keeps all five structs out of the cache, so tuning from a partly bad set is
    // not mixed in.
    if (problems.size() != before) return;
    Resources::Put<RockTuning>(RockTuning::kAsset, rock);
    Resources::Put<ThrowTuning>(ThrowTuning::kSpearAsset, spear);
    Resources::Put<ThrowTuning>(ThrowTuning::kShurikenAsset, shuriken);
    Resources::Put<ThrowTuning>(ThrowTuning::kBlowPipeAsset, pipe);
    // The type and key must match what BuildHero asks for; the same holds for the weapon entries
    // above and their builders.
    Resources::Put<HeroTuning>(HeroTuning::kAsset, hero);
}

}  // namespace tl
