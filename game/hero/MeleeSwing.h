#pragma once
// The procedural motion of a hand model: a swing that turns the hand's pivot through an arc
// and brings it back to rest. A sweep turns about the up axis (across the front), a smash
// about the side axis (from over the shoulder down to the ground), a thrust pushes it forward.
// It plays in game time, so hit stop and slow motion slow it too.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

struct SwingParams {
    enum class Style { Sweep, Smash, Thrust };
    Style style = Style::Sweep;
    float duration = 0.22f;  // s from the wind-up to the end of the arc (0.02..2)
    float recover = 0.25f;   // s back to rest (0.02..2)
    float arc = 140;         // degrees from rest to the end of the arc (0..360); a thrust: its reach in units x 100
    float windUp = 0.3f;     // share of the arc drawn back behind the rest pose first (0..1)
};

class MeleeSwing : public Component {
public:
    SwingParams params;

    // Starts the swing from its beginning (a swing under way starts again).
    void Play();
    bool Playing() const { return t_ >= 0; }
    // The pivot's local pose at `t` seconds into a swing (after duration + recover: at rest).
    Quat RotationAt(float t) const;
    Vec3 OffsetAt(float t) const;

protected:
    void Awake() override;
    void Update() override;

private:
    float Phase(float t) const;  // 0 at rest, 1 at the end of the arc, -windUp wound up
    Quat rest_{1, 0, 0, 0};
    Vec3 restPosition_{0, 0, 0};
    float t_ = -1;
};

}  // namespace tl
