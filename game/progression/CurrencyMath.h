#pragma once
// Currency arithmetic: sums are taken in 64 bits and saturate at the 32-bit limits, so a huge
// reward can't wrap a balance around to a negative one (negative balances stay allowed).
#include <cmath>
#include <cstdint>
#include <limits>

namespace tl {

constexpr int32_t SaturateToInt(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

constexpr int32_t SaturatingAdd(int32_t balance, int64_t amount) {
    // |amount| beyond 2^62 can't change a saturated result, and keeps the sum in range.
    constexpr int64_t kLimit = int64_t{1} << 62;
    if (amount > kLimit) amount = kLimit;
    if (amount < -kLimit) amount = -kLimit;
    return SaturateToInt(int64_t{balance} + amount);
}

// For float products such as amount × multiplier: truncates toward zero like a cast, but
// saturates at the 32-bit limits instead of being undefined; NaN gives 0.
inline int32_t ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace tl
