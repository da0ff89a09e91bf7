#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace tl {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float t0, float t1, float value) {
    return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void Curve::AddKey(const Keyframe& k) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), k, ByTime), k);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Written so that a NaN time falls on the first key.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (!(t < keys_.back().time)) return keys_.back().value;

    // keys_[i].time <= t < keys_[i + 1].time, so the span is positive.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    // An infinite tangent is a step: hold the left value through the span.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    const float s = (t - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

}  // namespace tl
