#pragma once
// The one seeded random source. Every draw in the game goes through it, so a seed fixes a run.
#include <cstdint>
#include "engine/core/Math.h"

namespace tl {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    static float Value();                 // [0, 1]
    static Vec3 InsideUnitSphere();       // a point in the unit ball
    static Vec2 InsideUnitCircle();
    static uint64_t NextU64();

private:
    static uint64_t state_[2];
    static uint64_t seed_;
};

}  // namespace tl
