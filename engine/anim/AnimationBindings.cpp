/*
 * Keeps one process-wide table from property name to getter and setter. The table is built with
 * the UI properties already in it on first use, whichever call comes first.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>
#include "engine/anim/UiBindings.h"

namespace tl {

namespace {
std::map<std::string, BoundProperty, std::less<>>& Registry() {
    static std::map<std::string, BoundProperty, std::less<>> r = [] {
        std::map<std::string, BoundProperty, std::less<>> m;
        AddUiBindings(m);
        return m;
    }();
    return r;
}
}  // namespace

void AnimationBindings::Register(const std::string& name, BoundProperty property) {
    // Assigns into the node already there, so a controller holding a pointer from Find gets the
    // new functions without binding again.
    Registry()[name] = std::move(property);
}

void AnimationBindings::Unregister(std::string_view name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) r.erase(it);
}

const BoundProperty* AnimationBindings::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

}  // namespace tl
