/*
 * Runs the frame callback until it returns false and then the finish callback, either in a plain
 * loop or from the browser's main loop, where a heap object carries both callbacks.
 */
#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <utility>

namespace tl {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const int code = loop->finish();
    // Only after finish has run, since the callback lives inside this object; the exit code is
    // already copied out.
    delete loop;
    emscripten_force_exit(code);
}

}  // namespace

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    // 0 frames per second: one per animation frame. `true`: this call does not return.
    emscripten_set_main_loop_arg(BrowserFrame, new BrowserLoop{std::move(frame), std::move(finish)}, 0, true);
    return 0;
}
#else
int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}
#endif

}  // namespace tl
