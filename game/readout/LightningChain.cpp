/*
 * Keeps a line running through a list of targets that may vanish at any time: Setup stores them
 * and starts the clock, and Update then prunes the list and redraws.
 */
#include "game/readout/LightningChain.h"

#include <algorithm>
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl {

void LightningChain::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
}

void LightningChain::Init(std::function<void()> callback) { onReturnObject = std::move(callback); }

void LightningChain::Setup(const std::vector<GameObject*>& nodes) {
    enemyPosittions.assign(nodes.begin(), nodes.end());
    startTime = Time::time();
    // Drawn at once at the targets' own height; the next Update lifts it by kHeightAbove.
    DrawThrough(0);
}

void LightningChain::DrawThrough(float raise) {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    std::vector<Vec3> points;
    // Setup does not prune the list, so empty references are skipped here too.
    for (const Ref<GameObject>& r : enemyPosittions)
        if (const GameObject* go = r.get()) points.push_back(go->node().position() + math::Up() * raise);
    line->useWorldSpace = true;
    line->SetPositions(std::move(points));
}

void LightningChain::Update() {
    if (Time::time() - startTime > lifeTime && onReturnObject) onReturnObject();
    enemyPosittions.erase(std::remove_if(enemyPosittions.begin(), enemyPosittions.end(), [](const Ref<GameObject>& r) { return !r; }),
                          enemyPosittions.end());
    DrawThrough(kHeightAbove);
}

}  // namespace tl
