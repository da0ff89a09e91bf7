#pragma once
// A saved moment: a 64-bit count of 100-nanosecond ticks since 0001-01-01 00:00, stored as its
// decimal text ("-" first for negatives).
//
// The ticks count the instant on the system clock (UTC based), so moving between time zones or
// into summer time does not shift timeSince; `time` is that instant, shown in local time by
// whoever formats it. Stored text that is not a decimal integer reads as the default, with a
// warning, and stays in the store until the next write.
#include <chrono>
#include <cstdint>
#include <functional>

#include "game/progression/PersistentData.h"

namespace tl {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns ticks
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

class TimeData : public PersistentData<int64_t> {
public:
    using DateCallback = std::function<void(DateTime)>;

    TimeData(std::string id, DateTime fallback, DateCallback onTimeChanged = nullptr);

    DateTime time() { return FromTicks(value()); }
    void time(DateTime t) { value(ToTicks(t)); }
    // Now minus `time`.
    TimeSpan timeSince() { return Now() - time(); }
    // `time` plus 24 hours, minus now: negative once the 24 hours have passed.
    TimeSpan timeLeftTo24H() { return time() + std::chrono::hours(24) - Now(); }

    static int64_t ToTicks(DateTime t);
    static DateTime FromTicks(int64_t ticks);  // saturates at the ends of the clock's range

    // The clock that timeSince and timeLeftTo24H read; tests replace it (null restores).
    static DateTime Now();
    static void SetClockForTests(std::function<DateTime()> clock);

protected:
    int64_t GetValue() override;
    void SetValue(const int64_t& ticks) override;

private:
    DateCallback onTimeChanged_;
};

}  // namespace tl
