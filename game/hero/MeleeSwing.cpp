#include "game/hero/MeleeSwing.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"

namespace tl {

namespace {
float SmoothStep(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}
}  // namespace

void MeleeSwing::Awake() {
    rest_ = node().localRotation();
    restPosition_ = node().localPosition();
}

void MeleeSwing::Play() { t_ = 0; }

float MeleeSwing::Phase(float t) const {
    const float windTime = params.duration * 0.35f;
    if (t < windTime) return -params.windUp * SmoothStep(t / windTime);  // draw back
    if (t < params.duration) {
        // A fast strike from the wound-up pose through the whole arc.
        const float x = (t - windTime) / std::max(params.duration - windTime, 1e-4f);
        return -params.windUp + (1 + params.windUp) * (1 - (1 - x) * (1 - x));
    }
    return 1 - SmoothStep((t - params.duration) / params.recover);  // back to rest
}

Quat MeleeSwing::RotationAt(float t) const {
    const float phase = Phase(t);
    switch (params.style) {
        // Drawn back to one side, then across the front to the other.
        case SwingParams::Style::Sweep: return math::AngleAxis(-params.arc * phase, math::Up()) * rest_;
        // Raised behind the shoulder, then down in front.
        case SwingParams::Style::Smash: return math::AngleAxis(params.arc * phase, Vec3{1, 0, 0}) * rest_;
        case SwingParams::Style::Thrust: break;
    }
    return rest_;
}

Vec3 MeleeSwing::OffsetAt(float t) const {
    if (params.style != SwingParams::Style::Thrust) return restPosition_;
    return restPosition_ + math::Forward() * (params.arc / 100.f * std::max(Phase(t), -0.5f));
}

void MeleeSwing::Update() {
    if (t_ < 0) return;
    t_ += Time::deltaTime();
    const bool done = t_ >= params.duration + params.recover;
    const float t = done ? params.duration + params.recover : t_;
    node().SetLocalRotation(done ? rest_ : RotationAt(t));
    node().SetLocalPosition(done ? restPosition_ : OffsetAt(t));
    if (done) t_ = -1;
}

}  // namespace tl
