#pragma once
// Framework hooks for levels that the board game leaves empty: the current level, its manager,
// and the controller that holds it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/Singleton.h"

namespace tl {

class Level : public Component {
public:
    // The registered level, found in the loaded scenes on first use.
    static Level* current();
    static void SetCurrent(Level* level) { current_ = level; }

private:
    static inline Ref<Level> current_;
};

class LevelManager : public SingletonScene<LevelManager> {};

class GameController : public Component {
public:
    Ref<Level> currentLevel;
    void LoadLevel(Level* aLevel);
    void PlayerRevived() {}
};

}  // namespace tl
