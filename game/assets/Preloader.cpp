/*
 * Leaves the first scene for the game scene, straight from Awake or later from the SDK's event.
 */
#include "game/assets/Preloader.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"

namespace tl {

void Preloader::Awake() {
    if (AdsSdk::IsInitialized()) {
        LoadGame();
        return;
    }
    subscription_ = AdsSdk::OnInitialized().Subscribe(LifetimeToken(), [this] { LoadGame(); });
}

void Preloader::OnDisable() {
    AdsSdk::OnInitialized().Unsubscribe(subscription_);
    subscription_ = 0;
}

// The subscription is dropped before the scene change, so a repeated event can't load the scene
// again.
void Preloader::LoadGame() {
    AdsSdk::OnInitialized().Unsubscribe(subscription_);
    subscription_ = 0;
    SceneManager::LoadScene(kGameSceneIndex);
}

}  // namespace tl
