/*
 * Lends pooled pickups and lightning chains through static calls on one holder object, and spawns
 * short-lived coin effects. The settings decide which templates are used: CheckPoolContent reads
 * and stores them, the holder's template loads them into the new holder, and Awake then builds the
 * pools from them. The pools belong to the holder and end with it. Without a holder the lending
 * calls give null and the other calls that need one do nothing.
 */
#include "game/pools/ObjectPool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ContentReader.h"
#include "engine/core/EngineContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace tl {

// Shared by from_json and CheckPoolContent, so loading and checking apply the same limits.
void ReadPoolSettings(const ContentNode& node, PoolSettings& out) {
    node.Read("addCoinFx", out.addCoinFx);
    node.Read("coinFxLifetime", out.coinFxLifetime, Limits{0.01f, 10.f});
    node.Read("pickupTemplate", out.pickupTemplate);
    node.Read("pickupStartCount", out.pickupStartCount, Limits{0, 1000});
    node.Read("lightningChainTemplate", out.lightningChainTemplate);
    node.Read("lightningChainStartCount", out.lightningChainStartCount, Limits{0, 1000});
    node.Read("stunEffect", out.stunEffect);
    node.Read("enemyJumpPrediction", out.enemyJumpPrediction);
}

void from_json(const nlohmann::json& j, PoolSettings& out) { ReadOrThrow(j, out, &ReadPoolSettings); }

namespace {

std::unique_ptr<Generics::ObjectPool<PooledObject>> MakePool(const std::string& path, int count, GameObject* pivot) {
    // An empty template name means no pool; the null pointer is handled by Lend and
    // ResetToStartCounts.
    if (path.empty()) return nullptr;
    // The final false leaves lent copies under the pivot instead of making them roots.
    return std::make_unique<Generics::ObjectPool<PooledObject>>(
        Generics::ObjectPool<PooledObject>::Params{path, count, pivot, false});
}

// The result can be null even with a pool, when it has no unused copy and cannot make one, so
// callers must check it.
PooledObject* Lend(Generics::ObjectPool<PooledObject>* pool, const char* what) {
    if (!pool) {
        Log::Warning(std::string("No pool for ") + what);
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace

void ObjectPool::Awake() {
    // The base call comes first because it settles whether this holder stays; one marked for
    // destruction must not build pools and their start copies.
    SingletonLoad<ObjectPool>::Awake();
    if (gameObject()->IsDestroyRequested()) return;  // a duplicate
    pickups_ = MakePool(settings_.pickupTemplate, settings_.pickupStartCount, gameObject());
    lightningChains_ = MakePool(settings_.lightningChainTemplate, settings_.lightningChainStartCount, gameObject());
}

// Resetting a pointer runs the pool's destructor, which destroys its copies. A return action
// called after that finds the pool gone and destroys its object instead.
void ObjectPool::OnDestroy() {
    // Lent copies may stand anywhere: they end with their pool.
    pickups_.reset();
    lightningChains_.reset();
}

PooledObject* ObjectPool::GetPickup() {
    ObjectPool* holder = Instance();
    return holder ? Lend(holder->pickups_.get(), "pickups") : nullptr;
}

PooledObject* ObjectPool::GetLightningChain() {
    ObjectPool* holder = Instance();
    return holder ? Lend(holder->lightningChains_.get(), "lightning chains") : nullptr;
}

// Only unused copies are trimmed. With a start count of 10, 6 lent and 9 unused, the total of 15
// is 5 too many, so 4 unused copies remain.
void ObjectPool::ResetToStartCounts() {
    ObjectPool* holder = Instance();
    if (!holder) return;
    if (holder->pickups_) holder->pickups_->ResetToStartCount();
    if (holder->lightningChains_) holder->lightningChains_->ResetToStartCount();
}

// These effects are not pooled: each call makes a new copy and destroys it after coinFxLifetime.
void ObjectPool::SpawnCoinFx(const Vec3& position) {
    ObjectPool* holder = Instance();
    if (!holder || holder->settings_.addCoinFx.empty()) return;
    GameObject* fx = Resources::Instantiate(holder->settings_.addCoinFx, position, math::Identity());
    if (!fx) return;
    // Without a main camera the effect keeps the identity rotation it was made with.
    if (Camera* cam = Camera::Main()) fx->node().LookAt(cam->node().position());
    GameObject::Destroy(fx, holder->settings_.coinFxLifetime);
}

void ObjectPool::PlayParticlesAtPosition(ParticleSystem* system, const Vec3& position, bool emitChildSystems) {
    if (!system) return;
    // The system itself is moved, not copied, and it is moved before Play so that the new burst
    // starts at the right place.
    system->node().SetPosition(position);
    system->Play(emitChildSystems);
}

void RegisterPoolTemplates() {
    Resources::RegisterTemplate("Singletons/ObjectPool", [](Scene& scene) {
        GameObject* go = GameObject::Create("ObjectPool", &scene);
        // Kept inactive until the settings are in, because Awake builds the pools from settings_
        // as it runs.
        go->SetActive(false);
        auto* holder = go->AddComponent<ObjectPool>();
        // When nothing can be loaded, the holder keeps the default settings.
        if (auto settings = Resources::Load<PoolSettings>(ObjectPool::kSettingsAsset)) holder->settings_ = *settings;
        go->SetActive(true);
        return go;
    });
    // A gold coin that flips up from the struck enemy. One is made for every weapon hit, so its
    // mesh and material are built once (per engine) and shared by every copy.
    Resources::RegisterTemplate("FX/AddCoin", [](Scene& scene) {
        struct CoinLook {
            std::shared_ptr<Mesh> mesh;
            std::shared_ptr<Material> material;
        };
        CoinLook& look = EngineContext::Current().Get<CoinLook>();
        // The mesh also serves as the mark that the look is built: the first coin makes both
        // parts, later ones reuse them.
        if (!look.mesh) {
            look.mesh = meshes::Cylinder(0.25f, 0.06f, 16);
            look.material = std::make_shared<Material>("Lit", "Coin");
            look.material->SetColor({1.f, 0.8f, 0.2f, 1.f});
        }
        GameObject* go = GameObject::Create("AddCoin", &scene);
        GameObject* coin = GameObject::CreateChild(go->node(), "Coin");
        // The tilt sits on the child because SpawnCoinFx turns the root towards the camera, which
        // would overwrite a rotation set there.
        coin->node().SetLocalEulerAngles({90, 0, 0});
        coin->AddComponent<MeshRenderer>(look.mesh, look.material);
        return go;
    });
}

void CheckPoolContent(ContentProblems& problems, std::vector<TemplateRef>& templates) {
    const std::string file = Resources::ContentPath(std::string(ObjectPool::kSettingsAsset) + ".json");
    // The list may already hold problems from other checks, so only growth from this point counts
    // as a failure of this content.
    const size_t before = problems.size();
    const ContentFile content(file, problems);
    auto settings = std::make_shared<PoolSettings>();
    ReadPoolSettings(content.root(), *settings);
    // After a problem nothing is stored and no template names are passed on.
    if (problems.size() != before) return;
    // Pairs each name with its field, so that an entry in `templates` can be traced to its place
    // in the content. Empty names are left out.
    for (const auto& [field, name] : {std::pair{"addCoinFx", &settings->addCoinFx},
                                      std::pair{"pickupTemplate", &settings->pickupTemplate},
                                      std::pair{"lightningChainTemplate", &settings->lightningChainTemplate},
                                      std::pair{"stunEffect", &settings->stunEffect},
                                      std::pair{"enemyJumpPrediction", &settings->enemyJumpPrediction}})
        if (!name->empty()) templates.push_back({content.root().Where(field), *name});
    // Stored under the same key that the holder's template loads from.
    Resources::Put<PoolSettings>(ObjectPool::kSettingsAsset, settings);
}

}  // namespace tl
