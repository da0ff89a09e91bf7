#include "game/scenes/IslandSeams.h"

#include "game/islands/IslandsManager.h"
#include "game/panels/MainUI.h"

namespace tl {

void InstallIslandSeams() {
    MainUI::startIslandLevel = [] {
        if (IslandsManager* islands = IslandsManager::Instance()) {
            islands->ActivateEndZone();
            islands->PrepareNextIsland(true);
        }
    };
}

}  // namespace tl
