#pragma once
// A button that slides a panel (an inventory drawer) out and back. The panel starts hidden; a
// click shows it and plays its "Open" trigger, the next one plays "Close" and hides it once the
// closing has had 0.15 s of real time.
#include <string>
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

class ButtonPressed : public Component {
public:
    static constexpr float kHideDelay = 0.15f;

    Ref<GameObject> inventoryObj;  // the panel, with an animation controller
    bool isOpen = false;

    // The button's handler.
    void OnButtonClick();
    // Sets the trigger on the panel's animation controller when both exist.
    void ExecuteTrigger(const std::string& trigger);

protected:
    void Start() override;

private:
    DelayedRoutine pendingHide_;
};

}  // namespace tl
