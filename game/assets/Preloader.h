#pragma once
// The first scene's one component: once the advertising and analytics SDK reports that it is
// initialised (at once when it already is), it loads the game scene, build index 1.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tl {

class Preloader : public Component {
public:
    static constexpr int kGameSceneIndex = 1;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LoadGame();
    SubscriptionId subscription_ = 0;
};

}  // namespace tl
