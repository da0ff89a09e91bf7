/*
 * Reads the ravens' tuning under limits and builds the weapon and the bird in code.
 * CheckRavensContent caches the tuning under kAsset, the name BuildRaven asks for when a raven is
 * made, and ApplyTo then copies it onto the component. A new tuning field therefore needs a place
 * in the struct, in ReadRavensTuning and in ApplyTo. The bird's child names are part of the
 * contract with the flap animation, which finds the wings by path.
 */
#include "game/hero/RavensContent.h"

#include <memory>
#include <string>
#include <vector>
#include "engine/anim/AnimationController.h"
#include "engine/core/ContentReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/Ravens.h"
#include "game/hero/TuningOrDefaults.h"

namespace tl {

namespace {

constexpr const char* kFlapController = "Raven";  // content/anim/Raven.json: wings "Model/WingL|WingR"

Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }

// Makes a new material per call. The callers pass white because plumage, beak and eye colours are
// given to the meshes themselves, which lets one material serve the whole body.
std::shared_ptr<Material> Feathers(const Color& color, const char* name) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    material->SetFloat("_Glossiness", 0.55f);
    // A strong pale rim: a black bird must still stand out against a dark arena floor.
    material->SetColor("_RimColor", {0.8f, 0.85f, 1.f, 0.8f});
    return material;
}

// A left wing in XZ from its shoulder at the origin (+Z ahead): a curved leading edge sweeping
// back to the tip, and a trailing edge of ragged flight feathers, so it reads as a bird's wing
// and not a board even from high above.
std::vector<Vec2> WingOutline() {
    // Runs from the shoulder along the leading edge to the tip at x = -0.62, then back in zigzags.
    // The first and last points lie on x = 0, the line the wing turns about.
    return {{0, 0.13f},      {-0.2f, 0.14f},   {-0.42f, 0.08f}, {-0.62f, -0.02f}, {-0.52f, -0.1f}, {-0.46f, -0.05f},
            {-0.38f, -0.15f}, {-0.31f, -0.08f}, {-0.22f, -0.17f}, {-0.12f, -0.1f}, {0, -0.12f}};
}

// The bird faces +Z: body, head, beak, eyes and tail in one mesh; each wing its own child, hinged
// at the shoulder so the flap turns it about its inner edge.
void BuildBird(GameObject* model, bool storm) {
    using namespace meshes;
    const Color plumage = storm ? Color{0.38f, 0.2f, 0.58f, 1} : Color{0.13f, 0.13f, 0.17f, 1};
    const Color beak{0.98f, 0.72f, 0.18f, 1}, eye = storm ? Color{0.7f, 1.f, 1.f, 1} : Color{1.f, 0.9f, 0.3f, 1};
    auto body = std::make_shared<Mesh>();
    // Stretches the ball into a body longer than it is wide: radius 0.22 becomes about 0.19
    // across, 0.17 up and 0.3 along the flight.
    body->Append(*Sphere(0.22f, 14, 10, plumage), At({0, 0, 0}, Quat(1, 0, 0, 0), {0.85f, 0.75f, 1.35f}));
    body->Append(*Sphere(0.15f, 12, 8, plumage), At({0, 0.1f, 0.3f}));
    // The quarter turn about the right axis lays an upright cone along +Z, the way the bird faces.
    body->Append(*Cone(0.06f, 0.2f, 8, beak), At({0, 0.08f, 0.48f}, math::AngleAxis(90, math::Right())));
    for (const float side : {-1.f, 1.f}) body->Append(*Sphere(0.04f, 8, 6, eye), At({side * 0.08f, 0.16f, 0.4f}));
    body->Append(*Box({0.22f, 0.03f, 0.26f}, plumage), At({0, 0.02f, -0.36f}, math::Euler(-12, 0, 0)));
    body->MarkDirty();
    model->AddComponent<MeshRenderer>(body, Feathers(Color::White(), "Raven"));
    for (const float side : {-1.f, 1.f}) {
        // These names must match the wing paths in the flap animation, or the wings stay still.
        GameObject* wing = GameObject::CreateChild(model->node(), side < 0 ? "WingL" : "WingR");
        wing->node().SetLocalPosition({side * 0.14f, 0.06f, 0.02f});
        std::vector<Vec2> outline = WingOutline();
        // For the left wing side is -1 and x is multiplied by 1, so it stays as drawn. For the
        // right wing the factor is -1, which takes the tip from -0.62 to 0.62.
        for (Vec2& p : outline) p.x *= -side;  // drawn as the left wing
        wing->AddComponent<MeshRenderer>(Extrusion(outline, 0.03f, plumage), Feathers(Color::White(), "RavenWing"));
    }
}

GameObject* BuildRaven(Scene& scene) {
    const auto tuning = TuningOrDefaults<RavensTuning>(RavensTuning::kAsset);
    GameObject* go = GameObject::Create("Raven", &scene);
    // Inactive until the tuning and the references are in place, so that the raven does not start
    // half set up. The activation must stay last.
    go->SetActive(false);
    go->SetLayer(combat_layers::kProjectile);
    auto* body = go->AddComponent<Rigidbody>();
    // The raven sets its own position each step, so neither forces nor gravity may move it.
    body->isKinematic = true;
    body->useGravity = false;
    auto* touch = go->AddComponent<SphereCollider>();
    touch->isTrigger = true;
    // The one tuning value that goes to the collider and not through ApplyTo.
    touch->radius = tuning->touchRadius;
    // The name is the first part of the wing paths. Only this child is scaled, so the touch radius
    // on the root keeps its tuned size.
    GameObject* model = GameObject::CreateChild(go->node(), "Model");
    model->node().SetLocalScale(Vec3(1.4f));  // a bird over the hero's head, seen from high up
    BuildBird(model, tuning->isRavenStorm);
    auto* raven = go->AddComponent<ProjectileRaven>();
    tuning->ApplyTo(*raven);
    raven->col = touch;
    raven->anim = go->AddComponent<AnimationController>(std::string(kFlapController));
    go->SetActive(true);
    return go;
}

}  // namespace

// Overwrites the component's own defaults even where the content leaves a field out. The defaults
// in RavensTuning repeat those of ProjectileRaven, and both must change together.
void RavensTuning::ApplyTo(ProjectileRaven& r) const {
    r.isRavenStorm = isRavenStorm;
    r.timeBetweenAttacks = timeBetweenAttacks;
    r.damage = damage;
    r.stormDamage = stormDamage;
    r.idleHeight = idleHeight;
    r.attackHeight = attackHeight;
    r.attackMoveSpeed = attackMoveSpeed;
    r.returnMoveSpeed = returnMoveSpeed;
    r.idleRotateSpeed = idleRotateSpeed;
    r.stormRotateSpeed = stormRotateSpeed;
    r.idleCircleSize = idleCircleSize;
    r.stormCircleSize = stormCircleSize;
    r.idleAnimSpeed = idleAnimSpeed;
    r.stormAnimSpeed = stormAnimSpeed;
    r.returnAnimSpeed = returnAnimSpeed;
    r.attackAnimSpeed = attackAnimSpeed;
}

// Fields missing from the "raven" object keep what `out` held on entry, so callers pass a freshly
// made tuning to get the defaults.
void ReadRavensTuning(const ContentNode& node, RavensTuning& out) {
    const ContentNode raven = node.Object("raven");
    constexpr Limits<float> kDamage{0.f, 100000.f};
    // The lower limit is above zero because a raven with no speed would never reach its target or
    // its circle.
    constexpr Limits<float> kSpeed{0.01f, 200.f};        // units per second
    // HomePoint divides the time by this value, so zero must not get through.
    constexpr Limits<float> kCircleSeconds{0.05f, 60.f};  // seconds per circle: divides
    constexpr Limits<float> kLength{0.f, 20.f};
    constexpr Limits<float> kAnimSpeed{0.f, 10.f};
    raven.Optional("isRavenStorm", out.isRavenStorm);
    raven.Optional("timeBetweenAttacks", out.timeBetweenAttacks, Limits{0.f, 60.f});
    raven.Optional("damage", out.damage, kDamage);
    raven.Optional("stormDamage", out.stormDamage, kDamage);
    raven.Optional("idleHeight", out.idleHeight, kLength);
    raven.Optional("attackHeight", out.attackHeight, kLength);
    raven.Optional("attackMoveSpeed", out.attackMoveSpeed, kSpeed);
    raven.Optional("returnMoveSpeed", out.returnMoveSpeed, kSpeed);
    raven.Optional("idleRotateSpeed", out.idleRotateSpeed, kCircleSeconds);
    raven.Optional("stormRotateSpeed", out.stormRotateSpeed, kCircleSeconds);
    raven.Optional("idleCircleSize", out.idleCircleSize, kLength);
    raven.Optional("stormCircleSize", out.stormCircleSize, kLength);
    raven.Optional("idleAnimSpeed", out.idleAnimSpeed, kAnimSpeed);
    raven.Optional("stormAnimSpeed", out.stormAnimSpeed, kAnimSpeed);
    raven.Optional("returnAnimSpeed", out.returnAnimSpeed, kAnimSpeed);
    raven.Optional("attackAnimSpeed", out.attackAnimSpeed, kAnimSpeed);
    raven.Optional("touchRadius", out.touchRadius, Limits{0.01f, 5.f});
}
// Uses the same reader as the content check, so both ways in keep the same limits.
void from_json(const nlohmann::json& j, RavensTuning& out) { ReadOrThrow(j, out, &ReadRavensTuning); }

// "Weapons/Raven" must match the default of WeaponRavens::ravenTemplate. The weapon's template
// holds no bird: OnWeaponsChanged makes it later.
void RegisterRavensTemplates() {
    Resources::RegisterTemplate("Weapons/Ravens", [](Scene& scene) {
        GameObject* go = GameObject::Create("Ravens", &scene);
        go->AddComponent<WeaponRavens>();
        return go;
    });
    Resources::RegisterTemplate("Weapons/Raven", BuildRaven);
}

void CheckRavensContent(ContentProblems& problems) {
    // The list is shared with other checks, so only its growth tells whether this file is at
    // fault: 2 before and 2 after caches the tuning, 2 before and 3 after does not. The count has
    // to be taken before ContentFile is made, since opening the file can already report a problem.
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath(std::string(RavensTuning::kAsset) + ".json"), problems);
    auto tuning = std::make_shared<RavensTuning>();
    ReadRavensTuning(file.root(), *tuning);
    if (problems.size() == before) Resources::Put<RavensTuning>(RavensTuning::kAsset, tuning);
}

}  // namespace tl
