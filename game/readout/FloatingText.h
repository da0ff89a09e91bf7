#pragma once
// A pooled text that rises (or, `decent`, falls in a little hop) and fades over `animSpeed`
// seconds, then calls its return callback once: pickup amounts, "+1" and the like. A world-space
// canvas turned like the main camera.
#include <functional>
#include <string>
#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"

namespace tl {

class AnimationController;
class Canvas;
class TextLabel;

class FloatingText : public PooledObject {
public:
    static constexpr const char* kAnimState = "FloatingText";

    Ref<TextLabel> text;
    Ref<AnimationController> anim;  ///< optional: plays kAnimState from its start
    Ref<Canvas> canvas;
    float startTime = 0;
    float animSpeed = 2.5f;     ///< seconds of life (> 0)
    float floatUpAmount = 3;    ///< units risen
    bool decent = false;        ///< falls instead of rising
    Curve animCurve;            ///< the falling text's hop over t = 0..1
    Vec3 startPos{0, 0, 0}, endPos{0, 0, 0};
    Color c = Color::White();
    std::function<void()> OnReturnAction;

    // The callback it calls when its life is over (the pool's return when lent from one).
    void Init(std::function<void()> callback);
    void SetText(const std::string& value);  // and plays
    void SetColor(const Color& color);
    void SetAnimSpeed(float seconds);
    void Play();

    void OnInitPoolObj() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
};

}  // namespace tl
