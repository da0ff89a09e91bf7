#pragma once
// A spawn patch on one pip of an island: before the island's enemies come up it shows which
// kind of fight (or the campfire) stands there, and when they come it fades its marker out and
// plays its appear effect.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

class GameObject;
class MeshRenderer;
class ParticleSystem;

class EnemySpawner : public Component {
public:
    static constexpr float kFadeSeconds = 0.266f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeMagnitude = 0.3f;

    Ref<ParticleSystem> spawnEffect;  // optional
    Ref<GameObject> regularEnemy, eliteEnemy, bossEnemy, reward;
    Ref<MeshRenderer> ownRenderer;    // the patch itself, hidden while a marker shows

    // `diceType` is a DiceSideType: regular marker for easy, normal and hard fights, the elite,
    // reward (campfire) or boss marker, none for the start island or an unknown value.
    void Init(int diceType);
    // Fades every marker to a clear white, then shows the patch again, hides the markers,
    // plays the effect and shakes the camera.
    void PlaySpawnEnemyEffect();
    bool effectPlayed() const { return effectPlayed_; }

private:
    void HideMarkers();
    DelayedRoutine fade_;
    bool effectPlayed_ = false;
};

}  // namespace tl
