#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <utility>
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tl {

namespace {
struct CurrentRuntime {
    SceneRuntime* runtime = nullptr;
};
SceneRuntime*& Current() { return EngineContext::Current().Get<CurrentRuntime>().runtime; }

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (SceneNode* child : go->node().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

SceneRuntime& SceneRuntime::Get() { return *Current(); }
SceneRuntime* SceneRuntime::TryGet() { return Current(); }

std::vector<SceneRuntime::SceneEntry>& SceneRuntime::Registry() {
    static std::vector<SceneEntry> registry;
    return registry;
}

SceneRuntime::SceneRuntime(Engine& e) : engine(e) {
    Current() = this;
    active = NewScene("Untitled", -1);
}

SceneRuntime::~SceneRuntime() {
    // Tear everything down with the hooks, newest scene first, keep-alive objects last; what
    // the hooks make meanwhile goes too.
    do {
        while (!scenes.empty()) UnloadNow(scenes.back().get());
        if (keepAlive) DestroyEverythingIn(keepAlive.get());
    } while (!scenes.empty());
    keepAlive.reset();
    routines.clear();
    if (Current() == this) Current() = nullptr;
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

void SceneRuntime::AddToScene(std::shared_ptr<GameObject> go, Scene* scene) {
    GameObject* raw = go.get();
    go->scene_ = scene;
    GameObject::ActivityChanged();
    go->sceneSlot_ = scene->objects_.size();
    scene->objects_.push_back(std::move(go));
    JoinTicking(raw);
}

void SceneRuntime::RemoveFromScene(GameObject* go) {
    Scene* s = go->scene_;
    if (!s) return;
    LeaveTicking(go);
    // Leaves a gap, so walks in progress keep their indices; Compact closes it.
    s->objects_[go->sceneSlot_] = nullptr;
    s->firstGap_ = s->emptySlots_++ == 0 ? go->sceneSlot_ : std::min(s->firstGap_, go->sceneSlot_);
    go->scene_ = nullptr;
    GameObject::ActivityChanged();
}

void SceneRuntime::JoinTicking(GameObject* go) {
    Scene* s = go->scene_;
    if (!s) return;
    for (int p = 0; p < 3; ++p) {
        if (go->tickSlot_[p] != GameObject::kNotTicking) continue;
        const unsigned char lacks = static_cast<unsigned char>(1u << p);
        bool may = false;
        for (auto& c : go->components_) may |= c && !(c->lacks_ & lacks);
        if (!may) continue;
        // Usually the newest object, so it goes last; otherwise before the first later one,
        // so the walk keeps the order of the scene's objects.
        auto& list = s->ticking_[p];
        size_t at = list.size();
        while (at > 0 && (!list[at - 1] || list[at - 1]->sceneSlot_ > go->sceneSlot_)) --at;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), go);
        for (size_t i = at; i < list.size(); ++i)
            if (list[i]) list[i]->tickSlot_[p] = i;
    }
}

void SceneRuntime::DropTicking(Scene* s, Phase phase, GameObject* go) {
    size_t& slot = go->tickSlot_[phase];
    if (slot == GameObject::kNotTicking) return;
    s->ticking_[phase][slot] = nullptr;  // a gap, closed by Compact
    size_t& first = s->tickingFirstGap_[phase];
    first = s->tickingGaps_[phase]++ == 0 ? slot : std::min(first, slot);
    slot = GameObject::kNotTicking;
}

void SceneRuntime::LeaveTicking(GameObject* go) {
    for (int p = 0; p < 3; ++p) DropTicking(go->scene_, static_cast<Phase>(p), go);
}

GameObject* SceneRuntime::CreateObject(std::string name, Scene* scene) {
    if (!scene) scene = active ? active : NewScene("Untitled", -1);
    auto go = std::make_shared<GameObject>(GameObject::Token{}, std::move(name));
    GameObject* raw = go.get();
    AddToScene(std::move(go), scene);
    return raw;
}

void SceneRuntime::AttachComponent(GameObject* go, std::shared_ptr<Component> c) {
    c->owner_ = go;
    Component* raw = c.get();
    go->components_.push_back(std::move(c));
    go->lookups_.clear();
    JoinTicking(go);
    SyncComponent(raw);
}

void SceneRuntime::MoveToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->dying_ || !root->scene_ || root->scene_ == scene) return;
    if (root->node().parent()) root->node().SetParent(nullptr, true);
    MoveSubtree(root, scene);
}

void SceneRuntime::MoveSubtree(GameObject* go, Scene* scene) {
    if (go->dying_) return;  // it goes with the destroy under way
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* each : subtree) {
        if (!each->scene_ || each->scene_ == scene) continue;
        auto keep = std::static_pointer_cast<GameObject>(each->shared_from_this());  // the old scene lets go
        RemoveFromScene(each);
        AddToScene(std::move(keep), scene);
    }
}

void SceneRuntime::SyncComponent(Component* c) {
    GameObject* go = c->owner_;
    if (!go) return;
    const bool live = go->activeInHierarchy() && !c->IsDestroyRequested();
    if (live && !c->awoken_) {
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
        JoinTicking(go);  // the walks drop an object while none of its hooks is enabled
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

void SceneRuntime::BeginAwakeBatch() {
    ++awakeBatchDepth;
    awakeBatchStarts.push_back(pendingAwake.size());
}

void SceneRuntime::EndAwakeBatch() {
    const size_t first = awakeBatchStarts.back();
    awakeBatchStarts.pop_back();
    --awakeBatchDepth;
    // This batch's objects wake now, even inside an outer batch; what their hooks make wakes
    // at once, as outside any batch.
    std::vector<std::weak_ptr<Component>> mine(pendingAwake.begin() + static_cast<std::ptrdiff_t>(first),
                                               pendingAwake.end());
    pendingAwake.resize(first);
    const int outerDepth = std::exchange(awakeBatchDepth, 0);
    for (auto& w : mine)
        if (auto c = w.lock()) SyncComponent(c.get());
    awakeBatchDepth = outerDepth;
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
    if (!c || c->dying_ || !c->owner_ || c->owner_->dying_) return;
    auto keep = std::static_pointer_cast<Component>(c->shared_from_this());
    c->dying_ = true;
    c->destroyRequested_ = true;
    if (c->enableSent_) {
        c->enableSent_ = false;
        CallOnDisable(*c);
    }
    StopRoutinesOf(c);
    if (c->awoken_) CallOnDestroy(*c);
    GameObject* go = c->owner_;
    if (!go) return;  // its object went meanwhile, and took it along
    for (auto& slot : go->components_)
        if (slot.get() == c) slot = nullptr;
    go->lookups_.clear();
    componentGaps.push_back(std::static_pointer_cast<GameObject>(go->shared_from_this()));
    c->owner_ = nullptr;
}

void SceneRuntime::DestroyNow(GameObject* root) {
    if (!root || root->dying_ || !root->scene_) return;
    // The tree, marked as dying. A part already dying belongs to a destroy under way further
    // out (this one was started from its hooks): it is cut loose and left to that one.
    std::vector<std::shared_ptr<GameObject>> doomed;
    auto take = [&](GameObject* go) {
        go->dying_ = true;
        go->destroyRequested_ = true;
        doomed.push_back(std::static_pointer_cast<GameObject>(go->shared_from_this()));
    };
    take(root);
    for (size_t i = 0; i < doomed.size(); ++i) {
        const auto& children = doomed[i]->node().children();
        for (size_t k = 0; k < children.size();) {
            GameObject* child = children[k]->gameObject();
            if (child->dying_) {
                child->node().SetParent(nullptr, true);
                continue;
            }
            take(child);
            ++k;
        }
    }
    // Disable everything first, then destroy: a destroy hook sees its siblings disabled. By
    // index and holding each component, as hooks may add or destroy components.
    for (size_t i = 0; i < doomed.size(); ++i)
        for (size_t j = 0; j < doomed[i]->components_.size(); ++j) {
            std::shared_ptr<Component> c = doomed[i]->components_[j];
            if (c && c->enableSent_) {
                c->enableSent_ = false;
                CallOnDisable(*c);
            }
        }
    for (size_t i = 0; i < doomed.size(); ++i)
        for (size_t j = 0; j < doomed[i]->components_.size(); ++j) {
            std::shared_ptr<Component> c = doomed[i]->components_[j];
            if (!c || c->dying_) continue;
            c->dying_ = true;
            c->destroyRequested_ = true;
            StopRoutinesOf(c.get());
            if (c->awoken_) CallOnDestroy(*c);
        }
    // Objects the hooks put under the dying ones die with them, before their parents go.
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < doomed.size(); ++i)
            for (SceneNode* child : doomed[i]->node().children())
                if (!child->gameObject()->dying_) {
                    DestroyNow(child->gameObject());
                    found = true;
                    break;
                }
    }
    // Leaf first, so each node leaves the end of its parent's child list.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = it->get();
        go->node().SetParent(nullptr, false);
        RemoveFromScene(go);
        for (auto& c : go->components_)
            if (c) c->owner_ = nullptr;
        go->lookups_.clear();
    }
}

void SceneRuntime::DestroyEverythingIn(Scene* scene) {
    // By index: objects the hooks make in this scene join the end of the list and go too.
    auto& objs = scene->objects_;
    for (size_t i = 0; i < objs.size(); ++i)
        if (GameObject* go = objs[i].get(); go && !go->dying_) DestroyNow(go->node().root()->gameObject());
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
            if (auto* go = dynamic_cast<GameObject*>(obj.get())) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(obj.get())) DestroyComponentNow(c);
        }
    }
}

void SceneRuntime::Compact() {
    for (Scene* s : Loaded()) {
        for (int p = 0; p < 3; ++p) {
            if (s->tickingGaps_[p] == 0) continue;
            auto& list = s->ticking_[p];
            size_t kept = s->tickingFirstGap_[p];
            for (size_t i = kept; i < list.size(); ++i)
                if (list[i]) {
                    list[i]->tickSlot_[p] = kept;
                    list[kept++] = list[i];
                }
            list.resize(kept);
            s->tickingGaps_[p] = 0;
        }
        if (s->emptySlots_ == 0) continue;
        // Churn is mostly of recent objects, so the pass starts at the first gap, not the start.
        auto& objs = s->objects_;
        size_t kept = s->firstGap_;
        for (size_t i = kept; i < objs.size(); ++i)
            if (objs[i]) {
                objs[i]->sceneSlot_ = kept;
                if (kept != i) objs[kept] = std::move(objs[i]);
                ++kept;
            }
        objs.resize(kept);
        s->emptySlots_ = 0;
    }
    for (auto& w : std::exchange(componentGaps, {}))
        if (auto go = w.lock()) std::erase(go->components_, nullptr);
    if (std::exchange(routinesEnded, false)) std::erase_if(routines, [](const RoutineEntry& r) { return r.done; });
}

void SceneRuntime::RunPendingStarts() {
    // Starts may enable more components; those join the list and start in this same call.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        auto c = pendingStarts[i].lock();
        if (!c || c->started_ || !c->enableSent_ || c->destroyRequested_) continue;
        if (!c->owner_ || c->owner_->destroyRequested_) continue;  // destroyed before its first update
        c->started_ = true;
        CallStart(*c);
    }
    // Those disabled before their start leave too: enabling one queues it again (a pool's hidden
    // copies would otherwise be walked every frame for as long as they stay hidden).
    std::erase_if(pendingStarts, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->started_ || !c->enableSent_;
    });
}

RoutineHandle SceneRuntime::StartRoutine(Component* host, RoutineStep step, std::weak_ptr<const void> owner,
                                         bool hasOwner) {
    if (!host || !host->owner_ || !host->owner_->activeInHierarchy()) {
        Log::Warning("A routine can't start on an inactive or destroyed component");
        return {};
    }
    host->hadRoutines_ = true;
    RoutineEntry e{nextRoutineId++, std::static_pointer_cast<Component>(host->shared_from_this()),
                   std::move(owner), hasOwner, std::make_shared<RoutineStep>(std::move(step)), Wait::NextFrame(), 0, 0, 0,
                   false};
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
    if (it == routines.end() || it->id != id)
        it = std::find_if(routines.begin(), routines.end(), [&](const RoutineEntry& e) { return e.id == id; });
    if (it == routines.end() || it->done) return;
    it->wait = next;
    switch (next.kind) {
        case Wait::Kind::Done: it->done = true; routinesEnded = true; break;
        case Wait::Kind::FixedStep: it->issuedSerial = fixedSerial; break;
        case Wait::Kind::EndOfFrame: it->issuedSerial = endSerial; break;
        case Wait::Kind::NextFrame: it->issuedFrame = Time::frameCount(); break;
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
            routinesEnded = true;
        }
}

void SceneRuntime::StopRoutinesOf(Component* host) {
    // Most components never start one: they skip the walk over every routine.
    if (!std::exchange(host->hadRoutines_, false)) return;
    for (auto& r : routines) {
        if (r.done) continue;
        auto h = r.host.lock();
        if (!h || h.get() == host) {
            r.done = true;
            routinesEnded = true;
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
    const long long frame = Time::frameCount();
    const size_t count = routines.size();  // routines started now wait for the next round
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        RoutineEntry& r = routines[i];
        if (r.done) continue;
        if (r.wait.kind == Wait::Kind::NextFrame ? r.issuedFrame >= frame : r.issuedSerial >= serial) continue;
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
            routinesEnded = true;
            continue;
        }
        Advance(i);
    }
}

void SceneRuntime::UnloadNow(Scene* scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    std::shared_ptr<Scene> keep = *it;
    for (size_t i = 0; i < engine.modules().size(); ++i) engine.modules()[i]->OnSceneUnloading(*scene);
    DestroyEverythingIn(scene);
    scene->loaded_ = false;
    scenes.erase(std::find(scenes.begin(), scenes.end(), keep));
    if (active == scene) active = scenes.empty() ? nullptr : scenes.front().get();
    sceneUnloaded.Invoke(scene);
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
