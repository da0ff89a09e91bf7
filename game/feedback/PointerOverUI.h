#pragma once
// Whether the pointer is over a UI element this frame (false while no UI is in the loop).
namespace tl {

struct PointerOverUI {
    static bool Test();
};

}  // namespace tl
