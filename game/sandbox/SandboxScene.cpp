/*
 * Registers a scene builder that sets up the camera, the light, the enemy controller and the
 * sandbox component, which then runs the fight by itself.
 */
#include "game/sandbox/SandboxScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyController.h"

namespace tl {

int RegisterFightSandboxScene(const FightSetup& setup, std::function<void(const FightResult&)> onEnded) {
    // The setup and the callback are captured by value, so the caller's own objects need not
    // outlive this call.
    return SceneManager::RegisterScene(kFightSandboxSceneName, [setup, onEnded](Scene& scene) {
        GameObject* camObj = GameObject::Create("Main Camera", &scene);
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<Camera>();
        cam->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
        GameObject* sun = GameObject::Create("Sun", &scene);
        sun->node().SetRotation(math::Euler(50, 150, 0));
        auto* light = sun->AddComponent<Light>();
        light->color = {1.f, 0.96f, 0.88f, 1};
        light->intensity = 1.05f;
        light->shadows = true;
        RenderSettings::ambientLight = {0.52f, 0.55f, 0.62f, 1};
        GameObject::Create("EnemyController", &scene)->AddComponent<EnemyController>();
        auto* sandbox = GameObject::Create("FightSandbox", &scene)->AddComponent<FightSandbox>();
        // Both fields must be filled before the sandbox's Start, which stages the fight from them.
        sandbox->setup = setup;
        sandbox->onEnded = onEnded;
    });
}

}  // namespace tl
