#pragma once
// What the loop needs from the machine it runs on: events, a frame clock and a place to show
// the frame. A window backend and a headless one implement it.
#include <string>
#include "engine/core/Math.h"

namespace tl {

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool IsHeadless() const = 0;
    // Reads the OS's events (input, focus, quit) for this frame.
    virtual void PumpEvents() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void RequestQuit() = 0;
    virtual bool HasFocus() const = 0;
    // Real seconds since the previous call (headless: a fixed 1/60 s).
    virtual double FrameDelta() = 0;
    // Shows the drawn frame; may wait to honour the target frame rate.
    virtual void Present(int targetFrameRate) = 0;
    // Drawable size in pixels (headless: the size it pretends to have).
    virtual Vec2 ScreenSize() const = 0;
    // Edges of the screen hidden by a notch, rounded corners or system bars, in pixels:
    // x left, y bottom, z right, w top. Zero where the platform reports none.
    virtual Vec4 SafeAreaInsets() const { return {0, 0, 0, 0}; }
};

// No window, no GL, no audio: fixed 1/60 s frames as fast as the CPU allows.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(Vec2 size = {540, 960}) : size_(size) {}
    bool IsHeadless() const override { return true; }
    void PumpEvents() override {}
    bool QuitRequested() const override { return quit_; }
    void RequestQuit() override { quit_ = true; }
    bool HasFocus() const override { return true; }
    double FrameDelta() override { return 1.0 / 60.0; }
    void Present(int) override {}
    Vec2 ScreenSize() const override { return size_; }
    Vec4 SafeAreaInsets() const override { return insets_; }
    // Tests and tools pose as another phone.
    void SetScreenSize(Vec2 size) { size_ = size; }
    void SetSafeAreaInsets(Vec4 insets) { insets_ = insets; }

private:
    Vec2 size_;
    Vec4 insets_{0, 0, 0, 0};
    bool quit_ = false;
};

}  // namespace tl
