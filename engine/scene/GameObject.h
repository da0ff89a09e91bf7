#pragma once
// A scene object: a node in the hierarchy with its components. Created with Create (into the
// active scene unless told otherwise), destroyed with Destroy (deferred to the end of the frame).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneNode.h"

namespace tl {

class Component;
class Scene;

namespace detail {
unsigned NextLookupTypeId();
// A small number per type asked for in typed lookups, so an object can remember its answers.
template <typename T> unsigned LookupTypeId() {
    static const unsigned id = NextLookupTypeId();
    return id;
}
}  // namespace detail

class GameObject : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // Creates a child of `parent` (local pose identity), in the parent's scene. A child made
    // under an object that is being destroyed dies with it.
    static GameObject* CreateChild(SceneNode& parent, std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    SceneNode& node() { return node_; }
    const SceneNode& node() const { return node_; }
    Scene* scene() const { return scene_; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first component that is a T. The answer (also "none") is remembered per type until
    // the object's components change, so repeated lookups skip the casts.
    template <typename T> T* GetComponent() const {
        const unsigned type = detail::LookupTypeId<T>();
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({type, found});
        return found;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const SceneNode* n = &node_; n; n = n->parent())
            if (T* t = n->gameObject()->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Destroy is deferred to the end of the frame; children die with their parent. Destroying
    // an object whose destroy hooks are already running does nothing.
    static void Destroy(GameObject* go);
    static void Destroy(GameObject* go, float delaySeconds);  // game time
    static void Destroy(Component* c);
    static void DestroyImmediate(GameObject* go);
    // Keeps the object (a root; a child's root is taken) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

private:
    friend class SceneRuntime;
    friend class Scene;
    friend class SceneNode;
    struct Token {};
public:
    // Use Create; the token keeps construction inside the engine.
    GameObject(Token, std::string name) : name_(std::move(name)), node_(this) {}
private:
    void Attach(std::shared_ptr<Component> c);
    // Called by the node once it has a new parent: a scene owns everything under its roots.
    void FollowParentScene();
    template <typename F> void VisitTree(bool includeInactive, F&& f) const {
        VisitTreeImpl(includeInactive, [&](const GameObject& g) { return f(g); });
    }
    void VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& f) const;

    std::string name_;
    SceneNode node_;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;  // a removed one leaves a null until frame end
    struct Lookup { unsigned type; void* found; };
    mutable std::vector<Lookup> lookups_;  // typed lookups answered since the components last changed
    size_t sceneSlot_ = 0;                 // index in its scene's object list
    static constexpr size_t kNotTicking = static_cast<size_t>(-1);
    size_t tickSlot_[3] = {kNotTicking, kNotTicking, kNotTicking};  // index in its scene's ticking_
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // activeInHierarchy is asked for every object in every frame phase, and walks up the parents:
    // its answer is kept until any object's activity, parent or scene changes (the count below
    // only grows, so an answer from an earlier engine is never taken for a current one).
    static inline unsigned long long activityChanges_ = 1;
    static void ActivityChanged() { ++activityChanges_; }
    mutable unsigned long long activeAnsweredAt_ = 0;
    mutable bool activeAnswer_ = false;
};

}  // namespace tl

// Defined here, where GameObject is complete.
template <typename T>
T* tl::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
