#pragma once
// Named float properties that animation tracks ("property": "bound") can drive. Built in:
// "CanvasGroup.alpha", "RectNode.anchoredPosition.x", "RectNode.anchoredPosition.y". Other
// modules register their own the same way:
//   AnimationBindings::Register("Gauge.fill", {
//       [](GameObject& go, float& v) { auto* g = go.GetComponent<Gauge>(); if (g) v = g->fill; return g != nullptr; },
//       [](GameObject& go, float v) { if (auto* g = go.GetComponent<Gauge>()) g->fill = v; }});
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
