#pragma once
// A pool of copies of one template: copies wait deactivated under `pivot` and are lent and
// returned instead of being made and destroyed. Lends the oldest unused copy first and grows
// without limit. When the pool ends it destroys every copy it made, lent or not, so a pool that
// dies with its scene leaves nothing behind.
//
// T is a PooledObject component on the template's root.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/pools/PooledObject.h"

namespace tl::Generics {

template <typename T>
class ObjectPool {
    static_assert(std::is_base_of_v<PooledObject, T>);

public:
    struct Params {
        std::string templatePath;       // what is copied; an unregistered name makes no copies
        int startCount = 0;             // 0..10000: copies made at once, and what ResetToStartCount keeps
        GameObject* pivot = nullptr;    // parent of unused copies; null: roots of the active scene
        bool changePivot = false;       // lent copies leave the pivot (become roots)
    };

    explicit ObjectPool(Params params)
        : template_(std::move(params.templatePath)),
          startCount_(std::clamp(params.startCount, 0, 10000)),
          pivot_(params.pivot),
          changePivot_(params.changePivot),
          alive_(std::make_shared<ObjectPool*>(this)) {
        for (int i = 0; i < startCount_; ++i)
            if (T* obj = CreateObj()) unusedObjects.push_back(obj);
    }
    ~ObjectPool() { DestroyAll(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A new copy under the pivot, deactivated; null when the template is missing or lacks a T.
    T* CreateObj() {
        GameObject* go = Resources::Instantiate(template_, pivot_ ? &pivot_->node() : nullptr);
        if (!go) {
            Log::Error("Pool template missing: " + template_);
            return nullptr;
        }
        T* obj = go->GetComponent<T>();
        if (!obj) {
            Log::Error("Pool template has no pooled component: " + template_);
            GameObject::DestroyImmediate(go);
            return nullptr;
        }
        obj->OnReturnedPoolObj();
        return obj;
    }

    // Lends the oldest unused copy (a new one when none is left). Null only when no copy can be
    // made.
    T* GetObject() {
        DropGone();
        T* obj = nullptr;
        if (!unusedObjects.empty()) {
            obj = unusedObjects.front().get();
            unusedObjects.erase(unusedObjects.begin());
        } else {
            obj = CreateObj();
        }
        if (!obj) return nullptr;
        usedObjects.push_back(obj);
        if (changePivot_) obj->node().SetParent(nullptr, true);
        std::weak_ptr<ObjectPool*> alive = alive_;
        obj->SetReturnAction([alive](PooledObject* o) {
            if (auto pool = alive.lock()) (*pool)->ReturnObject(static_cast<T*>(o));
            else GameObject::Destroy(o->gameObject());
        });
        obj->OnInitPoolObj();
        return obj;
    }

    void ReturnObject(T* obj) {
        if (!obj || !obj->gameObject() || obj->gameObject()->IsDestroyRequested()) return;
        if (!Contains(usedObjects, obj)) {
            if (Contains(unusedObjects, obj)) {
                Log::Error("Returned object already in unused? " + obj->gameObject()->name());
                return;
            }
            Log::Error("Returned object does not belong to this pool? " + obj->gameObject()->name());
            usedObjects.push_back(obj);
        }
        obj->node().SetParent(pivot_ ? &pivot_->node() : nullptr, true);
        obj->OnReturnedPoolObj();
        Remove(usedObjects, obj);
        unusedObjects.push_back(obj);
    }

    // Returns every lent copy, the last lent first.
    void ForceReturnAllObjects() {
        const auto used = usedObjects;
        for (auto it = used.rbegin(); it != used.rend(); ++it)
            if (T* obj = it->get()) ReturnObject(obj);
        usedObjects.clear();
    }

    // Destroys every lent copy at once.
    void ForceDeleteAllUsed() {
        const auto used = std::move(usedObjects);
        usedObjects.clear();
        for (const Ref<T>& r : used)
            if (T* obj = r.get()) GameObject::DestroyImmediate(obj->gameObject());
    }

    // Trims the unused copies back towards the start count; lent copies are never trimmed.
    void ResetToStartCount() {
        DropGone();
        const int total = static_cast<int>(usedObjects.size() + unusedObjects.size());
        if (total <= startCount_) return;
        Log::Debug("Too many " + template_ + " " + ToText(total) + " / " + ToText(startCount_));
        const int k = std::min(total - startCount_, static_cast<int>(unusedObjects.size()));
        if (k <= 0) return;
        Log::Debug("Delete " + template_ + ": " + ToText(k));
        for (int i = 0; i < k; ++i) {
            Ref<T> last = unusedObjects.back();
            unusedObjects.pop_back();
            if (T* obj = last.get()) GameObject::DestroyImmediate(obj->gameObject());
        }
    }

    // Destroys every copy, lent or unused (the pool's end; also safe to call twice). Copies
    // already dying are skipped by the engine.
    void DestroyAll() {
        ForceDeleteAllUsed();
        const auto unused = std::move(unusedObjects);
        unusedObjects.clear();
        for (const Ref<T>& r : unused)
            if (T* obj = r.get()) GameObject::DestroyImmediate(obj->gameObject());
    }

    const std::string& templatePath() const { return template_; }
    int startCount() const { return startCount_; }
    int usedCount() const { return static_cast<int>(usedObjects.size()); }
    int unusedCount() const { return static_cast<int>(unusedObjects.size()); }

    // Index 0 of unusedObjects is lent first. Entries whose object was destroyed by others are
    // dropped when the pool next lends or trims.
    std::vector<Ref<T>> unusedObjects;
    std::vector<Ref<T>> usedObjects;

private:
    static bool Contains(const std::vector<Ref<T>>& list, const T* obj) {
        return std::any_of(list.begin(), list.end(), [obj](const Ref<T>& r) { return r.get() == obj; });
    }
    static void Remove(std::vector<Ref<T>>& list, const T* obj) {
        list.erase(std::remove_if(list.begin(), list.end(), [obj](const Ref<T>& r) { return r.get() == obj; }), list.end());
    }
    void DropGone() {
        for (auto* list : {&unusedObjects, &usedObjects})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [](const Ref<T>& r) { return !r || r->gameObject()->IsDestroyRequested(); }),
                        list->end());
    }

    std::string template_;
    int startCount_;
    Ref<GameObject> pivot_;
    bool changePivot_;
    std::shared_ptr<ObjectPool*> alive_;  // return actions of lent copies check it
};

}  // namespace tl::Generics
