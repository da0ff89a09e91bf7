// The UI properties animation tracks can drive out of the box: a canvas group's alpha and a
// rect's anchored position (UI objects ignore their node's local position).
#include "engine/anim/UiBindings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"

namespace tl {

namespace {

template <typename C, typename Field>
BoundProperty Bind(Field field) {
    return {[field](GameObject& go, float& v) {
                C* c = go.GetComponent<C>();
                if (c) v = field(*c);
                return c != nullptr;
            },
            [field](GameObject& go, float v) {
                if (C* c = go.GetComponent<C>()) field(*c) = v;
            }};
}

}  // namespace

void AddUiBindings(std::map<std::string, BoundProperty, std::less<>>& out) {
    out["CanvasGroup.alpha"] = Bind<CanvasGroup>([](CanvasGroup& g) -> float& { return g.alpha; });
    out["RectNode.anchoredPosition.x"] = Bind<RectNode>([](RectNode& r) -> float& { return r.anchoredPosition.x; });
    out["RectNode.anchoredPosition.y"] = Bind<RectNode>([](RectNode& r) -> float& { return r.anchoredPosition.y; });
}

}  // namespace tl
