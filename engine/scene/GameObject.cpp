/*
 * Creation, attachment, moves between scenes and destruction are handed to SceneRuntime, while the
 * walks up and down the hierarchy are done here. Each object stores only its own active flag;
 * whether it is active in the hierarchy is worked out from its parents and kept until the shared
 * change count moves. Code that changes a flag, a parent or a scene must therefore bump that
 * count, or stale answers are returned.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRuntime.h"

namespace tl {

unsigned detail::NextLookupTypeId() {
    static unsigned next = 0;
    return next++;
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    return SceneRuntime::Get().CreateObject(std::move(name), scene);
}

GameObject* GameObject::CreateChild(SceneNode& parent, std::string name) {
    GameObject* go = SceneRuntime::Get().CreateObject(std::move(name), parent.gameObject()->scene());
    go->node().SetParent(&parent, false);
    return go;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // The count starts at 1 and the stamp at 0, so the first call on a new object does the walk.
    if (activeAnsweredAt_ == activityChanges_) return activeAnswer_;
    bool active = scene_ != nullptr;
    for (const SceneNode* n = &node_; n && active; n = n->parent()) active = n->gameObject()->activeSelf_;
    activeAnswer_ = active;
    activeAnsweredAt_ = activityChanges_;
    return active;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Comes before RefreshActivation, so that an activeInHierarchy call made from there walks
    // again.
    ActivityChanged();
    if (scene_) SceneRuntime::Get().RefreshActivation(this);
}

void GameObject::Attach(std::shared_ptr<Component> c) { SceneRuntime::Get().AttachComponent(this, std::move(c)); }

void GameObject::FollowParentScene() {
    const SceneNode* parent = node_.parent();
    Scene* target = parent ? parent->gameObject()->scene_ : nullptr;
    if (target && scene_ && target != scene_) SceneRuntime::Get().MoveSubtree(this, target);
}

void GameObject::VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& f) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!f(*this)) return;
    for (SceneNode* child : node_.children()) {
        bool stop = false;
        // A false from f ends the whole walk, not just one branch. The recursive call returns
        // nothing, so this wrapper notes the false in stop and each level leaves its loop.
        child->gameObject()->VisitTreeImpl(includeInactive, [&](const GameObject& g) {
            if (stop) return false;
            if (!f(g)) stop = true;
            return !stop;
        });
        if (stop) return;
    }
}

void GameObject::Destroy(GameObject* go) {
    if (go) SceneRuntime::Get().RequestDestroy(go);
}

void GameObject::Destroy(GameObject* go, float delaySeconds) {
    if (go) SceneRuntime::Get().RequestDestroyDelayed(go, delaySeconds);
}

void GameObject::Destroy(Component* c) {
    if (c) SceneRuntime::Get().RequestDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (go && go->scene_) SceneRuntime::Get().DestroyNow(go);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->node().root()->gameObject();
    auto& rt = SceneRuntime::Get();
    rt.MoveToScene(root, rt.EnsureKeepAlive());
}

// SceneNode's lookup by name lives here, where the object's name is known.
SceneNode* SceneNode::Find(std::string_view path) const {
    // For "a/b" the first pass matches "a" and leaves "b"; the second finds no slash, takes "b"
    // whole and empties the path. An empty path gives this node itself. The first child with a
    // matching name is taken with no backtracking: if two are named "a" and only the second has a
    // "b", the result is null.
    const SceneNode* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneNode* next = nullptr;
        for (SceneNode* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneNode*>(cur);
}

}  // namespace tl
