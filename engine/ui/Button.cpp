/*
 * A button's tint and its click both depend on IsInteractable, which is worked out afresh on each
 * call, so a change to a group above takes effect at the next query.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tl {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own node, so a group on the same object counts.
    for (const SceneNode* n = &node(); n; n = n->parent()) {
        bool stop = false;
        for (CanvasGroup* g : n->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Acted on only after this object's other groups have had their say, so their order
            // doesn't matter.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

Color Button::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace tl
