#pragma once
// Internal to engine/scene: the state behind GameObject, SceneManager and Engine, and the
// lifecycle rules (awake, enable, start, destroy, routines). Not for use outside the engine.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace tl {

class SceneRuntime {
public:
    static SceneRuntime& Get();  // the current engine's runtime
    static SceneRuntime* TryGet();

    explicit SceneRuntime(Engine& engine);
    ~SceneRuntime();

    Engine& engine;

    // Scenes.
    struct SceneEntry { std::string name; SceneManager::SceneBuilder builder; };
    std::vector<std::shared_ptr<Scene>> scenes;  // loaded, in load order; keep-alive not included
    std::shared_ptr<Scene> keepAlive;
    Scene* active = nullptr;
    int nextHandle = 1;
    struct LoadRequest { std::optional<std::string> name; int index = -1; };
    std::optional<LoadRequest> pendingLoad;
    std::vector<Scene*> pendingUnloads;
    Event<Scene*, Scene*> activeSceneChanged;
    Event<Scene*> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    static std::vector<SceneEntry>& Registry();  // registered scenes outlive engines

    Scene* NewScene(const std::string& name, int buildIndex);
    Scene* EnsureKeepAlive();
    std::vector<Scene*> Loaded();
    void ApplySceneChanges();
    void UnloadNow(Scene* scene);

    // Objects. Removing one leaves an empty slot (constant time); Compact, once per frame,
    // closes the gaps.
    GameObject* CreateObject(std::string name, Scene* scene);
    void AttachComponent(GameObject* go, std::shared_ptr<Component> c);
    // Moves a root (a child is unparented first) and everything under it.
    void MoveToScene(GameObject* root, Scene* scene);
    // Moves an object and everything under it, keeping its parent (which lives in `scene`).
    void MoveSubtree(GameObject* go, Scene* scene);
    // Brings every component of the subtree in line with its object's activity.
    void RefreshActivation(GameObject* root);
    void SyncComponent(Component* c);
    void RequestDestroy(GameObject* go);
    void RequestDestroy(Component* c);
    void RequestDestroyDelayed(GameObject* go, float delay);
    // Both skip what is already dying, so a hook may destroy anything at once.
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    // Destroys every object of the scene, also those its hooks make meanwhile.
    void DestroyEverythingIn(Scene* scene);
    void ProcessDestroys();
    void Compact();
    void AddToScene(std::shared_ptr<GameObject> go, Scene* scene);
    void RemoveFromScene(GameObject* go);

    // Templates: objects made inside a batch are awoken when their batch ends (an inner batch,
    // such as a copy made by a scene builder, awakens its own objects when it ends).
    int awakeBatchDepth = 0;
    std::vector<size_t> awakeBatchStarts;  // where each open batch's entries begin
    std::vector<std::weak_ptr<Component>> pendingAwake;
    void BeginAwakeBatch();
    void EndAwakeBatch();

    // Routines.
    struct RoutineEntry {
        uint64_t id;
        std::weak_ptr<Component> host;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        std::shared_ptr<RoutineStep> step;  // shared: a step may grow the list while it runs
        Wait wait;
        double wakeTime;
        uint64_t issuedSerial;
        long long issuedFrame;
        bool done;
    };
    std::vector<RoutineEntry> routines;
    uint64_t nextRoutineId = 1;
    uint64_t fixedSerial = 0, frameSerial = 0, endSerial = 0;
    RoutineHandle StartRoutine(Component* host, RoutineStep step, std::weak_ptr<const void> owner, bool hasOwner);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* host);
    void ResumeRoutines(Wait::Kind phase);
    void Advance(size_t index);

    // The frame's hooks: fixed step, update, late update. Each walks its own lists (per scene,
    // in scene order), so objects without the hook cost nothing per frame.
    enum Phase { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2 };
    // Calls f on every live component of the phase's list, in scene and object order; each at
    // most once per walk even if its object moves to a later scene meanwhile.
    template <typename F> void ForEachTicking(Phase phase, F&& f);
    // Puts the object on the lists of the hooks some component of it may have (again when one is
    // enabled), or takes it off.
    void JoinTicking(GameObject* go);
    void LeaveTicking(GameObject* go);
    void DropTicking(Scene* s, Phase phase, GameObject* go);
    void RunPendingStarts();
    std::vector<std::weak_ptr<Component>> pendingStarts;  // enabled, not yet started
    unsigned walkStamp = 0;

    struct TimedDestroy { std::weak_ptr<Object> target; double at; };
    std::vector<TimedDestroy> timedDestroys;
    std::vector<std::weak_ptr<Object>> pendingDestroys;
    std::vector<std::weak_ptr<GameObject>> componentGaps;  // objects with a removed component
    bool routinesEnded = false;                            // finished routines to drop

    // Hooks reach private virtuals through here.
    static void CallAwake(Component& c) { c.Awake(); }
    static void CallOnEnable(Component& c) { c.OnEnable(); }
    static void CallOnDisable(Component& c) { c.OnDisable(); }
    static void CallStart(Component& c) { c.Start(); }
    static void CallUpdate(Component& c) { c.Update(); }
    static void CallFixedUpdate(Component& c) { c.FixedUpdate(); }
    static void CallLateUpdate(Component& c) { c.LateUpdate(); }
    static void CallOnDestroy(Component& c) { c.OnDestroy(); }
};

template <typename F>
void SceneRuntime::ForEachTicking(Phase phase, F&& f) {
    const unsigned stamp = ++walkStamp;
    const unsigned char lacks = static_cast<unsigned char>(1u << phase);
    auto visit = [&](Scene* s) {
        auto& list = s->ticking_[phase];
        for (size_t i = 0; i < list.size(); ++i) {
            GameObject* go = list[i];
            if (!go || go->destroyRequested_) continue;
            // Only objects with an enabled component that has this hook stay on the list (an
            // enable puts them back), so what is switched off or put away costs nothing here.
            // Under an inactive parent an enabled component is still skipped.
            if (!go->activeInHierarchy()) {
                bool enabledHook = false;
                for (const auto& c : go->components_) enabledHook |= c && !(c->lacks_ & lacks) && c->enableSent_;
                if (!enabledHook) DropTicking(s, phase, go);
                continue;
            }
            bool enabledHook = false;
            bool learned = false;
            bool gone = false;
            for (size_t j = 0; j < go->components_.size(); ++j) {
                Component* c = go->components_[j].get();
                if (!c || (c->lacks_ & lacks) || !c->enableSent_ || c->destroyRequested_) continue;
                enabledHook = true;
                if (c->walkStamp_ == stamp) continue;
                c->walkStamp_ = stamp;
                f(*c);
                if (list.size() <= i || list[i] != go) {  // the object went away or moved
                    gone = true;
                    break;
                }
                // (unless its hook destroyed it: then its slot is empty and it may be freed)
                learned |= go->components_[j].get() == c && (c->lacks_ & lacks) != 0;
            }
            if (gone) continue;
            if (!enabledHook) {
                DropTicking(s, phase, go);
                continue;
            }
            if (!learned) continue;
            bool may = false;
            for (auto& c : go->components_) may |= c && !(c->lacks_ & lacks);
            if (!may) DropTicking(s, phase, go);
        }
    };
    for (size_t k = 0; k < scenes.size(); ++k) visit(scenes[k].get());
    if (keepAlive) visit(keepAlive.get());
}

}  // namespace tl
