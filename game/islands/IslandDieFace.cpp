/*
 * Shows one kind of island at a time on a die side. Both ways in hide every pip and icon before
 * switching on what fits, so nothing from an earlier island stays lit.
 */
#include "game/islands/IslandDieFace.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandContent.h"

namespace tl {

void IslandDieFace::HideAll() {
    for (const Ref<GameObject>& pip : dieIcons)
        if (pip) pip->SetActive(false);
    for (const Ref<GameObject>& icon : {eliteIcon, rewardIcon, bossIcon})
        if (icon) icon->SetActive(false);
}

void IslandDieFace::SetEyesToSpawn(const IslandTemplate& island) {
    HideAll();
    switch (island.type) {
    case DiceSideType::EasyCombat:
    case DiceSideType::NormalCombat:
    case DiceSideType::HardCombat:
        // Pips count from 1 and the array from 0, so a spawn on pip 5 lights dieIcons[4]. Numbers
        // outside 1..9 and unset icons are skipped.
        for (int pip : island.spawns)
            if (pip >= 1 && pip <= 9 && dieIcons[static_cast<size_t>(pip - 1)]) dieIcons[static_cast<size_t>(pip - 1)]->SetActive(true);
        break;
    case DiceSideType::EliteCombat:
        if (eliteIcon) eliteIcon->SetActive(true);
        break;
    case DiceSideType::Campfire:
        if (rewardIcon) rewardIcon->SetActive(true);
        break;
    case DiceSideType::BossCombat: SetBossLevel(); break;
    // The start tile has no icon, so its side stays blank.
    case DiceSideType::StartTile: break;
    }
}

void IslandDieFace::SetBossLevel() {
    Log::Error("Boss Level again");
    HideAll();
    if (bossIcon) bossIcon->SetActive(true);
}

}  // namespace tl
