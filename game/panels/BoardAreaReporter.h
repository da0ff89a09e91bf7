#pragma once
// Tells the board camera which part of the screen a panel leaves free for the board: the rect
// of the object it sits on, while that object is shown. A panel puts one between its top bar
// and its bottom controls, so the board always fits between them, whatever the screen.
#include "engine/scene/Component.h"

namespace tl {

class BoardAreaReporter : public Component {
protected:
    void OnEnable() override { Report(); }
    void LateUpdate() override { Report(); }

private:
    void Report();
};

}  // namespace tl
