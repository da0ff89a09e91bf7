#include "engine/core/Random.h"

namespace tl {

namespace {

constexpr uint64_t kDefaultSeed = 0x7117e100Bu;

constexpr uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr uint64_t SeedWord(uint64_t seed, int index) {
    uint64_t x = seed;
    uint64_t w = SplitMix64(x);
    if (index == 1) w = SplitMix64(x);
    return w;
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// 24 random bits over 2^24 - 1, so both 0 and 1 can come up.
float UnitInclusive(uint64_t bits) {
    return static_cast<float>(bits >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace

uint64_t Random::seed_ = kDefaultSeed;
uint64_t Random::state_[2] = {SeedWord(kDefaultSeed, 0), SeedWord(kDefaultSeed, 1)};

void Random::InitState(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    state_[0] = SplitMix64(x);
    state_[1] = SplitMix64(x);
    if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;  // xoroshiro must not be all zero
}

uint64_t Random::Seed() { return seed_; }

// xoroshiro128+.
uint64_t Random::NextU64() {
    const uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = Rotl(s1, 37);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection on the high 32 bits (the strong ones) keeps the draw unbiased.
    const uint64_t limit = (1ull << 32) - ((1ull << 32) % span);
    uint64_t r;
    do {
        r = NextU64() >> 32;
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = UnitInclusive(NextU64());
    // This form lands exactly on each end at v = 0 and v = 1.
    float r = minInclusive * (1.f - v) + maxInclusive * v;
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    if (r < lo) r = lo;
    if (r > hi) r = hi;
    return r;
}

float Random::Value() { return UnitInclusive(NextU64()); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // One draw per statement: argument order is unspecified and would differ by compiler.
        const float x = Range(-1.f, 1.f);
        const float y = Range(-1.f, 1.f);
        const float z = Range(-1.f, 1.f);
        const Vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.f, 1.f);
        const float y = Range(-1.f, 1.f);
        const Vec2 p(x, y);
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace tl
