#pragma once
// Every tile event popup, built and registered with the canvas controller (inactive, in the
// controller's popups, named after their Popups value).
#include "engine/scene/SceneNode.h"

namespace tl {

class CanvasController;

void BuildTilePopups(SceneNode& canvasRoot, CanvasController& controller);

}  // namespace tl
