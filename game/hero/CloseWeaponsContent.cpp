/*
 * Reads the tuning of the close weapons and builds each one, with its model, when its template is
 * asked for. CheckCloseWeaponContent reads the files and puts the results in Resources; the
 * builders ask for their tuning by the same kAsset key when they run, not when they are
 * registered. NewWeapon creates each weapon inactive, the builder adds parts and numbers, and
 * switching it on is the last step. Parts for a second hand are built in any case and only
 * switched off, so the weapon's references to them are set either way.
 */
#include "game/hero/CloseWeaponsContent.h"

#include <memory>
#include <string>
#include "engine/anim/AnimationController.h"
#include "engine/core/ContentReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/Axe.h"
#include "game/hero/BallAndChain.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/Daggers.h"
#include "game/hero/DashSlice.h"
#include "game/hero/SliceableProp.h"
#include "game/hero/TuningOrDefaults.h"

namespace tl {

namespace {

constexpr Limits<float> kDamage{0.f, 100000.f};
constexpr Limits<float> kCooldown{0.05f, 60.f};  // s
// Shared by the axe, the ball and chain, the daggers and the dash slice, so a change here moves
// the bounds of range, throwRange, width and length together.
constexpr Limits<float> kReach{0.1f, 30.f};      // units
// Named once for two uses: DaggerHand gives it to the hands' controllers, and
// CheckCloseWeaponContent preloads it under "anim/". The two must stay the same name.
constexpr const char* kDaggerHand = "DaggerHand";  // content/anim/DaggerHand.json

const Color kSteel{0.78f, 0.8f, 0.84f, 1};
const Color kWood{0.52f, 0.34f, 0.2f, 1};
const Color kIron{0.22f, 0.22f, 0.25f, 1};

// With withClock false the file's attackTimeBetween is not looked at and out keeps its default of
// 2 s, which NewWeapon still copies to the weapon. A file without dualWield leaves it false.
void ReadCommon(const ContentNode& node, CloseWeaponTuning& out, bool withClock) {
    node.Read("baseDamage", out.baseDamage, kDamage);
    if (withClock) node.Read("attackTimeBetween", out.attackTimeBetween, kCooldown);
    node.Optional("dualWield", out.dualWield);
}

// The weapon on an object of its own, asleep until its parts are in place, with the tuning every
// close weapon shares.
template <typename W>
W* NewWeapon(Scene& scene, const char* name, const CloseWeaponTuning& t) {
    GameObject* go = GameObject::Create(name, &scene);
    // The caller must switch the object on again when it has finished, or the weapon stays
    // inactive. Whatever the weapon needs on waking has to be set before that.
    go->SetActive(false);
    auto* weapon = go->AddComponent<W>();
    weapon->attackTimeBetween = t.attackTimeBetween;
    weapon->dualWield = t.dualWield;
    weapon->baseDamage = t.baseDamage;
    return weapon;
}

GameObject* Part(SceneNode& parent, const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
                 const Vec3& at = {0, 0, 0}) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->node().SetLocalPosition(at);
    // Each call makes a material of its own, so recolouring one part leaves the others as they
    // are.
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    go->AddComponent<MeshRenderer>(std::move(mesh), material);
    return go;
}

// One axe on a long haft reaching out along +Z (or -Z), its head near the end of the reach.
GameObject* AxeBlade(SceneNode& parent, const char* name, float reach, float side) {
    GameObject* blade = GameObject::CreateChild(parent, name);
    // The haft takes four fifths of the reach: a range of 3 gives a haft of 2.4 centred at 1.2,
    // the head centred at 2.2 and the edge at 2.47. A side of -1 mirrors these along Z, so the two
    // blades point opposite ways.
    const float haft = reach * 0.8f;
    Part(blade->node(), "Haft", meshes::Box({0.09f, 0.09f, haft}), kWood, {0, 0, side * haft * 0.5f});
    // The head stands up across the haft's end, its bright edge facing the way the blade sweeps.
    Part(blade->node(), "Head", meshes::Box({0.08f, 0.7f, 0.5f}), kSteel, {0, 0.1f, side * (haft - 0.2f)});
    Part(blade->node(), "Edge", meshes::Box({0.1f, 0.85f, 0.08f}), {0.95f, 0.96f, 1, 1}, {0, 0.1f, side * (haft + 0.07f)});
    return blade;
}

GameObject* BuildAxe(Scene& scene) {
    const auto t = TuningOrDefaults<AxeTuning>(AxeTuning::kAsset);
    auto* axe = NewWeapon<WeaponAxe>(scene, "Axe", *t);
    GameObject* go = axe->gameObject();
    GameObject* blades = GameObject::CreateChild(go->node(), "Blades");
    blades->node().SetLocalPosition({0, 1.1f, 0});
    // The model is sized from the same range the weapon gets below, so a longer reach in the
    // tuning also shows as a longer axe.
    AxeBlade(blades->node(), "Blade", t->range, 1);
    GameObject* second = AxeBlade(blades->node(), "Blade2", t->range, -1);
    axe->rpm = t->rpm;
    axe->range = t->range;
    axe->swipeAngle = t->swipeAngle;
    axe->blades = blades;
    axe->dualWieldAxe = second;
    second->SetActive(axe->dualWield);
    go->SetActive(true);
    return go;
}

// A spiked iron ball hanging at `at`, and its chain.
void Ball(SceneNode& weapon, const char* idleName, const char* chainName, const Vec3& at, Ref<GameObject>& idleOut,
          Ref<Rigidbody>& ballOut, Ref<LineRenderer>& chainOut) {
    // The ball hangs under the idle object, while the chain hangs from the weapon itself.
    // Switching the idle object off therefore takes the ball with it but leaves the chain object
    // active.
    GameObject* idle = GameObject::CreateChild(weapon, idleName);
    idle->node().SetLocalPosition(at);
    GameObject* ball = Part(idle->node(), "Ball", meshes::Sphere(0.32f, 14, 10), kIron);
    ball->SetLayer(combat_layers::kProjectile);
    for (const Vec3& spike : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
        // The direction is a unit vector, so 0.3 places the spike just inside the ball's 0.32
        // radius and leaves no gap between them.
        GameObject* s = Part(ball->node(), "Spike", meshes::Cone(0.09f, 0.22f, 8), kSteel, spike * 0.3f);
        // The cone is built along its up axis; this turns it to point straight out from the ball's
        // centre.
        s->node().SetLocalRotation(math::FromToRotation(math::Up(), spike));
    }
    auto* collider = ball->AddComponent<SphereCollider>();
    collider->radius = 0.32f;
    // A trigger reports what it overlaps without pushing it, and the kinematic body below is moved
    // by code rather than by forces or gravity. The radius matches the bare ball, so the spikes
    // reach beyond the collider.
    collider->isTrigger = true;
    auto* body = ball->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    GameObject* chain = GameObject::CreateChild(weapon, chainName);
    auto* line = chain->AddComponent<LineRenderer>();
    // The line's points are world positions: they do not follow the weapon's transform and have to
    // be set again whenever an end moves.
    line->useWorldSpace = true;
    line->SetWidth(0.07f);
    line->SetColor({0.45f, 0.45f, 0.5f, 1});
    idleOut = idle;
    ballOut = body;
    chainOut = line;
}

GameObject* BuildBallAndChain(Scene& scene) {
    const auto t = TuningOrDefaults<BallAndChainTuning>(BallAndChainTuning::kAsset);
    auto* weapon = NewWeapon<WeaponBallAndChain>(scene, "BallAndChain", *t);
    GameObject* go = weapon->gameObject();
    weapon->range = t->range;
    weapon->throwRange = t->throwRange;
    weapon->throwOutHeightCurve = t->throwOutHeightCurve;
    Ball(go->node(), "BallIdle", "Chain", {0.75f, 0.8f, 0.25f}, weapon->ballIdlePos, weapon->ball, weapon->chain);
    Ball(go->node(), "BallIdle2", "Chain2", {-0.75f, 0.8f, 0.25f}, weapon->ballIdlePos2, weapon->ball2, weapon->chain2);
    // Must follow the second Ball call, which is what fills ballIdlePos2.
    weapon->ballIdlePos2->SetActive(weapon->dualWield);
    go->SetActive(true);
    return go;
}

GameObject* DaggerHand(SceneNode& weapon, const char* name, const Vec3& at) {
    GameObject* hand = GameObject::CreateChild(weapon, name);
    hand->node().SetLocalPosition(at);
    GameObject* blade = GameObject::CreateChild(hand->node(), "Blade");
    blade->node().SetLocalPosition({0, 0, 0.3f});
    Part(blade->node(), "Edge", meshes::Box({0.09f, 0.03f, 0.7f}), kSteel, {0, 0, 0.27f});
    // A quarter turn about X lays the cone's up axis along +Z, so the tip carries on from the
    // edge, which ends at 0.27 + 0.35 = 0.62.
    Part(blade->node(), "Point", meshes::Cone(0.065f, 0.2f, 6), kSteel, {0, 0, 0.7f})
        ->node()
        .SetLocalEulerAngles({90, 0, 0});
    Part(blade->node(), "Guard", meshes::Box({0.24f, 0.05f, 0.05f}), {0.7f, 0.58f, 0.2f, 1}, {0, 0, -0.1f});
    Part(blade->node(), "Grip", meshes::Box({0.06f, 0.06f, 0.2f}), kWood, {0, 0, -0.22f});
    // The controller sits on the hand, above the blade, and each hand has its own, so the two
    // daggers can be animated apart from each other.
    hand->AddComponent<AnimationController>(kDaggerHand);
    return hand;
}

GameObject* BuildDaggers(Scene& scene) {
    const auto t = TuningOrDefaults<DaggersTuning>(DaggersTuning::kAsset);
    auto* daggers = NewWeapon<WeaponDaggers>(scene, "Daggers", *t);
    GameObject* go = daggers->gameObject();
    daggers->width = t->width;
    daggers->length = t->length;
    // Held at the chest, in front of the swinging weapons' grips.
    daggers->sword1 = DaggerHand(go->node(), "Hand", {0.4f, 1.25f, 0.35f});
    // The same place as the first hand with X mirrored; change both together to keep the daggers
    // level.
    daggers->sword2 = DaggerHand(go->node(), "Hand2", {-0.4f, 1.25f, 0.35f});
    daggers->sword2->SetActive(daggers->dualWield);
    go->SetActive(true);
    return go;
}

GameObject* BuildDashSlice(Scene& scene) {
    const auto t = TuningOrDefaults<DashSliceTuning>(DashSliceTuning::kAsset);
    auto* dash = NewWeapon<WeaponDashSlice>(scene, "DashSlice", *t);
    GameObject* go = dash->gameObject();
    dash->range = t->range;
    dash->dashSpeed = t->dashSpeed;
    GameObject* trail = GameObject::CreateChild(go->node(), "Trail");
    auto* line = trail->AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->SetWidth(0.35f);
    line->SetColor({0.65f, 0.92f, 1, 0.8f});
    dash->tr = line;
    GameObject* blade = GameObject::CreateChild(go->node(), "SliceBlade");
    Part(blade->node(), "Streak", meshes::Box({0.05f, 0.12f, 1.6f}), {0.9f, 0.98f, 1, 1});
    Part(blade->node(), "Glint", meshes::Box({0.04f, 0.5f, 0.08f}), {1, 1, 1, 1}, {0, 0, 0.8f});
    // The blade is off in its own right, so switching the weapon on below does not show it; it
    // stays hidden until it is switched on itself.
    blade->SetActive(false);
    dash->sliceModel = blade;
    go->SetActive(true);
    return go;
}

GameObject* BuildSliceableCrate(Scene& scene) {
    GameObject* go = GameObject::Create("SliceableCrate", &scene);  // on the default layer: its halves land on any floor
    auto material = std::make_shared<Material>("Lit", "Crate");
    material->SetColor({0.7f, 0.5f, 0.28f, 1});
    go->AddComponent<MeshRenderer>(meshes::BevelledSlab({1, 1, 1}, 0.08f, 2), material);
    // The same unit size as the mesh, so the collider fits the crate; scaling the object scales
    // both.
    go->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* prop = go->AddComponent<TrenzSliceObject>();
    // Kept apart from the crate's own material and paler than it, so the two can be coloured
    // separately.
    prop->capMaterial = std::make_shared<Material>("Lit", "CrateCut");
    prop->capMaterial->SetColor({0.93f, 0.8f, 0.58f, 1});
    return go;
}

}  // namespace

// Passes false for the clock. The fields of CloseWeaponTuning that belong to other weapons, such
// as throwRange, are not read and keep their defaults; the same goes for the other readers.
void ReadAxeTuning(const ContentNode& node, AxeTuning& out) {
    ReadCommon(node, out, false);
    node.Read("rpm", out.rpm, Limits{0.05f, 10.f});
    node.Read("range", out.range, kReach);
    node.Read("swipeAngle", out.swipeAngle, Limits{1.f, 180.f});
}
void ReadBallAndChainTuning(const ContentNode& node, BallAndChainTuning& out) {
    ReadCommon(node, out, true);
    node.Read("range", out.range, kReach);
    node.Read("throwRange", out.throwRange, kReach);
    // Asked for first because the curve may be left out; the default then stands, rising from 0 to
    // 1 at the half and falling back to 0.
    if (node.Has("throwOutHeightCurve"))
        node.ReadCurve("throwOutHeightCurve", out.throwOutHeightCurve, Limits{0.f, 1.f}, Limits{-1.f, 5.f});
}
void ReadDaggersTuning(const ContentNode& node, DaggersTuning& out) {
    ReadCommon(node, out, true);
    node.Read("width", out.width, kReach);
    node.Read("length", out.length, kReach);
}
void ReadDashSliceTuning(const ContentNode& node, DashSliceTuning& out) {
    ReadCommon(node, out, true);
    node.Read("dashSpeed", out.dashSpeed, Limits{0.5f, 200.f});
    node.Read("range", out.range, kReach);
}
// The conversions use the same readers as the content check, so fields and limits are written down
// in one place for both.
void from_json(const nlohmann::json& j, AxeTuning& out) { ReadOrThrow(j, out, &ReadAxeTuning); }
void from_json(const nlohmann::json& j, BallAndChainTuning& out) { ReadOrThrow(j, out, &ReadBallAndChainTuning); }
void from_json(const nlohmann::json& j, DaggersTuning& out) { ReadOrThrow(j, out, &ReadDaggersTuning); }
void from_json(const nlohmann::json& j, DashSliceTuning& out) { ReadOrThrow(j, out, &ReadDashSliceTuning); }

void RegisterCloseWeaponTemplates() {
    // Only the builder is handed over here, so registering needs no tuning; content put in
    // Resources later still reaches weapons built after it.
    Resources::RegisterTemplate("Weapons/Axe", BuildAxe);
    Resources::RegisterTemplate("Weapons/BallAndChain", BuildBallAndChain);
    Resources::RegisterTemplate("Weapons/Daggers", BuildDaggers);
    Resources::RegisterTemplate("Weapons/DashSlice", BuildDashSlice);
    Resources::RegisterTemplate("Props/SliceableCrate", BuildSliceableCrate);
}

namespace {

template <typename T>
std::shared_ptr<T> ReadFile(ContentProblems& problems, void (*read)(const ContentNode&, T&)) {
    // Trouble goes into problems, and the tuning comes back even if some fields could not be read.
    // The caller must look at problems before using it.
    const ContentFile file(Resources::ContentPath(std::string(T::kAsset) + ".json"), problems);
    auto out = std::make_shared<T>();
    read(file.root(), *out);
    return out;
}

}  // namespace

void CheckCloseWeaponContent(ContentProblems& problems) {
    // Compared with the count at the end, so problems already listed by earlier checks do not
    // count against these files.
    const size_t before = problems.size();
    auto axe = ReadFile<AxeTuning>(problems, &ReadAxeTuning);
    auto ball = ReadFile<BallAndChainTuning>(problems, &ReadBallAndChainTuning);
    auto daggers = ReadFile<DaggersTuning>(problems, &ReadDaggersTuning);
    auto dash = ReadFile<DashSliceTuning>(problems, &ReadDashSliceTuning);
    // The dagger hands' stab is content too.
    PreloadAnimationController(std::string("anim/") + kDaggerHand, problems);
    // All four files and the animation are read before this test, so one run gathers the problems
    // of all of them. It is all or nothing: with 2 problems before and 3 now, none of the four
    // tunings is stored, even if only one file is at fault.
    if (problems.size() != before) return;
    Resources::Put<AxeTuning>(AxeTuning::kAsset, axe);
    Resources::Put<BallAndChainTuning>(BallAndChainTuning::kAsset, ball);
    Resources::Put<DaggersTuning>(DaggersTuning::kAsset, daggers);
    Resources::Put<DashSliceTuning>(DashSliceTuning::kAsset, dash);
}

}  // namespace tl
