#pragma once
// Named float properties that animation tracks ("property": "bound") can drive, registered by
// the module that owns them, e.g. the UI:
//   AnimationBindings::Register("CanvasGroup.alpha", {
//       [](GameObject& go, float& v) { auto* g = go.GetComponent<CanvasGroup>(); if (g) v = g->alpha; return g != nullptr; },
//       [](GameObject& go, float v) { if (auto* g = go.GetComponent<CanvasGroup>()) g->alpha = v; }});
// A controller looks its properties up when it binds (its first step, or Rebind()).
#include <functional>
#include <string>
#include <string_view>

namespace tl {

class GameObject;

struct BoundProperty {
    // Reads the value; false when the object lacks what the property lives on.
    std::function<bool(GameObject&, float&)> get;
    std::function<void(GameObject&, float)> set;
};

class AnimationBindings {
public:
    // Replaces an earlier registration of the same name.
    static void Register(const std::string& name, BoundProperty property);
    static void Unregister(std::string_view name);
    static const BoundProperty* Find(std::string_view name);
};

}  // namespace tl
