#pragma once
// A loaded scene: it owns its objects. Scenes are made by the SceneManager.
#include <memory>
#include <string>
#include <vector>

namespace tl {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle) : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }   // -1 for scenes made at run time
    int handle() const { return handle_; }           // unique per load
    bool isLoaded() const { return loaded_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene in creation order (roots and children). An object destroyed or
    // moved away leaves an empty slot until the end of the frame: skip nulls.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* FindByName(const std::string& name) const;

private:
    friend class SceneRuntime;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<GameObject>> objects_;
    size_t emptySlots_ = 0;  // removed once per frame, in one pass
    size_t firstGap_ = 0;    // where that pass starts: the slots before it have not moved
    // Per frame hook (fixed step, update, late update): the objects with a component that may
    // have it, in the order of objects_; gaps are closed with those of objects_.
    std::vector<GameObject*> ticking_[3];
    size_t tickingGaps_[3] = {0, 0, 0};
    size_t tickingFirstGap_[3] = {0, 0, 0};
};

}  // namespace tl
