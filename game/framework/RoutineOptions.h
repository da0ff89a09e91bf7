#pragma once
// The options every routine starter of the game takes in place of trailing flags, written with
// designated initialisers: `{.unscaledTime = true, .owner = this}`.

namespace tl {

class Object;

// The clock a routine reads, when it steps, and what it belongs to.
struct RoutineOptions {
    // Real time instead of game time: the routine runs on while the time scale is 0 (pause,
    // hit stop, slow motion). Game time (false) stops with the time scale. A loop (`Run`) reads
    // no clock, so there it changes nothing.
    bool unscaledTime = false;
    // Step after every physics step (the fixed step's clock) instead of once per frame after it
    // is drawn. A delayed call always waits in whole frames and ignores this.
    bool fixedUpdate = false;
    // The scene object the callbacks touch. Once it is destroyed the routine ends without
    // calling anything more (no completion). Null: the routine runs until it ends or is
    // stopped, also across scene loads. Not owned; only its lifetime is watched.
    const Object* owner = nullptr;
};

}  // namespace tl
