#include "game/popups/TilePopups.h"

#include "engine/scene/GameObject.h"
#include "game/popups/PerkSelectPopup.h"
#include "game/popups/PerkShopScreens.h"
#include "game/screens/CanvasController.h"

namespace tl {

void BuildTilePopups(SceneNode& canvasRoot, CanvasController& controller) {
    controller.popups.push_back(BuildPerkSelectPopup(canvasRoot)->gameObject());
    controller.popups.push_back(BuildArmoryPopup(canvasRoot)->gameObject());
}

}  // namespace tl
