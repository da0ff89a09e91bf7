#pragma once
// Base of scene objects and components, and the weak handle that reads as null once its target
// has been destroyed (removed at the end of the frame in which Destroy was called).
#include <memory>
#include <string>

namespace tl {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy is requested; the object still exists until frame end.
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Handle for Event subscriptions bound to this object's lifetime.
    std::weak_ptr<const void> LifetimeToken() const { return weak_from_this(); }

protected:
    Object() = default;

private:
    friend class SceneRuntime;
    bool destroyRequested_ = false;
    bool dying_ = false;  // its destroy hooks are running or have run: a second destroy is skipped
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <typename U>
    Ref(const Ref<U>& other) { Reset(other.get()); }

    void Reset(T* p = nullptr) {
        raw_ = p;
        weak_ = p ? std::weak_ptr<const Object>(static_cast<const Object*>(p)->weak_from_this()) : std::weak_ptr<const Object>{};
    }
    T* get() const { return (raw_ && !weak_.expired()) ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // True when this handle once pointed at something that is gone now.
    bool Expired() const { return raw_ && weak_.expired(); }

private:
    T* raw_ = nullptr;
    std::weak_ptr<const Object> weak_;
};

}  // namespace tl
