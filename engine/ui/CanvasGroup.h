#pragma once
// Fades and switches off input for a whole subtree: alpha multiplies every graphic below;
// interactable false makes the buttons below unclickable (they still catch the pointer);
// blocksRaycasts false lets the pointer pass through the subtree.
#include "engine/scene/Component.h"

namespace tl {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // start afresh instead of combining with the groups above
};

}  // namespace tl
