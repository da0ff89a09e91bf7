#pragma once
// A component that writes each hook it receives as "<name>:<hook>" to a list the test owns, and
// may act inside any of them (destroy, create, move...).
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/GameObject.h"

namespace tl::test {

class HookProbe : public Component {
public:
    using Action = std::function<void(HookProbe&)>;
    HookProbe(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}

    Action onAwake, onStart, onUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Run("Start", onStart); }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override {
        // Written to the test's list, not to this component: it is freed right after.
        if (!gameObject()) Note("OnDestroy without its object");
        Run("OnDestroy", onDestroy);
    }

private:
    void Note(const char* hook) { calls_.push_back(name_ + ":" + hook); }
    void Run(const char* hook, const Action& action) {
        Note(hook);
        if (action) action(*this);
    }
    std::vector<std::string>& calls_;
    std::string name_;
};

}  // namespace tl::test
