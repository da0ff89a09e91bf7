/*
 * Gives game code static access to the current engine's input state and lets callers inject events
 * into it. Queries look the module up on each call and read as no input when there is no engine or
 * module. Injection goes through Push, which adds the module if the engine lacks one, and drops
 * the event when there is no engine. Injected events share the queue that the module fills from
 * SDL.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace tl {

namespace {

// Uses Find, not Module, so that reading input never adds a module to the engine. Callers must
// handle null.
const InputState* State() {
    InputModule* m = Input::Find();
    return m ? &m->state() : nullptr;
}

void Push(const InputEvent& e) {
    if (InputModule* m = Input::Module()) m->state().Push(e);
}

// touches() returns a reference, so the empty list needs static storage to outlive the call.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

}  // namespace

InputModule* Input::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<InputModule>() : nullptr;
}

InputModule* Input::Module() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // Looks for an existing module first, so repeated injections reach the same state.
    if (auto* m = engine->GetModule<InputModule>()) return m;
    return engine->AddModule<InputModule>(engine->platform());
}

Vec2 Input::mousePosition() { auto* s = State(); return s ? s->mousePosition() : Vec2(0, 0); }
Vec2 Input::mouseDelta() { auto* s = State(); return s ? s->mouseDelta() : Vec2(0, 0); }
Vec2 Input::mouseScrollDelta() { auto* s = State(); return s ? s->mouseWheel() : Vec2(0, 0); }
bool Input::GetMouseButton(int b) { auto* s = State(); return s && s->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { auto* s = State(); return s && s->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { auto* s = State(); return s && s->GetMouseButtonUp(b); }

int Input::touchCount() { return int(touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // The sign test comes first, so a negative index never reaches the cast to size_t.
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { auto* s = State(); return s ? s->touches() : NoTouches(); }

bool Input::GetKey(Key k) { auto* s = State(); return s && s->GetKey(k); }
bool Input::GetKeyDown(Key k) { auto* s = State(); return s && s->GetKeyDown(k); }
bool Input::GetKeyUp(Key k) { auto* s = State(); return s && s->GetKeyUp(k); }
bool Input::anyKeyDown() { auto* s = State(); return s && s->anyKeyDown(); }

Vec2 Input::screenSize() {
    Engine* engine = Engine::Current();
    return engine ? engine->platform().ScreenSize() : Vec2(0, 0);
}

// Has no effect while the engine has no module, and does not add one.
void Input::SetSimulateMouseWithTouches(bool on) {
    if (InputModule* m = Find()) m->state().simulateMouseWithTouches = on;
}

using EventType = InputEvent::Type;

// The barrier between the two events puts press and release in separate frames. The one at the end
// keeps the next injected event out of the release frame, so two taps in a row stay distinct.
void Input::InjectTap(Vec2 p, int finger) {
    InjectPointerDown(p, finger);
    InjectFrameBarrier();
    InjectPointerUp(p, finger);
    InjectFrameBarrier();
}
// The event's integer holds the finger id for touches, the button for MouseButton and the key code
// for Key; the kinds that need none pass 0.
void Input::InjectPointerDown(Vec2 p, int finger) { Push({EventType::TouchDown, p, finger, true}); }
void Input::InjectPointerMove(Vec2 p, int finger) { Push({EventType::TouchMove, p, finger, true}); }
void Input::InjectPointerUp(Vec2 p, int finger) { Push({EventType::TouchUp, p, finger, false}); }
void Input::InjectPointerCancel(int finger) { Push({EventType::TouchCancel, {0, 0}, finger, false}); }
void Input::InjectMouseMove(Vec2 p) { Push({EventType::MouseMove, p, 0, false}); }
void Input::InjectMouseButton(int button, bool down, Vec2 p) { Push({EventType::MouseButton, p, button, down}); }
void Input::InjectWheel(Vec2 d) { Push({EventType::Wheel, d, 0, false}); }
void Input::InjectKey(Key k, bool down) { Push({EventType::Key, {0, 0}, int(k), down}); }
// Same pattern as InjectTap: down, barrier, up, barrier.
void Input::InjectKeyPress(Key k) {
    InjectKey(k, true);
    InjectFrameBarrier();
    InjectKey(k, false);
    InjectFrameBarrier();
}
void Input::InjectFrameBarrier() { Push({EventType::FrameBarrier, {0, 0}, 0, false}); }

}  // namespace tl
