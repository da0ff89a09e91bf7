#pragma once
// A pooled line through a chain of targets (a chain lightning between enemies), drawn half a
// unit above them; it follows them while they live, drops those that are gone and, after
// `lifeTime` seconds, asks to be returned every frame until it is.
#include <functional>
#include <vector>
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"

namespace tl {

class LineRenderer;

class LightningChain : public PooledObject {
public:
    static constexpr float kHeightAbove = 0.5f;

    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<GameObject>> enemyPosittions;
    float lifeTime = 3;  ///< s
    float startTime = 0;
    std::function<void()> onReturnObject;

    void Init(std::function<void()> callback);
    void Setup(const std::vector<GameObject*>& nodes);

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawThrough(float raise);
};

}  // namespace tl
