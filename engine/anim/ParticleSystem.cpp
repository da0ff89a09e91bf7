/*
 * Advances particles in steps: Update hands scaled or unscaled frame time to Simulate, which ages
 * and moves live particles, emits new ones by rate, burst and schedule, applies the life curves
 * and then checks whether the system is done. Each way of emitting ends in EmitOne, which enforces
 * the particle cap and draws the starting values. Play clears finished_ and Finish sets it, so the
 * stop action runs once per Play.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {
constexpr float kGravity = 9.81f;
}

// A constant range takes no random number, so it leaves the seeded sequence where it was.
float FloatRange::Draw() const { return min == max ? min : Random::Range(min, max); }

Color ColorRange::Draw() const { return a == b ? a : math::Lerp(a, b, Random::Value()); }

std::vector<ParticleSystem*> ParticleSystem::Tree(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Tree(withChildren)) {
        ps->playing_ = ps->emitting_ = true;
        ps->finished_ = false;
        // Restarting resets the clocks only; living particles and scheduled emission carry on.
        ps->cycleTime_ = ps->elapsed_ = ps->rateAccumulator_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Tree(withChildren)) {
        ps->playing_ = ps->emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
            ps->scheduled_.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    // Scheduled emission survives this, unlike Stop with StopEmittingAndClear.
    for (ParticleSystem* ps : Tree(withChildren)) ps->particles_.clear();
}

void ParticleSystem::SetEmissionEnabled(bool on, bool withChildren) {
    for (ParticleSystem* ps : Tree(withChildren)) ps->emissionEnabled = on;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOverTime(int count, float seconds) {
    if (count <= 0) return;
    // Written as a negation so that NaN also emits at once instead of reaching the interval.
    if (!(seconds > 0)) return Emit(count);
    // The first particle is due at the next Simulate: 4 over 1 second gives an interval of 0.25,
    // due at 0, 0.25, 0.5 and 0.75.
    scheduled_.push_back({count, seconds / static_cast<float>(count), 0});
}

bool ParticleSystem::IsAlive() const { return playing_ || !particles_.empty() || !scheduled_.empty(); }

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped, not postponed; callers are not told.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Draw());
    const float speed = startSpeed.Draw();
    p.startSize = p.size = startSize.Draw();
    p.startColor = p.color = startColor.Draw();
    Vec3 offset{0}, dir{0, 0, 1};
    if (shape == EmitShape::Sphere) {
        const Vec3 r = Random::InsideUnitSphere();
        dir = math::Normalize(r);
        // The exact centre has no direction, so it falls back to up.
        if (dir == Vec3(0)) dir = math::Up();
        offset = r * shapeRadius;
    } else {
        const float cosMax = std::cos(math::Clamp(coneAngle, 0.f, 180.f) * math::kDeg2Rad);
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
        // With coneAngle 60, cosMax is 0.5 and a draw of 0.5 gives cosT 0.75.
        const float cosT = math::LerpUnclamped(1.f, cosMax, Random::Value());
        const float sinT = std::sqrt(std::max(0.f, 1 - cosT * cosT));
        const float phi = Random::Value() * 2 * math::kPi;
        dir = {sinT * std::cos(phi), sinT * std::sin(phi), cosT};
        if (shapeRadius > 0) {
            const Vec2 c = Random::InsideUnitCircle() * shapeRadius;
            offset = {c.x, c.y, 0};
        }
    }
    if (simulationSpace == SimulationSpace::World && gameObject()) {
        p.position = node().TransformPoint(offset);
        // Only the rotation is applied, so the object's scale does not alter the drawn speed.
        p.velocity = math::Rotate(node().rotation(), dir) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; children follow their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::max(0.f, deltaTime);
    if (!IsAlive()) {
        // Reached after a Stop that left nothing alive. A system that was never played has
        // finished_ true, so a bare Emit triggers no stop action.
        if (!finished_) Finish();
        return;
    }

    // Age and move what is there.
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Local particles need gravity in the object's axes, or it would tilt with the object.
    if (simulationSpace == SimulationSpace::Local && gameObject()) gravity = node().InverseTransformDirection(gravity);
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in the move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission by rate and bursts, cycle by cycle.
    if (playing_ && emitting_) {
        const float cycle = std::max(1e-3f, duration);
        float from = cycleTime_, left = dt;
        if (emissionEnabled) {
            // A one-shot system earns rate only up to its end: duration 0.5 at cycle time 0.45
            // with dt 0.1 counts just 0.05 seconds.
            const float emitDt = looping ? dt : std::max(0.f, std::min(dt, cycle - cycleTime_));
            rateAccumulator_ += std::max(0.f, rateOverTime) * emitDt;
            const int n = static_cast<int>(std::floor(rateAccumulator_ + 1e-4f));  // slack for summed frame times
            // The fraction carries over to the next step; the clamp is needed because the slack
            // can round up and leave a tiny negative.
            rateAccumulator_ = std::max(0.f, rateAccumulator_ - static_cast<float>(n));
            Emit(n);
        }
        // Bursts fire when the cycle time passes them: [from, to) per cycle.
        for (int guard = 0; guard < 1000; ++guard) {
            // A step may cross cycle ends. With cycle 1, from 0.9 and dt 0.3, a looping system
            // covers [0.9, 1) and then [0, 0.2). The guard bounds the passes when a long step
            // meets a very short cycle.
            const float to = std::min(cycle, from + left);
            if (emissionEnabled)
                for (const auto& b : bursts)
                    if (b.time >= from && b.time < to) Emit(b.count);
            left -= to - from;
            if (to < cycle) {
                cycleTime_ = to;
                break;
            }
            if (!looping) {
                cycleTime_ = cycle;
                emitting_ = false;
                break;
            }
            from = 0;
            cycleTime_ = 0;
            // Landing exactly on the end leaves cycle time 0, so bursts at 0 wait for the next
            // step and fire once.
            if (left <= 0) break;
        }
        elapsed_ += dt;
    }

    // Scheduled emission (EmitOverTime): playing or not.
    for (auto& s : scheduled_) {
        s.untilNext -= dt;
        while (s.remaining > 0 && s.untilNext <= 1e-6f) {
            EmitOne();
            --s.remaining;
            // Adding the interval to the overdue time keeps the pace: with interval 0.25, a first
            // step of 0.5 emits three.
            s.untilNext += s.interval;
        }
    }
    std::erase_if(scheduled_, [](const Scheduled& s) { return s.remaining <= 0; });

    // Life curves.
    for (auto& p : particles_) {
        // Runs after emission, so new particles get their curve values at t = 0 before being
        // drawn.
        const float t = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetime.Empty() ? 1.f : sizeOverLifetime.Evaluate(t));
        const Color tint = math::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        p.color = {p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b,
                   p.startColor.a * tint.a * (alphaOverLifetime.Empty() ? 1.f : alphaOverLifetime.Evaluate(t))};
    }

    // A one-shot system counts as playing until its last particle dies, which lets Finish run in
    // this same step.
    if (playing_ && !emitting_ && particles_.empty() && scheduled_.empty()) playing_ = false;
    if (!IsAlive() && !finished_) Finish();
}

void ParticleSystem::Finish() {
    finished_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    if (stopAction == StopAction::Destroy) GameObject::Destroy(go);
    else if (stopAction == StopAction::Disable) go->SetActive(false);
}

void ParticleSystem::LateUpdate() { Draw(); }

}  // namespace tl
