/*
 * Finds the current level on first use and hangs a loaded level under its controller's node.
 */
#include "game/board/LevelComponents.h"

#include "engine/scene/Find.h"

namespace tl {

Level* Level::current() {
    if (!current_) current_ = FindObjectOfType<Level>(true);
    return current_.get();
}

void GameController::LoadLevel(Level* aLevel) {
    currentLevel = aLevel;
    if (aLevel) aLevel->node().SetParent(&node());
}

}  // namespace tl
