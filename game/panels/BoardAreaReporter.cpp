/*
 * Report takes the bounding box of the rect's screen corners and passes it to the camera as
 * fractions of the screen. When something needed is absent or empty it returns early, and the
 * camera keeps the area it had.
 */
#include "game/panels/BoardAreaReporter.h"

#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"
#include "game/board/CameraMove.h"

namespace tl {

void BoardAreaReporter::Report() {
    CameraMove* cam = CameraMove::IfPresent();
    const RectNode* rect = GetComponent<RectNode>();
    if (!cam || !rect) return;
    const Vec2 screen = Camera::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Starts inside out, so the first corner replaces both limits.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Vec2& c : rect->ScreenCorners()) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // Whole pixels, so a panel's opening tween does not refit the camera every frame.
    lo = glm::round(lo);
    hi = glm::round(hi);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    cam->SetBoardArea({lo.x / screen.x, lo.y / screen.y, hi.x / screen.x, hi.y / screen.y});
}

}  // namespace tl
