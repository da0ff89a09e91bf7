#pragma once
// Cooperative routines: a step function that runs, says what to wait for, and is called again
// when the wait is over. They run on a component and end with it.
#include <cstdint>
#include <functional>
#include <memory>

namespace tl {

class Object;

struct Wait {
    enum class Kind {
        Done,        // the routine has ended
        NextFrame,   // resume after this frame's updates
        EndOfFrame,  // resume after this frame has been drawn
        FixedStep,   // resume after the next physics step
        Seconds,     // resume in the first frame in which the time has passed
    };
    Kind kind = Kind::Done;
    float seconds = 0;
    bool unscaled = false;

    static Wait Done() { return {Kind::Done}; }
    static Wait NextFrame() { return {Kind::NextFrame}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    static Wait ForSeconds(float s, bool unscaledTime = false) { return {Kind::Seconds, s, unscaledTime}; }
};

using RoutineStep = std::function<Wait()>;

// Handle of a started routine. It stays valid after the routine ends; stopping an ended
// routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace tl
