/*
 * Drives the marker on a spawn patch through two phases. Init swaps the bare patch for the marker
 * that matches the island's kind; PlaySpawnEnemyEffect fades the markers, then brings the patch
 * back, plays the effect and shakes the camera. effectPlayed turns true when that second phase has
 * finished, not when it starts.
 */
#include "game/islands/EnemySpawner.h"

#include <vector>
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/board/CameraMove.h"
#include "game/islands/DiceSide.h"

namespace tl {

void EnemySpawner::HideMarkers() {
    for (const Ref<GameObject>& m : {regularEnemy, eliteEnemy, bossEnemy, reward})
        if (m) m->SetActive(false);
}

void EnemySpawner::Init(int diceType) {
    if (ownRenderer) ownRenderer->SetEnabled(false);
    // Cleared first, so a second Init with another kind leaves a single marker showing.
    HideMarkers();
    Ref<GameObject> shown;
    switch (static_cast<DiceSideType>(diceType)) {
    case DiceSideType::EasyCombat:
    case DiceSideType::NormalCombat:
    case DiceSideType::HardCombat: shown = regularEnemy; break;
    case DiceSideType::EliteCombat: shown = eliteEnemy; break;
    case DiceSideType::Campfire: shown = reward; break;
    case DiceSideType::BossCombat: shown = bossEnemy; break;
    default: break;
    }
    if (shown) shown->SetActive(true);
}

void EnemySpawner::PlaySpawnEnemyEffect() {
    // Held as Refs and checked on use, since a marker may be gone before the fade ends.
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<GameObject>& m : {regularEnemy, eliteEnemy, bossEnemy, reward})
        if (m)
            for (MeshRenderer* r : m->GetComponentsInChildren<MeshRenderer>(true)) renderers.emplace_back(r);
    // The first material found sets the starting colour for the whole fade; white stands in when
    // there is none.
    Color start = Color::White();
    for (const Ref<MeshRenderer>& r : renderers)
        if (r && r->material()) {
            start = r->material()->color();
            break;
        }
    // Ends an earlier fade first, so two routines do not write the same colours.
    RoutineHelper::StopRoutine(fade_);
    fade_ = RoutineHelper::Lerp(
        kFadeSeconds,
        [renderers, start](float t) {
            const Color c = math::Lerp(start, Color{1, 1, 1, 0}, math::Clamp01(t));
            for (const Ref<MeshRenderer>& r : renderers)
                if (r && r->material()) r->material()->SetColor("_Color", c);
        },
        [this] {
            if (ownRenderer) ownRenderer->SetEnabled(true);
            HideMarkers();
            if (spawnEffect) spawnEffect->Play();
            if (CameraMove* cam = CameraMove::IfPresent())
                cam->StartCameraShake(kShakeSeconds, kShakeMagnitude);
            effectPlayed_ = true;
        },
        {.owner = this});
}

}  // namespace tl
