#include "game/board/DiceThrowerPrecalc.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Haptics.h"
#include "game/board/CameraMove.h"
#include "game/board/DieFace.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
constexpr const char* kPrivateSceneName = "DicePhysicsScene";

Scene* FindSceneByHandle(int handle) {
    for (Scene* s : SceneManager::LoadedScenes())
        if (s->handle() == handle) return s;
    return nullptr;
}
}  // namespace

DiceThrowerPrecalc::DiceThrowerPrecalc() = default;
DiceThrowerPrecalc::~DiceThrowerPrecalc() = default;

Vec3 DiceThrowerPrecalc::IdxToFaceDir(int faceIdx) { return DieFace::IdxToFaceDir(faceIdx); }
Vec3 DiceThrowerPrecalc::GetFaceDir(const Quat& rotation, int faceIdx) { return DieFace::GetFaceDir(rotation, faceIdx); }
int DiceThrowerPrecalc::GetUpFace(const Quat& rotation) { return DieFace::GetUpFace(rotation); }

void DiceThrowerPrecalc::Start() { Init(); }

void DiceThrowerPrecalc::Init() {
    if (world_) return;
    PhysicsWorld::SetGravity(math::Up() * kGravity);
    maxFrames = settings.maxFrames;

    // The private scene holds the invisible copies; its physics world is stepped by hand.
    Scene* scene = SceneManager::CreateScene(kPrivateSceneName);
    privateSceneHandle_ = scene->handle();
    world_ = std::make_unique<PhysicsWorld>(kPrivateSceneName);
    world_->SetDeactivationTime(settings.deactivationTime);

    GameObject* tray = GameObject::Create(boundarySource ? boundarySource->name() : "DiceBoundary", scene);
    if (boundarySource) {
        tray->node().SetPositionAndRotation(boundarySource->node().position(), boundarySource->node().rotation());
        boundarySource->SetActive(false);
    }
    for (const DiceBox& box : settings.boundary) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.shape = ShapeDesc::Box(box.halfExtents);
        d.position = box.center;
        d.friction = settings.friction;
        d.restitution = settings.restitution;
        world_->CreateBody(d);
    }
    boundary_ = tray;

    for (int i = 0; i < 2; ++i) {
        GameObject* source = diceSource[i].get();
        GameObject* copy = GameObject::Create(source ? source->name() : "Die" + std::to_string(i), scene);
        if (source) copy->node().SetPositionAndRotation(source->node().position(), source->node().rotation());
        for (MeshRenderer* r : copy->GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(false);
        BodyDesc d;
        d.type = BodyType::Kinematic;
        d.shape = ShapeDesc::Box(Vec3(settings.dieSize * 0.5f));
        d.position = copy->node().position();
        d.rotation = copy->node().rotation();
        d.friction = settings.friction;
        d.restitution = settings.restitution;
        d.linearDamping = settings.linearDamping;
        d.angularDamping = settings.angularDamping;
        d.sleepLinearThreshold = settings.sleepLinear;
        d.sleepAngularThreshold = settings.sleepAngular;
        d.continuousCollision = settings.continuousCollision;
        dice_[i] = world_->CreateBody(d);
        diceCopies_[i] = copy;
    }
    recordings = {};
}

void DiceThrowerPrecalc::OnDestroy() {
    if (Scene* s = FindSceneByHandle(privateSceneHandle_)) SceneManager::UnloadScene(s);
    dice_ = {};
    contentBodies_.clear();
    world_.reset();
}

bool DiceThrowerPrecalc::DiceSleeping() const {
    return dice_[0] && dice_[1] && dice_[0]->IsSleeping() && dice_[1]->IsSleeping();
}

void DiceThrowerPrecalc::RecordAndReplay(OnComplete onComplete, std::vector<int> p) {
    RoutineHelper::DelayedCall(0.15f, [] { Haptics::Play(HapticPreset::MediumImpact); }, {.owner = this});
    for (float t : {0.2f, 0.32f, 0.4f, 0.45f})
        RoutineHelper::DelayedCall(t, [] { Haptics::Play(HapticPreset::Selection); }, {.owner = this});
    RecordRoll(p);
    Replay([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(recordings[0].upFace + 1, recordings[1].upFace + 1);
    });
}

// The figures in the tray move between throws (the boss grows a stage, rises, turns): their
// colliders are copied afresh, as they stand now, for every throw.
void DiceThrowerPrecalc::CopyTrayContents() {
    for (PhysicsBody* b : contentBodies_) world_->DestroyBody(b);
    contentBodies_.clear();
    for (const Ref<GameObject>& ref : trayContents) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        for (Collider* c : go->GetComponentsInChildren<Collider>()) {
            if (!c->enabled() || c->isTrigger) continue;
            BodyDesc d;
            d.type = BodyType::Static;
            d.shape = c->LocalShape();
            d.position = c->node().TransformPoint(c->center);
            d.rotation = c->node().rotation();
            d.friction = c->friction;
            d.restitution = c->restitution;
            contentBodies_.push_back(world_->CreateBody(d));
        }
    }
}

DiceThrowerPrecalc::ThrowResult DiceThrowerPrecalc::ThrowOnce(int wantedA, int wantedB) {
    isReplaying = false;
    CopyTrayContents();
    const Vec3 self = node().position();
    const Vec3 target = player ? player->node().position() : self;
    const Vec3 toHero = target - self;
    const Vec3 d = math::Magnitude(toHero) > 0.00001f ? math::Normalize(toHero) : Vec3(0, 0, 0);
    const Vec3 f = math::Normalize(Vec3(d.x, 0, d.z));

    const float offsets[2] = {1.8f, 1.f};
    const float speeds[2] = {20.f, 25.f};
    for (int i = 0; i < 2; ++i) {
        dice_[i]->SetKinematic(true);
        const Vec3 start = d * offsets[i] + math::Up() * 2.5f;
        dice_[i]->Teleport(start, dice_[i]->rotation());
        if (diceCopies_[i]) diceCopies_[i]->node().SetPosition(start);
        recordings[i].positions.clear();
        recordings[i].rotations.clear();
    }
    for (int i = 0; i < 2; ++i) {
        dice_[i]->SetKinematic(false);
        dice_[i]->SetLinearVelocity(f * speeds[i]);
        dice_[i]->SetAngularVelocity(Random::InsideUnitSphere() * 30.f);
    }
    const float dt = Time::fixedDeltaTime();
    bool settled = false;
    for (int frame = 0; frame < maxFrames && !settled; ++frame) {
        for (int i = 0; i < 2; ++i) {
            world_->Step(dt);
            recordings[i].positions.push_back(dice_[i]->position());
            recordings[i].rotations.push_back(dice_[i]->rotation());
        }
        settled = DiceSleeping();
    }
    for (int i = 0; i < 2; ++i) {
        dice_[i]->SetKinematic(true);
        if (diceCopies_[i]) diceCopies_[i]->node().SetPositionAndRotation(dice_[i]->position(), dice_[i]->rotation());
    }
    if (!settled) return ThrowResult::NotSettled;

    // The dice rest: the throw counts as complete (and shakes the board) before each die is
    // checked for lying flat; one on an edge still sends the whole throw round again.
    Log::Error("Roll complete, tweak results");
    if (CameraMove* cam = CameraMove::Instance()) cam->StartCameraShake(0.35f, 0.35f);
    const int wanted[2] = {wantedA, wantedB};
    for (int i = 0; i < 2; ++i) {
        const int face = GetUpFace(dice_[i]->rotation());
        if (face < 0) return ThrowResult::NotFlat;
        DiceRollRecording& rec = recordings[i];
        rec.rotOffset = math::Identity();
        rec.upFace = face;
        const int w = wanted[i];
        if (w >= 0 && w != face) {
            rec.rotOffset = math::FromToRotation(IdxToFaceDir(w), IdxToFaceDir(face));
            rec.upFace = w;
        }
    }
    return ThrowResult::Settled;
}

void DiceThrowerPrecalc::RecordRoll(const std::vector<int>& p) {
    lastAttempts_ = 0;
    // Nothing to simulate outside a running game (a thrower built without an engine).
    if (!Engine::Current()) return;
    if (!world_) Init();
    const int a = !p.empty() ? p[0] - 1 : -1;
    const int b = p.size() > 1 ? p[1] - 1 : -1;
    // A failed throw is repeated with the same wish, so a steered roll stays steered.
    for (int attempt = 1; attempt <= kMaxThrowAttempts; ++attempt) {
        lastAttempts_ = attempt;
        const ThrowResult result = ThrowOnce(a, b);
        if (result == ThrowResult::Settled) return;
        Log::Warning(result == ThrowResult::NotSettled ? "Roll failed, try again" : "Roll failed, dice not laying flat!");
    }
    // The tray never let the dice rest flat (broken dice content): show the last throw, turned
    // so that the face nearest to up (or the wished one) ends on top.
    Log::Error("Dice never came to rest flat in " + std::to_string(kMaxThrowAttempts) + " throws; check content/board/Dice.json");
    const int wanted[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        DiceRollRecording& rec = recordings[i];
        const Quat last = rec.rotations.empty() ? math::Identity() : rec.rotations.back();
        int best = 0;
        for (int f = 1; f < 6; ++f)
            if (glm::dot(GetFaceDir(last, f), math::Up()) > glm::dot(GetFaceDir(last, best), math::Up())) best = f;
        const int show = wanted[i] >= 0 ? wanted[i] : best;
        // Turn the face that points most upwards exactly up, then relabel it as the face to show.
        const Quat level = math::FromToRotation(GetFaceDir(last, best), math::Up());
        for (Quat& q : rec.rotations) q = level * q;
        rec.rotOffset = math::FromToRotation(IdxToFaceDir(show), IdxToFaceDir(best));
        rec.upFace = show;
    }
}

void DiceThrowerPrecalc::ShowFrame(int frame, float t) {
    for (int i = 0; i < 2; ++i) {
        GameObject* die = diceSource[i].get();
        const DiceRollRecording& rec = recordings[i];
        if (!die || rec.positions.empty()) continue;
        const int last = static_cast<int>(rec.positions.size()) - 1;
        const size_t a = static_cast<size_t>(std::clamp(frame, 0, last));
        const size_t b = static_cast<size_t>(std::clamp(frame + 1, 0, last));
        const Vec3 position = math::Lerp(rec.positions[a], rec.positions[b], t);
        const Quat rotation = math::Slerp(rec.rotations[a], rec.rotations[b], t);
        die->node().SetPositionAndRotation(position, rotation * rec.rotOffset);
    }
}

void DiceThrowerPrecalc::Replay(std::function<void()> onComplete) {
    onReplayComplete = std::move(onComplete);
    replayFrameIdx = 0;
    isReplaying = true;
    ShowFrame(0);
}

// Physics steps (50 a second) and drawn frames (60) do not line up: a frame drawn between two
// steps shows the dice the same fraction of the way from the frame shown at the last step to
// the one the next step shows, so no drawn frame repeats a pose while the dice fly.
void DiceThrowerPrecalc::LateUpdate() {
    if (!isReplaying || replayFrameIdx == 0) return;
    const float t = std::clamp((Time::time() - Time::fixedTime()) / Time::fixedDeltaTime(), 0.f, 1.f);
    ShowFrame(replayFrameIdx - 1, t);
}

void DiceThrowerPrecalc::FixedUpdate() {
    if (!isReplaying) return;
    ShowFrame(replayFrameIdx);
    ++replayFrameIdx;
    if (replayFrameIdx >= static_cast<int>(recordings[0].positions.size())) {
        isReplaying = false;
        if (auto cb = std::move(onReplayComplete)) {
            onReplayComplete = nullptr;
            cb();
        }
    }
}

}  // namespace tl
