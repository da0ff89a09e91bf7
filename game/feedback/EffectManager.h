#pragma once
// A named pool of visual effects (particle trees). Instances are made at start, handed out by
// PlayEffect and handed back by AddToPool (or by their lifetime running out). Static facade over
// one scene object copied from the template "EffectManager" on first use.
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/PooledEffect.h"
#include "game/framework/Singleton.h"

namespace tl {

class ParticleSystem;
class SceneNode;

class EffectManager : public Component, public SelfRegistered<EffectManager> {
public:
    static constexpr const char* kTemplateName = "EffectManager";
    static constexpr const char* kPoolParentName = "EffectsPool";

    // Places, activates and plays a pooled instance; it returns to the pool after its lifetime.
    static void PlayEffect(const std::string& effectName, Vec3 position);
    // The rotation variants have no lifetime countdown: the caller hands the instance back.
    static void PlayEffect(const std::string& effectName, Vec3 position, Quat rotation);
    static void PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation);
    static void PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation, SceneNode* parent);
    static void PlayEffect(const std::string& effectName, Vec3 position, Quat localRotation, SceneNode* parent);
    // A new copy of the named effect's template outside the pool, or null.
    static GameObject* SpawnEffect(const std::string& effectName);
    static void AddToPool(PooledEffect* objectToAdd);
    static void ToggleEmission(ParticleSystem* ps);
    static void ToggleEmission(ParticleSystem* ps, bool enabled);
    static void ToggleEmission(ParticleSystem* ps, bool enabled, bool applyToChildren);

    // Builds the pool afresh from `effects`.
    void InitPool();
    PooledEffect* GetEffectFromPool(const std::string& effectName);

    std::vector<Effect> effects;
    std::vector<Ref<PooledEffect>> fxPool;
    Ref<GameObject> poolParent;

protected:
    void Awake() override;
    void Start() override;

private:
    static EffectManager* EnsureInstance();
    static PooledEffect* Take(const std::string& effectName);

    bool poolBuilt_ = false;
};

}  // namespace tl
