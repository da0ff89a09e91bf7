/*
 * Starts an effect's particles and, for a positive lifetime, one countdown routine that passes the
 * instance to EffectManager::AddToPool.
 */
#include "game/feedback/PooledEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/EffectManager.h"

namespace tl {

void PooledEffect::Play() {
    // A replay drops the earlier countdown first, or that one would return the effect in the
    // middle of the new play.
    StopRoutine(countdown_);
    if (effectType.lifeTime > 0) {
        countdown_ = StartRoutine([this, waited = false]() mutable {
            if (!waited) {
                waited = true;
                return Wait::ForSeconds(effectType.lifeTime);
            }
            ReturnToPool();
            return Wait::Done();
        });
    }
    PlayParticles();
}

void PooledEffect::PlayParticles() {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(false)) ps->Play(false);
}

void PooledEffect::ReturnToPool() { EffectManager::AddToPool(this); }

}  // namespace tl
