#include "game/screens/ButtonPressed.h"

#include "engine/anim/AnimationController.h"

namespace tl {

void ButtonPressed::Start() {
    if (GameObject* panel = inventoryObj.get()) panel->SetActive(false);
}

void ButtonPressed::OnButtonClick() {
    GameObject* panel = inventoryObj.get();
    if (isOpen) {
        ExecuteTrigger("Close");
        // Without a panel there is nothing to hide (and no owner to stop the call).
        if (panel)
            pendingHide_ = RoutineHelper::DelayedCall(kHideDelay, [panel] { panel->SetActive(false); },
                                                      {.unscaledTime = true, .owner = panel});
        isOpen = false;
        return;
    }
    // Reopened within the closing's delay: the pending hide would take the fresh panel away.
    RoutineHelper::StopRoutine(pendingHide_);
    pendingHide_ = {};
    if (panel) panel->SetActive(true);
    ExecuteTrigger("Open");
    isOpen = true;
}

void ButtonPressed::ExecuteTrigger(const std::string& trigger) {
    if (GameObject* panel = inventoryObj.get())
        if (auto* anim = panel->GetComponent<AnimationController>()) anim->SetTrigger(trigger);
}

}  // namespace tl
