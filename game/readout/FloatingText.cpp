/*
 * Moves a label between two points while fading it out. SetText starts Play, which fixes the start
 * time and the path; Update works from those until the life is over and then runs the return
 * callback. The node has to be in position before Play, because the path begins where it stands.
 */
#include "game/readout/FloatingText.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"

namespace tl {

void FloatingText::Awake() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!text) text = gameObject()->GetComponentInChildren<TextLabel>(true);
}

void FloatingText::OnInitPoolObj() {
    PooledObject::OnInitPoolObj();
    // A newly lent text waits for Play instead of continuing its last flight.
    playing_ = false;
}

void FloatingText::Init(std::function<void()> callback) { OnReturnAction = std::move(callback); }

void FloatingText::SetText(const std::string& value) {
    if (TextLabel* label = text.get()) label->text = value;
    Play();
}

void FloatingText::SetColor(const Color& color) {
    c = color;
    if (TextLabel* label = text.get()) label->color = color;
}

void FloatingText::SetAnimSpeed(float seconds) { animSpeed = std::max(seconds, 0.01f); }

void FloatingText::Play() {
    startTime = Time::time();
    playing_ = true;
    if (AnimationController* a = anim.get()) a->Play(kAnimState, 0);
    Camera* cam = Camera::Main();
    if (Canvas* cv = canvas.get()) cv->worldCamera = cam;
    // The facing is taken once; later camera turns are not followed.
    if (cam) node().SetRotation(cam->node().rotation());
    c.a = 1;
    if (TextLabel* label = text.get()) label->color = c;
    startPos = node().position();
    endPos = decent ? startPos + Vec3(0, -1, 0) + math::Right() * Random::Range(-2.f, 2.f)
                    : startPos + math::Up() * floatUpAmount;
}

void FloatingText::Update() {
    if (!playing_) return;
    const float t = (Time::time() - startTime) / std::max(animSpeed, 0.01f);
    if (t < 1) {
        Vec3 p = glm::mix(startPos, endPos, t);
        if (decent) p += math::Up() * (1.5f * animCurve.Evaluate(t));
        node().SetPosition(p);
        if (TextLabel* label = text.get()) label->color = {c.r, c.g, c.b, 1 - t};
        return;
    }
    playing_ = false;
    // The callback is taken out before it runs, since it may return this text to the pool.
    // Clearing it afterwards could wipe one set by a new Init.
    if (auto done = std::move(OnReturnAction)) {
        OnReturnAction = nullptr;
        done();
    }
}

}  // namespace tl
