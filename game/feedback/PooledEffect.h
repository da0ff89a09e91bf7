#pragma once
// One pooled instance of a named effect. Playing it restarts its particle systems and, when its
// definition has a lifetime, hands it back to the pool that much game time later.
#include <string>
#include "engine/scene/Component.h"

namespace tl {

// A definition of the EffectManager's list.
struct Effect {
    std::string effectName;
    std::string effectTemplate;  ///< template path of the effect's object tree
    float lifeTime = 0;          ///< seconds; 0 or less: it never returns to the pool by itself
    bool isPoolObject = true;
    int poolCount = 0;           ///< instances made at start
};

class PooledEffect : public Component {
public:
    void Play();
    void ReturnToPool();
    // Restarts every particle system on this object and below it.
    void PlayParticles();

    Effect effectType;

private:
    RoutineHandle countdown_;
};

}  // namespace tl
