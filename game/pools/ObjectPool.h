#pragma once
// The game's pool holder: one process-wide object (copied from "Singletons/ObjectPool") that
// owns the pools of short-lived combat objects and carries the shared effect templates. What it
// holds is read from content/pools/ObjectPool.json; an empty template name means that piece
// is not in the game yet, and asking for it logs once and hands out nothing.
#include <memory>
#include <string>
#include "engine/core/Math.h"
#include "game/framework/Singleton.h"
#include "game/pools/GenericObjectPool.h"

namespace tl {

class ContentNode;
class ContentProblems;
class ParticleSystem;

struct PoolSettings {
    std::string addCoinFx;               // shown on every weapon hit
    float coinFxLifetime = 1;            // seconds before the coin effect goes
    std::string pickupTemplate;          // PooledObject root; "" until pickups exist
    int pickupStartCount = 5;
    std::string lightningChainTemplate;  // PooledObject root; "" until chains exist
    int lightningChainStartCount = 5;
    std::string stunEffect;              // particle template shown over stunned enemies
    std::string enemyJumpPrediction;     // ground marker of a jumping enemy
};
void ReadPoolSettings(const ContentNode& node, PoolSettings& out);
void from_json(const nlohmann::json& j, PoolSettings& out);

class ObjectPool : public SingletonLoad<ObjectPool> {
public:
    static constexpr const char* kSettingsAsset = "pools/ObjectPool";

    void Init() override {}

    // A pickup lent from the pickup pool; its ReturnToPool hands it back. Null without one.
    static PooledObject* GetPickup();
    static PooledObject* GetLightningChain();
    // Trims both pools back to their start counts.
    static void ResetToStartCounts();
    // The coin effect of a weapon hit: at `position`, turned to the main camera, gone after
    // its lifetime.
    static void SpawnCoinFx(const Vec3& position);
    static void PlayParticlesAtPosition(ParticleSystem* system, const Vec3& position, bool emitChildSystems);

    const PoolSettings& settings() const { return settings_; }
    Generics::ObjectPool<PooledObject>* pickups() const { return pickups_.get(); }
    Generics::ObjectPool<PooledObject>* lightningChains() const { return lightningChains_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void RegisterPoolTemplates();
    PoolSettings settings_;
    std::unique_ptr<Generics::ObjectPool<PooledObject>> pickups_;
    std::unique_ptr<Generics::ObjectPool<PooledObject>> lightningChains_;
};

// Registers "Singletons/ObjectPool" (settings from content/pools/ObjectPool.json) and the
// coin effect "FX/AddCoin".
void RegisterPoolTemplates();
// Reads and checks content/pools/ObjectPool.json; the template names are checked once every
// template is registered (the names are added to `templates`).
void CheckPoolContent(ContentProblems& problems, std::vector<TemplateRef>& templates);

}  // namespace tl
