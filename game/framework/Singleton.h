#pragma once
// The five ways a manager's one instance is found. Each base is generic over the concrete class,
// so every class has its own static instance. A registered instance whose scene object was
// destroyed reads as absent (the registration is a weak handle).
#include <memory>
#include <string>
#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/framework/CustomComponent.h"
#include "game/framework/TypeName.h"

namespace tl {

inline constexpr const char* kSingletonDuplicateMessage = "More than 1 singleton exists: ";

// A data asset loaded by its class name from the content folder.
template <typename T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;
    virtual void Init() = 0;

    static T* Instance() {
        if (instance_) return instance_.get();
        const std::string name = ClassNameWithoutNamespace<T>();
        Log::Debug("SingletonAsset: Load " + name);
        std::shared_ptr<T> loaded = Resources::Load<T>(name);
        if (!loaded) {
            Log::Error("Could not find singleton asset " + name);
            return nullptr;
        }
        instance_ = std::move(loaded);
        instance_->Init();
        return instance_.get();
    }
    // Drops the registration (tests; a content reload).
    static void ResetInstance() { instance_.reset(); }

private:
    static inline std::shared_ptr<T> instance_;
};

template <typename T>
class SingletonAssetCustom : public SingletonAsset<T> {
public:
    // Rebuilds derived lookups after the asset's values change.
    virtual void OnValueChanged() = 0;
};

namespace detail {
// Keeps the first of several found instances and destroys the others' objects.
template <typename T>
T* KeepFirst(std::vector<T*> found, const std::string& nameForMessage) {
    if (found.empty()) return nullptr;
    if (found.size() > 1) {
        for (size_t i = 1; i < found.size(); ++i) GameObject::Destroy(found[i]->gameObject());
        Log::Error(std::string(kSingletonDuplicateMessage) + nameForMessage);
    }
    return found.front();
}

// The creation handlers' shared rule: another live instance wins and this object goes;
// otherwise this one is registered (and, for process-wide kinds, kept across scene loads).
template <typename T>
void RegisterOrRemove(Ref<T>& instance, Component& self, bool keepAlive) {
    T* mine = self.gameObject()->template GetComponent<T>();
    if (instance && instance.get() != mine) {
        Log::Error(std::string(kSingletonDuplicateMessage) + FullTypeNameString<T>());
        GameObject::Destroy(self.gameObject());
        return;
    }
    instance = mine;
    if (keepAlive) GameObject::DontDestroyOnLoad(self.gameObject());
}
}  // namespace detail

// A component created on demand that survives scene loads.
template <typename T>
class SingletonCreate : public Component {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        if (T* t = detail::KeepFirst(FindObjectsOfType<T>(false), FullTypeNameString<T>())) {
            instance_ = t;
            return t;
        }
        const std::string name = ClassNameWithoutNamespace<T>();
        Log::Debug("SingletonCreate: Create " + name);
        GameObject* go = GameObject::Create(name);
        T* t = go->AddComponent<T>();  // its Awake registers it
        instance_ = t;
        return t;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // The registered instance, or nullptr: never finds, creates or logs.
    static T* IfPresent() { return HasInstance() ? Instance() : nullptr; }

    // The creation handler; overrides call it first.
    void Awake() override { detail::RegisterOrRemove(instance_, *this, true); }

private:
    static inline Ref<T> instance_;
};

// A component copied from the template "Singletons/<ClassName>", surviving scene loads.
template <typename T>
class SingletonLoad : public Component {
public:
    virtual void Init() = 0;

    static T* Instance() {
        if (T* t = instance_.get(); t && initialised_.get() == t) return t;
        const std::string name = ClassNameWithoutNamespace<T>();
        if (instance_) {
            // Registered by its own creation handler: only Init is still owed.
        } else if (T* t = detail::KeepFirst(FindObjectsOfType<T>(false), name)) {
            instance_ = t;
        } else {
            const std::string path = "Singletons/" + name;
            Log::Debug("SingletonLoad: Load " + path);
            GameObject* copy = Resources::Instantiate(path);
            if (!copy) {
                Log::Error("Could not find singleton template at path: " + path);
                return nullptr;
            }
            copy->SetName(name);
            if (!instance_) instance_ = copy->GetComponentInChildren<T>(true);
        }
        // Init once per instance that Instance hands out, also for one that registered itself.
        if (T* t = instance_.get(); t && initialised_.get() != t) {
            initialised_ = t;
            t->Init();
        }
        return instance_.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // The registered instance, or nullptr: never finds, creates or logs.
    static T* IfPresent() { return HasInstance() ? Instance() : nullptr; }

    void Awake() override { detail::RegisterOrRemove(instance_, *this, true); }

private:
    static inline Ref<T> instance_;
    static inline Ref<T> initialised_;
};

// A component that must already be in the loaded scene; it lives with its scene.
template <typename T>
class SingletonScene : public CustomComponent {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        const std::string full = FullTypeNameString<T>();
        auto found = FindObjectsOfType<T>(true);
        if (found.size() == 1) Log::Debug("SingletonScene: Found " + full + " in the scene");
        T* t = detail::KeepFirst(std::move(found), full);
        if (!t) {
            Log::Error("Could not find singleton of type: " + full);
            return nullptr;
        }
        instance_ = t;
        // One found before its object was ever active is initialised on first use.
        t->EnsureAwake();
        return instance_.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // The registered instance, or nullptr: never finds, creates or logs.
    static T* IfPresent() { return HasInstance() ? Instance() : nullptr; }
    void OnValueChanged() override {}

protected:
    void Awake() override { detail::RegisterOrRemove(instance_, *this, false); }

private:
    static inline Ref<T> instance_;
};

// The game manager's base.
template <typename T>
class GameManagerBase : public SingletonCreate<T> {};

// For MainBoard, PlayerMovement, EffectManager and InputManager: they keep their own instance,
// register in their creation handler unless another live one exists (then they remove their own
// object quietly), and Instance only returns the field.
template <typename T>
class SelfRegistered {
public:
    static T* Instance() { return instance_.get(); }

protected:
    // Call from the creation handler; false when this one was a duplicate and is going away.
    static bool RegisterSelf(T* self) {
        if (instance_ && instance_.get() != self) {
            GameObject::Destroy(self->gameObject());
            return false;
        }
        instance_ = self;
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace tl
