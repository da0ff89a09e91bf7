#pragma once
// A small particle system: emits from its object's position (a sphere or a cone along +Z),
// moves particles under gravity, fades and sizes them over their life with curves, and draws
// them as camera-facing quads into the renderer's DrawList (nothing is drawn headless). All
// draws come from tl::Random, so a seed fixes a run.
//
//   auto* ps = go->AddComponent<ParticleSystem>();
//   ps->looping = false; ps->duration = 0.5f; ps->rateOverTime = 0;
//   ps->bursts = {{0.f, 12}};
//   ps->Play();
//
// A non-looping system stops emitting after `duration` and is done once its last particle has
// died; then `stopAction` may destroy or deactivate its object. A system detached from its
// parent (SetParent(nullptr)) therefore plays out on its own.
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
    FloatRange(float a, float b) : min(a), max(b) {}
    float Draw() const;  // uniform in [min, max]
};

struct ColorRange {
    Color a = Color::White(), b = Color::White();
    Color Draw() const;  // a random blend between the two
};

struct Particle {
    Vec3 position{0};   // world or local, by the system's simulation space
    Vec3 velocity{0};   // per second, same space
    Color startColor = Color::White();
    float startSize = 1;
    float age = 0;      // seconds lived
    float lifetime = 1; // seconds
    Color color = Color::White();  // this step's: start colour times the colour over life
    float size = 1;                // this step's: start size times the size over life
};

enum class SimulationSpace { Local, World };
enum class EmitShape { Sphere, Cone };
enum class StopAction { None, Destroy, Disable };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };

    // Main.
    float duration = 1;          // seconds of one cycle [Limit: > 0]
    bool looping = true;
    bool playOnAwake = false;    // plays whenever the object is enabled
    FloatRange startLifetime{1};
    FloatRange startSpeed{3};
    FloatRange startSize{0.2f};
    ColorRange startColor;
    float gravityModifier = 0;   // times 9.81 down (world)
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 500;
    bool useUnscaledTime = false;
    StopAction stopAction = StopAction::None;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;     // particles per second while playing
    std::vector<Burst> bursts;
    // Shape.
    EmitShape shape = EmitShape::Sphere;
    float shapeRadius = 0;       // emission from a point when 0
    float coneAngle = 25;        // degrees from +Z
    // Over lifetime (by age / lifetime); an empty curve leaves the value as it started.
    Curve sizeOverLifetime;
    Curve alphaOverLifetime;
    Color colorOverLifetimeStart = Color::White(), colorOverLifetimeEnd = Color::White();  // tint, lerped
    // Drawing.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Starts (or restarts) this system, and with `withChildren` every system below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void SetEmissionEnabled(bool on, bool withChildren = false);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Emits `count` particles spread evenly over `seconds` (added to any already scheduled).
    void EmitOverTime(int count, float seconds);
    // Runs the simulation by `deltaTime` seconds (the Update hook does this every frame).
    void Simulate(float deltaTime);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing, scheduled emission pending or particles alive.
    bool IsAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<Particle>& particles() { return particles_; }  // for effects that steer them
    float time() const { return cycleTime_; }  // seconds into the current cycle

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Scheduled {
        int remaining;
        float interval;
        float untilNext;
    };
    void EmitOne();
    void Finish();
    void Draw() const;
    std::vector<ParticleSystem*> Tree(bool withChildren);

    std::vector<Particle> particles_;
    std::vector<Scheduled> scheduled_;
    bool playing_ = false;
    bool emitting_ = false;
    bool finished_ = true;   // the stop action has run for the last play
    float cycleTime_ = 0;
    float elapsed_ = 0;      // since Play
    float rateAccumulator_ = 0;
};

}  // namespace tl
