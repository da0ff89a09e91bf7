/*
 * Hands out named effect instances from a list of waiting, deactivated objects. A play call takes
 * an instance out of the list, places it, activates it and starts it; AddToPool puts it back,
 * moves it under the pool parent and deactivates it. The static calls that need the manager get it
 * through EnsureInstance, which creates one when none is registered. Instances are found by the
 * name of their game object, so renaming one makes it unreachable under its effect name.
 */
#include "game/feedback/EffectManager.h"

#include <algorithm>
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace tl {

// The result is read back from Instance(), since a manager registers itself in Awake. If the
// template cannot be instantiated, a bare manager is made instead; its effect list is empty, so
// name lookups on it end in a logged error.
EffectManager* EffectManager::EnsureInstance() {
    if (EffectManager* m = Instance()) return m;
    GameObject* copy = Resources::Instantiate(kTemplateName);
    if (!copy) {
        Log::Error(std::string("Could not find template ") + kTemplateName);
        copy = GameObject::Create(kTemplateName);
        copy->AddComponent<EffectManager>();
    }
    return Instance();
}

void EffectManager::Awake() { RegisterSelf(this); }

void EffectManager::Start() {
    // A play call may have built the pool before Start ran. Building it again would destroy the
    // instances still waiting in it.
    if (!poolBuilt_) InitPool();
}

void EffectManager::InitPool() {
    poolBuilt_ = true;
    if (!poolParent) poolParent = GameObject::Create(kPoolParentName, gameObject()->scene());
    // Only waiting instances are destroyed; those handed out are not in the list and live on.
    for (const Ref<PooledEffect>& fx : fxPool)
        if (fx) GameObject::Destroy(fx->gameObject());
    fxPool.clear();
    for (const Effect& def : effects) {
        if (!def.isPoolObject) continue;
        for (int i = 0; i < def.poolCount; ++i) {
            GameObject* go = Resources::Instantiate(def.effectTemplate, &poolParent->node());
            // A template that cannot be instantiated is skipped, so the pool may hold fewer than
            // poolCount instances.
            if (!go) continue;
            auto* fx = go->AddComponent<PooledEffect>();
            fx->effectType = def;
            go->SetActive(false);
            fxPool.emplace_back(fx);
        }
    }
}

PooledEffect* EffectManager::GetEffectFromPool(const std::string& effectName) {
    // The pool is built when the manager first runs; a call before that builds it now.
    if (!poolBuilt_) InitPool();
    const bool defined = std::any_of(effects.begin(), effects.end(),
                                     [&](const Effect& e) { return e.effectName == effectName; });
    // An undefined name is logged but does not end the call; the search below still runs and
    // decides the result.
    if (!defined) Log::Error("Could not find effect by name : '" + effectName + "' ,in the pool or pool");
    // Empty references are dropped first, because the loop below dereferences each entry without a
    // test.
    std::erase_if(fxPool, [](const Ref<PooledEffect>& r) { return !r; });
    for (auto it = fxPool.begin(); it != fxPool.end(); ++it) {
        PooledEffect* fx = it->get();
        if (fx->gameObject()->name() == effectName) {
            // An instance leaves the list while in use, so two callers cannot get the same one.
            // The erase invalidates the iterator, which is why the pointer was taken beforehand.
            fxPool.erase(it);
            return fx;
        }
    }
    Log::Error("Effect pool is empty, add more of:" + effectName);
    return nullptr;
}

PooledEffect* EffectManager::Take(const std::string& effectName) {
    EffectManager* m = EnsureInstance();
    return m ? m->GetEffectFromPool(effectName) : nullptr;
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position) {
    PooledEffect* fx = Take(effectName);
    if (!fx) return;
    fx->node().SetPosition(position);
    fx->gameObject()->SetActive(true);
    fx->Play();
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Quat rotation) {
    PooledEffect* fx = Take(effectName);
    if (!fx) return;
    fx->node().SetPositionAndRotation(position, rotation);
    fx->gameObject()->SetActive(true);
    fx->PlayParticles();
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation) {
    PooledEffect* fx = Take(effectName);
    if (!fx) return;
    fx->node().SetPosition(position);
    fx->node().SetLocalEulerAngles(localRotation);
    fx->gameObject()->SetActive(true);
    fx->PlayParticles();
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation, SceneNode* parent) {
    PlayEffect(effectName, position, math::Euler(localRotation), parent);
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Quat localRotation, SceneNode* parent) {
    PooledEffect* fx = Take(effectName);
    if (!fx) return;
    fx->node().SetPosition(position);
    fx->node().SetLocalRotation(localRotation);
    fx->node().SetParent(parent, true);
    fx->gameObject()->SetActive(true);
    fx->PlayParticles();
}

// Searches the effect definitions rather than the pool, so it also works for effects with
// isPoolObject off or when all pooled instances are in use.
GameObject* EffectManager::SpawnEffect(const std::string& effectName) {
    EffectManager* m = EnsureInstance();
    if (m)
        for (const Effect& e : m->effects)
            if (e.effectName == effectName) return Resources::Instantiate(e.effectTemplate);
    Log::Error("No effect named:" + effectName +
               " Check the effect's name and that the EffectManager template references it");
    return nullptr;
}

void EffectManager::AddToPool(PooledEffect* objectToAdd) {
    EffectManager* m = EnsureInstance();
    if (!m || !objectToAdd) return;
    // Handing an instance back twice must not add it twice, or two later play calls would share
    // it.
    if (std::find(m->fxPool.begin(), m->fxPool.end(), objectToAdd) == m->fxPool.end()) m->fxPool.emplace_back(objectToAdd);
    // The parent may not exist yet if an instance is returned before InitPool has run.
    if (!m->poolParent) m->poolParent = GameObject::Create(kPoolParentName, m->gameObject()->scene());
    objectToAdd->node().SetParent(&m->poolParent->node(), true);
    objectToAdd->gameObject()->SetActive(false);
}

void EffectManager::ToggleEmission(ParticleSystem* ps) {
    if (ps) ps->SetEmissionEnabled(!ps->emissionEnabled);
}

void EffectManager::ToggleEmission(ParticleSystem* ps, bool enabled) {
    if (ps) ps->SetEmissionEnabled(enabled);
}

void EffectManager::ToggleEmission(ParticleSystem* ps, bool enabled, bool applyToChildren) {
    if (!ps) return;
    ps->SetEmissionEnabled(enabled);
    if (!applyToChildren) return;
    for (ParticleSystem* child : ps->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        child->SetEmissionEnabled(enabled);
}

}  // namespace tl
