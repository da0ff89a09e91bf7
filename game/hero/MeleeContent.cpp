#include "game/hero/MeleeContent.h"

#include <memory>
#include "engine/core/ContentReader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/BoneClub.h"
#include "game/hero/Club.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/MagicSword.h"
#include "game/hero/MeleeSwing.h"
#include "game/hero/Sword.h"
#include "game/hero/TuningOrDefaults.h"

namespace tl {

namespace {

// Where the hands hold their weapons, in the weapon's space (+z towards the target): each
// weapon its own grip, so a hero holding several shows each one; a second hand holds the
// mirror image of the first.
constexpr Vec3 kClubGrip{0.5f, 0.6f, 0.15f};
constexpr Vec3 kBoneGrip{-0.55f, 0.65f, 0.05f};
constexpr Vec3 kSwordGrip{0.6f, 0.95f, -0.05f};
constexpr Vec3 kMagicGrip{-0.6f, 0.95f, -0.1f};
Vec3 Mirrored(const Vec3& grip) { return {-grip.x, grip.y, grip.z}; }
// Weapons a little larger than life, so a swing reads at phone size from the fight camera.
constexpr float kModelScale = 1.4f;

const Color kWood{0.55f, 0.36f, 0.2f, 1}, kWoodDark{0.4f, 0.25f, 0.14f, 1};
const Color kBone{0.95f, 0.92f, 0.82f, 1}, kSteel{0.8f, 0.84f, 0.9f, 1}, kGold{0.95f, 0.75f, 0.25f, 1};
const Color kLeather{0.35f, 0.22f, 0.15f, 1}, kMagic{0.45f, 0.75f, 1.f, 1}, kMagicCore{0.85f, 0.95f, 1.f, 1};

Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }
// The builders stand shapes along y; a weapon held out forward lies along z.
const Quat kForward = math::AngleAxis(90, Vec3{1, 0, 0});

// A knobbly club along +z from the hand.
std::shared_ptr<Mesh> ClubMesh() {
    using namespace meshes;
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Cylinder(0.06f, 0.45f, 8, kWoodDark), At({0, 0, 0.15f}, kForward));
    mesh->Append(*Cone(0.2f, 0.75f, 10, kWood), At({0, 0, 0.72f}, math::AngleAxis(-90, Vec3{1, 0, 0})));
    mesh->Append(*Sphere(0.2f, 10, 8, kWood), At({0, 0, 1.05f}));
    for (int k = 0; k < 4; ++k) {  // knots on the head
        const Quat around = math::AngleAxis(90.f * static_cast<float>(k) + 45, math::Forward());
        mesh->Append(*Sphere(0.07f, 6, 4, kWoodDark), At(math::Rotate(around, Vec3{0.17f, 0, 0.9f})));
    }
    mesh->MarkDirty();
    return mesh;
}

// A big bone held up from the hand: the shaft with two knuckles at its top and its foot.
std::shared_ptr<Mesh> BoneMesh() {
    using namespace meshes;
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Cylinder(0.08f, 1.1f, 10, kBone), At({0, 0.45f, 0}));
    for (float y : {-0.1f, 1.0f})
        for (float x : {-0.1f, 0.1f}) mesh->Append(*Sphere(0.14f, 10, 8, kBone), At({x, y, 0}));
    mesh->MarkDirty();
    return mesh;
}

// A blade along +z: grip, guard, blade and tip; `blade` colours the steel, `core` its edge.
std::shared_ptr<Mesh> SwordMesh(const Color& blade, const Color& core, float length) {
    using namespace meshes;
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Cylinder(0.05f, 0.3f, 8, kLeather), At({0, 0, 0.05f}, kForward));
    mesh->Append(*Sphere(0.07f, 8, 6, kGold), At({0, 0, -0.12f}));
    mesh->Append(*Box({0.42f, 0.07f, 0.08f}, kGold), At({0, 0, 0.22f}));
    mesh->Append(*Box({0.16f, 0.04f, length}, blade), At({0, 0, 0.26f + length * 0.5f}));
    mesh->Append(*Box({0.05f, 0.05f, length}, core), At({0, 0.01f, 0.26f + length * 0.5f}));
    mesh->Append(*Cone(0.08f, 0.22f, 4, blade), At({0, 0, 0.26f + length + 0.1f}, math::AngleAxis(-90, Vec3{1, 0, 0})));
    mesh->MarkDirty();
    return mesh;
}

// The magic wave: a crescent of light across `angle` degrees either side, 1.2 units out.
std::shared_ptr<Mesh> WaveMesh(float angle) {
    using namespace meshes;
    auto mesh = std::make_shared<Mesh>();
    constexpr int kPieces = 9;
    for (int i = 0; i < kPieces; ++i) {
        const float a = -angle + 2 * angle * static_cast<float>(i) / (kPieces - 1);
        const Quat yaw = math::AngleAxis(a, math::Up());
        const float thick = 0.12f * (1.2f - std::abs(a) / angle);  // thickest in the middle
        mesh->Append(*Box({0.42f, thick + 0.04f, 0.12f}, kMagic), At(math::Rotate(yaw, Vec3{0, 1, 1.2f}), yaw));
        mesh->Append(*Box({0.3f, thick, 0.14f}, kMagicCore), At(math::Rotate(yaw, Vec3{0, 1, 1.25f}), yaw));
    }
    mesh->MarkDirty();
    return mesh;
}

std::shared_ptr<Material> MaterialFor(const char* name) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(Color::White());  // the vertex colours carry the look
    return material;
}

// A hand: a pivot at the hand holding the model, which swings it with `swing`.
GameObject* AddHand(GameObject& weapon, const char* name, const Vec3& at, const Quat& rest, std::shared_ptr<Mesh> mesh,
                    const SwingParams& swing) {
    GameObject* pivot = GameObject::CreateChild(weapon.node(), name);
    pivot->node().SetLocalPosition(at);
    pivot->node().SetLocalRotation(rest);
    GameObject* model = GameObject::CreateChild(pivot->node(), "Model");
    model->node().SetLocalScale(Vec3(kModelScale));
    model->AddComponent<MeshRenderer>(std::move(mesh), MaterialFor(name));
    pivot->AddComponent<MeleeSwing>()->params = swing;
    return pivot;
}

template <typename W>
W* MakeWeapon(Scene& scene, const char* name, const char* asset) {
    const auto tuning = TuningOrDefaults<MeleeTuning>(asset);
    GameObject* go = GameObject::Create(name, &scene);
    auto* weapon = go->AddComponent<W>();
    weapon->baseDamage = tuning->baseDamage;
    weapon->attackTimeBetween = tuning->attackTimeBetween;
    weapon->range = tuning->range;
    weapon->swipeAngle = tuning->swipeAngle;
    weapon->dualWield = tuning->dualWield;
    return weapon;
}

// Sweeps across the front; the second hand's mirror image sweeps the other way.
SwingParams Sweep(float arc, float duration) {
    SwingParams p;
    p.style = SwingParams::Style::Sweep;
    p.arc = arc;
    p.duration = duration;
    return p;
}

void AddSwords(MeleeWeapon& w, const Vec3& grip, const Color& blade, const Color& core, float length, float arc) {
    const float side = grip.x > 0 ? 1.f : -1.f;
    const Quat rest = math::AngleAxis(35 * side, math::Up());  // held out to its side, ready to sweep
    // One mesh for both hands: the second hand's model is scaled by (-m, m, m), and the
    // renderer turns the front face round for a mirror image.
    const std::shared_ptr<Mesh> mesh = SwordMesh(blade, core, length);
    w.sword1 = AddHand(*w.gameObject(), "Sword1", grip, rest, mesh, Sweep(arc * side, 0.18f));
    w.sword2 = AddHand(*w.gameObject(), "Sword2", Mirrored(grip), glm::inverse(rest), mesh, Sweep(-arc * side, 0.18f));
}

}  // namespace

void ReadMeleeTuning(const ContentNode& node, MeleeTuning& out) {
    node.Read("baseDamage", out.baseDamage, Limits{0.f, 100000.f});
    node.Read("attackTimeBetween", out.attackTimeBetween, Limits{0.05f, 60.f});
    node.Read("range", out.range, Limits{0.1f, 12.f});
    node.Read("swipeAngle", out.swipeAngle, Limits{1.f, 180.f});
    node.Optional("dualWield", out.dualWield);
    if (node.Has("wave")) node.Object("wave").Read("moveSpeed", out.waveSpeed, Limits{0.1f, 100.f});
}
void from_json(const nlohmann::json& j, MeleeTuning& out) { ReadOrThrow(j, out, &ReadMeleeTuning); }

void RegisterMeleeTemplates() {
    Resources::RegisterTemplate("Weapons/Club", [](Scene& scene) {
        auto* club = MakeWeapon<WeaponClub>(scene, "Club", MeleeTuning::kClubAsset);
        const Quat rest = math::AngleAxis(40, math::Up()) * math::AngleAxis(-25, Vec3{1, 0, 0});
        club->sword1 = AddHand(*club->gameObject(), "Club1", kClubGrip, rest, ClubMesh(), Sweep(150, 0.24f));
        return club->gameObject();
    });
    Resources::RegisterTemplate("Weapons/BoneClub", [](Scene& scene) {
        auto* bone = MakeWeapon<WeaponBoneClub>(scene, "BoneClub", MeleeTuning::kBoneClubAsset);
        SwingParams smash;
        smash.style = SwingParams::Style::Smash;
        smash.arc = 100;
        smash.duration = 0.3f;
        smash.windUp = 0.7f;  // raised far back over the shoulder before the blow
        bone->sword1 = AddHand(*bone->gameObject(), "Bone1", kBoneGrip, math::AngleAxis(-15, Vec3{1, 0, 0}), BoneMesh(), smash);
        return bone->gameObject();
    });
    Resources::RegisterTemplate("Weapons/Sword", [](Scene& scene) {
        auto* sword = MakeWeapon<WeaponSword>(scene, "Sword", MeleeTuning::kSwordAsset);
        AddSwords(*sword, kSwordGrip, kSteel, Color::White(), 0.95f, 120);
        sword->sword2->SetActive(sword->dualWield);
        return sword->gameObject();
    });
    Resources::RegisterTemplate("Weapons/MagicSword", [](Scene& scene) {
        auto* magic = MakeWeapon<WeaponMagicSword>(scene, "MagicSword", MeleeTuning::kMagicSwordAsset);
        AddSwords(*magic, kMagicGrip, kMagic, kMagicCore, 1.05f, 130);
        magic->sword2->SetActive(magic->dualWield);
        return magic->gameObject();
    });
    Resources::RegisterTemplate("Weapons/MagicSwordWave", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<MeleeTuning>(MeleeTuning::kMagicSwordAsset);
        GameObject* go = GameObject::Create("MagicSwordWave", &scene);
        go->SetLayer(combat_layers::kProjectile);
        GameObject* graphic = GameObject::CreateChild(go->node(), "Graphic");
        // A see-through glow; its dissolve fades it out (ProjectileMagicSword).
        auto glow = std::make_shared<Material>("Unlit", "MagicSwordWave");
        glow->blend = BlendMode::AlphaBlend;
        graphic->AddComponent<MeshRenderer>(WaveMesh(tuning->swipeAngle * 0.8f), glow)->castShadows = false;
        auto* wave = go->AddComponent<ProjectileMagicSword>();
        wave->moveSpeed = tuning->waveSpeed;
        wave->projectileGraphic = graphic;
        return go;
    });
}

void CheckMeleeContent(ContentProblems& problems) {
    const size_t before = problems.size();
    const char* assets[] = {MeleeTuning::kClubAsset, MeleeTuning::kBoneClubAsset, MeleeTuning::kSwordAsset,
                            MeleeTuning::kMagicSwordAsset};
    std::shared_ptr<MeleeTuning> read[4];
    for (size_t i = 0; i < 4; ++i) {
        const ContentFile file(Resources::ContentPath(std::string(assets[i]) + ".json"), problems);
        read[i] = std::make_shared<MeleeTuning>();
        ReadMeleeTuning(file.root(), *read[i]);
    }
    if (problems.size() != before) return;
    for (size_t i = 0; i < 4; ++i) Resources::Put<MeleeTuning>(assets[i], read[i]);
}

}  // namespace tl
