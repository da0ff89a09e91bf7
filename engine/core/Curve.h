#pragma once
// A keyed Hermite curve: the designers' easing and arc profiles.
// Evaluation is unclamped in time; before the first key and after the last it holds the end value.
#include <vector>

namespace tl {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;  // 0 for an empty curve
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(const Keyframe& k);  // keeps keys sorted by time
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace tl
