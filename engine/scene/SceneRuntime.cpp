#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <utility>
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tl {

namespace {
SceneRuntime* g_runtime = nullptr;

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (SceneNode* child : go->node().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

SceneRuntime& SceneRuntime::Get() { return *g_runtime; }
SceneRuntime* SceneRuntime::TryGet() { return g_runtime; }

std::vector<SceneRuntime::SceneEntry>& SceneRuntime::Registry() {
    static std::vector<SceneEntry> registry;
    return registry;
}

SceneRuntime::SceneRuntime(Engine& e) : engine(e) {
    g_runtime = this;
    active = NewScene("Untitled", -1);
}

SceneRuntime::~SceneRuntime() {
    // Tear everything down with the hooks, newest scene first, keep-alive objects last.
    while (!scenes.empty()) UnloadNow(scenes.back().get());
    if (keepAlive) {
        Scene* ka = keepAlive.get();
        for (GameObject* root : ka->GetRootGameObjects()) DestroyNow(root);
        keepAlive.reset();
    }
    routines.clear();
    if (g_runtime == this) g_runtime = nullptr;
}

Scene* SceneRuntime::NewScene(const std::string& name, int buildIndex) {
    scenes.push_back(std::make_shared<Scene>(name, buildIndex, nextHandle++));
    Scene* s = scenes.back().get();
    for (size_t i = 0; i < engine.modules().size(); ++i) engine.modules()[i]->OnSceneCreated(*s);
    return s;
}

Scene* SceneRuntime::EnsureKeepAlive() {
    if (!keepAlive) {
        keepAlive = std::make_shared<Scene>("DontDestroyOnLoad", -1, nextHandle++);
        for (size_t i = 0; i < engine.modules().size(); ++i) engine.modules()[i]->OnSceneCreated(*keepAlive);
    }
    return keepAlive.get();
}

std::vector<Scene*> SceneRuntime::Loaded() {
    std::vector<Scene*> out;
    out.reserve(scenes.size() + 1);
    for (auto& s : scenes) out.push_back(s.get());
    if (keepAlive) out.push_back(keepAlive.get());
    return out;
}

GameObject* SceneRuntime::CreateObject(std::string name, Scene* scene) {
    if (!scene) scene = active ? active : NewScene("Untitled", -1);
    auto go = std::make_shared<GameObject>(GameObject::Token{}, std::move(name));
    go->scene_ = scene;
    GameObject* raw = go.get();
    scene->objects_.push_back(std::move(go));
    return raw;
}

void SceneRuntime::AttachComponent(GameObject* go, std::shared_ptr<Component> c) {
    c->owner_ = go;
    Component* raw = c.get();
    go->components_.push_back(std::move(c));
    SyncComponent(raw);
}

void SceneRuntime::MoveToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->scene_ == scene) return;
    if (root->node().parent()) root->node().SetParent(nullptr, true);
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        Scene* from = go->scene_;
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                               [&](const std::shared_ptr<GameObject>& p) { return p.get() == go; });
        if (it == from->objects_.end()) continue;
        std::shared_ptr<GameObject> keep = *it;
        *it = nullptr;  // compacted later, so running iterations stay valid
        needsCompact = true;
        go->scene_ = scene;
        scene->objects_.push_back(std::move(keep));
    }
    Compact();
}

void SceneRuntime::SyncComponent(Component* c) {
    GameObject* go = c->owner_;
    if (!go) return;
    const bool active = go->activeInHierarchy() && !c->IsDestroyRequested();
    if (active && !c->awoken_) {
        if (awakeBatchDepth > 0) {
            pendingAwake.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
            return;
        }
        c->awoken_ = true;
        c->inAwake_ = true;
        CallAwake(*c);
        c->inAwake_ = false;
        if (!c->owner_) return;
    }
    const bool shouldEnable = c->awoken_ && c->enabled_ && go->activeInHierarchy() && !c->IsDestroyRequested();
    if (shouldEnable && !c->enableSent_) {
        c->enableSent_ = true;
        if (!c->started_) pendingStarts.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
        CallOnEnable(*c);
    } else if (!shouldEnable && c->enableSent_) {
        c->enableSent_ = false;
        CallOnDisable(*c);
    }
    if (!go->activeInHierarchy()) StopRoutinesOf(c);
}

void SceneRuntime::RefreshActivation(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Hold the components so hooks that destroy things can't pull them from under us.
    std::vector<std::shared_ptr<Component>> comps;
    for (GameObject* go : subtree)
        for (auto& c : go->components_)
            if (c) comps.push_back(c);
    for (auto& c : comps)
        if (c->owner_) SyncComponent(c.get());
}

void SceneRuntime::EndAwakeBatch() {
    if (--awakeBatchDepth > 0) return;
    auto pending = std::move(pendingAwake);
    pendingAwake.clear();
    for (auto& w : pending)
        if (auto c = w.lock()) SyncComponent(c.get());
}

void SceneRuntime::RequestDestroy(GameObject* go) {
    if (!go || go->destroyRequested_) return;
    go->destroyRequested_ = true;
    pendingDestroys.push_back(go->weak_from_this());
}

void SceneRuntime::RequestDestroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    pendingDestroys.push_back(c->weak_from_this());
}

void SceneRuntime::RequestDestroyDelayed(GameObject* go, float delay) {
    if (!go) return;
    if (delay <= 0) return RequestDestroy(go);
    timedDestroys.push_back({go->weak_from_this(), static_cast<double>(Time::time()) + delay});
}

void SceneRuntime::DestroyComponentNow(Component* c) {
    if (!c || !c->owner_) return;
    auto keep = std::static_pointer_cast<Component>(c->shared_from_this());
    c->destroyRequested_ = true;
    if (c->enableSent_) {
        c->enableSent_ = false;
        CallOnDisable(*c);
    }
    StopRoutinesOf(c);
    if (c->awoken_) CallOnDestroy(*c);
    GameObject* go = c->owner_;
    for (auto& slot : go->components_)
        if (slot.get() == c) slot = nullptr;
    needsCompact = true;
    c->owner_ = nullptr;
    Compact();
}

void SceneRuntime::DestroyNow(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<std::shared_ptr<GameObject>> keepAliveUntilDone;
    for (GameObject* go : subtree) {
        go->destroyRequested_ = true;
        keepAliveUntilDone.push_back(std::static_pointer_cast<GameObject>(go->shared_from_this()));
    }
    // Disable everything first, then destroy: a destroy hook sees its siblings disabled.
    for (GameObject* go : subtree)
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->components_))
            if (c && c->enableSent_) {
                c->enableSent_ = false;
                CallOnDisable(*c);
            }
    for (GameObject* go : subtree)
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->components_)) {
            if (!c) continue;
            c->destroyRequested_ = true;
            StopRoutinesOf(c.get());
            if (c->awoken_) CallOnDestroy(*c);
        }
    root->node().SetParent(nullptr, false);
    for (GameObject* go : subtree) {
        Scene* s = go->scene_;
        if (s)
            for (auto& slot : s->objects_)
                if (slot.get() == go) slot = nullptr;
        for (auto& c : go->components_)
            if (c) c->owner_ = nullptr;
        go->scene_ = nullptr;
    }
    needsCompact = true;
    // Children's nodes point at each other; drop the links before the objects go.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) (*it)->node().SetParent(nullptr, false);
    Compact();
}

void SceneRuntime::ProcessDestroys() {
    const double now = Time::time();
    for (auto& t : timedDestroys)
        if (auto obj = t.target.lock(); obj && now >= t.at)
            if (auto* go = dynamic_cast<GameObject*>(obj.get())) {
                RequestDestroy(go);
                t.target.reset();
            }
    std::erase_if(timedDestroys, [](const TimedDestroy& t) { return t.target.expired(); });

    // Destroy hooks may request more destroys; loop until none are left.
    while (!pendingDestroys.empty()) {
        auto batch = std::move(pendingDestroys);
        pendingDestroys.clear();
        for (auto& w : batch) {
            auto obj = w.lock();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj.get())) {
                if (go->scene_) DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(obj.get())) {
                DestroyComponentNow(c);
            }
        }
    }
    Compact();
}

void SceneRuntime::Compact() {
    if (!needsCompact || iterationDepth > 0) return;
    needsCompact = false;
    for (Scene* s : Loaded()) {
        std::erase(s->objects_, nullptr);
        for (auto& go : s->objects_) std::erase(go->components_, nullptr);
    }
    std::erase_if(routines, [](const RoutineEntry& r) { return r.done; });
}

void SceneRuntime::RunPendingStarts() {
    // Starts may enable more components; those join the list and start in this same call.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        auto c = pendingStarts[i].lock();
        if (!c || c->started_ || !c->enableSent_ || c->destroyRequested_) continue;
        c->started_ = true;
        CallStart(*c);
    }
    // Those still disabled stay queued for when they are enabled again.
    std::erase_if(pendingStarts, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->started_;
    });
}

RoutineHandle SceneRuntime::StartRoutine(Component* host, RoutineStep step, std::weak_ptr<const void> owner,
                                         bool hasOwner) {
    if (!host || !host->owner_ || !host->owner_->activeInHierarchy()) {
        Log::Warning("A routine can't start on an inactive or destroyed component");
        return {};
    }
    RoutineEntry e{nextRoutineId++, std::static_pointer_cast<Component>(host->shared_from_this()),
                   std::move(owner), hasOwner, std::make_shared<RoutineStep>(std::move(step)), Wait::NextFrame(), 0, 0, false};
    const uint64_t id = e.id;
    routines.push_back(std::move(e));
    Advance(routines.size() - 1);
    return {id};
}

void SceneRuntime::Advance(size_t index) {
    // The step may start routines (growing the vector), so hold the step and find the entry
    // again by its index afterwards; entries are only removed between frames.
    const uint64_t id = routines[index].id;
    std::shared_ptr<RoutineStep> step = routines[index].step;
    const Wait next = (*step)();
    auto it = routines.begin() + static_cast<std::ptrdiff_t>(std::min(index, routines.size()));
    if (it == routines.end() || it->id != id)  // the list was compacted during the step
        it = std::find_if(routines.begin(), routines.end(), [&](const RoutineEntry& e) { return e.id == id; });
    if (it == routines.end() || it->done) return;
    it->wait = next;
    switch (next.kind) {
        case Wait::Kind::Done: it->done = true; needsCompact = true; break;
        case Wait::Kind::FixedStep: it->issuedSerial = fixedSerial; break;
        case Wait::Kind::EndOfFrame: it->issuedSerial = endSerial; break;
        case Wait::Kind::NextFrame: it->issuedSerial = frameSerial; break;
        case Wait::Kind::Seconds:
            it->issuedSerial = frameSerial;
            it->wakeTime = (next.unscaled ? Time::unscaledTime() : Time::time()) + next.seconds;
            break;
    }
}

void SceneRuntime::StopRoutine(uint64_t id) {
    for (auto& r : routines)
        if (r.id == id && !r.done) {
            r.done = true;
            needsCompact = true;
        }
}

void SceneRuntime::StopRoutinesOf(const Component* host) {
    for (auto& r : routines) {
        if (r.done) continue;
        auto h = r.host.lock();
        if (!h || h.get() == host) {
            r.done = true;
            needsCompact = true;
        }
    }
}

void SceneRuntime::ResumeRoutines(Wait::Kind phase) {
    uint64_t serial = 0;
    switch (phase) {
        case Wait::Kind::FixedStep: serial = ++fixedSerial; break;
        case Wait::Kind::EndOfFrame: serial = ++endSerial; break;
        default: serial = ++frameSerial; break;
    }
    ++iterationDepth;
    const size_t count = routines.size();  // routines started now wait for the next round
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        RoutineEntry& r = routines[i];
        if (r.done || r.issuedSerial >= serial) continue;
        const bool matches = r.wait.kind == phase ||
                             (phase == Wait::Kind::NextFrame && r.wait.kind == Wait::Kind::Seconds);
        if (!matches) continue;
        if (r.wait.kind == Wait::Kind::Seconds) {
            const double now = r.wait.unscaled ? Time::unscaledTime() : Time::time();
            if (now < r.wakeTime) continue;
        }
        auto host = r.host.lock();
        if (!host || !host->owner_ || host->IsDestroyRequested() || !host->owner_->activeInHierarchy() ||
            (r.hasOwner && r.owner.expired())) {
            r.done = true;  // its host or owner is gone: it ends without another step
            needsCompact = true;
            continue;
        }
        Advance(i);
    }
    --iterationDepth;
}

void SceneRuntime::UnloadNow(Scene* scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    std::shared_ptr<Scene> keep = *it;
    for (size_t i = 0; i < engine.modules().size(); ++i) engine.modules()[i]->OnSceneUnloading(*scene);
    for (GameObject* root : scene->GetRootGameObjects()) DestroyNow(root);
    scene->loaded_ = false;
    scenes.erase(std::find(scenes.begin(), scenes.end(), keep));
    if (active == scene) active = scenes.empty() ? nullptr : scenes.front().get();
    sceneUnloaded.Invoke(scene);
    Compact();
}

void SceneRuntime::ApplySceneChanges() {
    for (Scene* s : std::exchange(pendingUnloads, {})) UnloadNow(s);
    if (!pendingLoad) return;
    LoadRequest req = *pendingLoad;
    pendingLoad.reset();
    auto& reg = Registry();
    int index = req.index;
    if (req.name) {
        index = -1;
        for (size_t i = 0; i < reg.size(); ++i)
            if (reg[i].name == *req.name) index = static_cast<int>(i);
    }
    if (index < 0 || index >= static_cast<int>(reg.size())) {
        Log::Error("Scene '" + (req.name ? *req.name : std::to_string(req.index)) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    std::shared_ptr<Scene> previous;
    for (auto& s : scenes)
        if (s.get() == active) previous = s;
    while (!scenes.empty()) UnloadNow(scenes.back().get());
    Scene* next = NewScene(reg[static_cast<size_t>(index)].name, index);
    active = next;
    BeginAwakeBatch();
    if (reg[static_cast<size_t>(index)].builder) reg[static_cast<size_t>(index)].builder(*next);
    EndAwakeBatch();
    activeSceneChanged.Invoke(previous.get(), next);
    sceneLoaded.Invoke(next);
}

}  // namespace tl
