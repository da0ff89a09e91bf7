#include "game/hero/BoomerangContent.h"

#include <cmath>
#include <memory>
#include <vector>
#include "engine/core/ContentReader.h"
#include "engine/core/EngineContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/Boomerang.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/TuningOrDefaults.h"

namespace tl {

namespace {

// The flat outline of the boomerang in XZ: a bent blade along a quadratic curve through its
// elbow, thickest at the elbow and rounded thin at the tips, centred on its spin axis.
std::vector<Vec2> BladeOutline() {
    constexpr int kSamples = 14;
    const Vec2 tipA{-0.55f, -0.2f}, elbow{0, 0.55f}, tipB{0.55f, -0.2f};
    std::vector<Vec2> left, right;
    for (int i = 0; i <= kSamples; ++i) {
        const float u = static_cast<float>(i) / kSamples;
        const Vec2 p = (1 - u) * (1 - u) * tipA + 2 * u * (1 - u) * elbow + u * u * tipB;
        const Vec2 tangent = glm::normalize(2 * (1 - u) * (elbow - tipA) + 2 * u * (tipB - elbow));
        const Vec2 normal{-tangent.y, tangent.x};
        const float half = 0.05f + 0.06f * std::sin(u * glm::pi<float>());
        const Vec2 centred = p - Vec2(0, 0.1f);
        left.push_back(centred + normal * half);
        right.push_back(centred - normal * half);
    }
    std::vector<Vec2> outline(left.begin(), left.end());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return outline;
}

std::shared_ptr<Material> Lit(const Color& color, const char* name) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    material->SetFloat("_Glossiness", 0.3f);
    material->SetColor("_RimColor", {1.f, 0.95f, 0.8f, 0.5f});
    return material;
}

// Built once per engine and shared by every boomerang thrown.
struct BladeLook {
    std::shared_ptr<Mesh> blade, outline;
    std::shared_ptr<Material> wood, ink;
};

const BladeLook& Blade() {
    BladeLook& look = EngineContext::Current().Get<BladeLook>();
    if (look.blade) return look;
    look.blade = meshes::Extrusion(BladeOutline(), 0.07f, {0.86f, 0.56f, 0.24f, 1});
    // Painted tips: a red band near each end of the blade.
    for (const float side : {-1.f, 1.f})
        look.blade->Append(*meshes::Box({0.08f, 0.075f, 0.16f}, {0.85f, 0.2f, 0.15f, 1}),
                           math::TRS({side * 0.42f, 0, -0.17f}, math::Euler(0, side * 55, 0), Vec3(1)));
    look.outline = meshes::OutlineShell(*look.blade, 0.03f, Color::White());
    look.wood = Lit(Color::White(), "Boomerang");
    look.ink = std::make_shared<Material>("Unlit", "BoomerangOutline");
    look.ink->SetColor({0.16f, 0.12f, 0.1f, 1});
    return look;
}

GameObject* BuildProjectile(Scene& scene) {
    const auto tuning = TuningOrDefaults<BoomerangTuning>(BoomerangTuning::kAsset);
    GameObject* go = GameObject::Create("BoomerangProjectile", &scene);
    go->SetLayer(combat_layers::kProjectile);
    // Twice a weapon's usual size: it is the one thing in the air that turns, so it must read at
    // phone size while it sweeps past the enemies.
    GameObject* model = GameObject::CreateChild(go->node(), "Model");
    model->node().SetLocalScale(Vec3(1.5f));
    model->node().SetLocalRotation(math::Euler(8, 0, 0));  // a slight tilt catches the light as it spins
    const BladeLook& look = Blade();
    model->AddComponent<MeshRenderer>(look.blade, look.wood);
    GameObject* ink = GameObject::CreateChild(model->node(), "Outline");
    ink->AddComponent<MeshRenderer>(look.outline, look.ink)->castShadows = false;

    auto* boomerang = go->AddComponent<ProjectileBoomerang>();
    boomerang->flyDuration = tuning->flyDuration;
    boomerang->width = tuning->width;
    boomerang->range = tuning->range;
    boomerang->linearCurve = tuning->linearCurve;
    return go;
}

}  // namespace

void ReadBoomerangTuning(const ContentNode& node, BoomerangTuning& out) {
    node.Read("baseDamage", out.baseDamage, Limits{0.f, 100000.f});
    node.Read("attackTimeBetween", out.attackTimeBetween, Limits{0.05f, 60.f});  // s
    const ContentNode projectile = node.Object("projectile");
    projectile.Read("flyDuration", out.flyDuration, Limits{0.05f, 30.f});  // s out and back
    projectile.ReadCurve("linearCurve", out.linearCurve, Limits{0.f, 1.f}, Limits{-10.f, 10.f});  // clamped to 0..1 in flight
    projectile.Optional("width", out.width, Limits{0.f, 20.f});
    projectile.Optional("range", out.range, Limits{0.01f, 20.f});
}
void from_json(const nlohmann::json& j, BoomerangTuning& out) { ReadOrThrow(j, out, &ReadBoomerangTuning); }

void RegisterBoomerangTemplates() {
    Resources::RegisterTemplate("Weapons/Boomerang", [](Scene& scene) {
        const auto tuning = TuningOrDefaults<BoomerangTuning>(BoomerangTuning::kAsset);
        GameObject* go = GameObject::Create("Boomerang", &scene);
        auto* weapon = go->AddComponent<WeaponBoomerang>();
        weapon->baseDamage = tuning->baseDamage;
        weapon->attackTimeBetween = tuning->attackTimeBetween;
        return go;
    });
    Resources::RegisterTemplate("Weapons/BoomerangProjectile", BuildProjectile);
}

void CheckBoomerangContent(ContentProblems& problems) {
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath(std::string(BoomerangTuning::kAsset) + ".json"), problems);
    auto tuning = std::make_shared<BoomerangTuning>();
    ReadBoomerangTuning(file.root(), *tuning);
    if (problems.size() == before) Resources::Put<BoomerangTuning>(BoomerangTuning::kAsset, tuning);
}

}  // namespace tl
