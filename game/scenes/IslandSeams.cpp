#include "game/scenes/IslandSeams.h"

#include "engine/scene/Find.h"
#include "game/islands/EndZone.h"
#include "game/islands/IslandsManager.h"
#include "game/panels/IngameUI.h"
#include "game/panels/MainUI.h"

namespace tl {

void InstallIslandSeams() {
    MainUI::startIslandLevel = [] {
        if (IslandsManager* islands = IslandsManager::Instance()) {
            islands->ActivateEndZone();
            islands->PrepareNextIsland();
        }
    };
    // The hero does not leave an island while the in-game panel still fills its level-up.
    EndZone::levelUpInProgress = [] {
        const IngameUI* ingame = FindObjectOfType<IngameUI>();
        return ingame && ingame->isLevellingUp();
    };
}

}  // namespace tl
