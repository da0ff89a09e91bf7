/*
 * Translates a saved moment between three forms: the clock's DateTime, the raw tick count the base
 * class works in, and the decimal text in the store. GetValue and SetValue handle the text,
 * ToTicks and FromTicks the clock side, and a change callback receives the ticks turned back into
 * a DateTime.
 */
#include "game/progression/TimeData.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/TextExcerpt.h"
#include "game/progression/PlayerDataUtil.h"

namespace tl {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Being a function-local static, the clock is built on first use, whatever the order of static
// initialization.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

TimeData::TimeData(std::string id, DateTime fallback, DateCallback onTimeChanged)
    : PersistentData(std::move(id), ToTicks(fallback),
                     [this](const int64_t& ticks) {
                         if (onTimeChanged_) onTimeChanged_(FromTicks(ticks));
                     }),
      onTimeChanged_(std::move(onTimeChanged)) {}

int64_t TimeData::ToTicks(DateTime t) {
    int64_t ticks = 0;
    // The offset is positive, so the sum can only overflow upwards. A count of 0 (1970) gives
    // 621355968000000000.
    if (__builtin_add_overflow(t.time_since_epoch().count(), kUnixEpochTicks, &ticks))
        return std::numeric_limits<int64_t>::max();
    return ticks;
}

DateTime TimeData::FromTicks(int64_t ticks) {
    int64_t sinceEpoch = 0;
    if (__builtin_sub_overflow(ticks, kUnixEpochTicks, &sinceEpoch)) sinceEpoch = std::numeric_limits<int64_t>::min();
    return DateTime(TimeSpan(sinceEpoch));
}

DateTime TimeData::Now() {
    if (Clock()) return Clock()();
    return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

void TimeData::SetClockForTests(std::function<DateTime()> clock) { Clock() = std::move(clock); }

int64_t TimeData::GetValue() {
    const std::string text = PlayerDataUtil::GetString(dataId, std::to_string(defaultValue));
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: "12x" parses as 12 but stops at the x, so it is refused.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return ticks;
    PlayerDataUtil::KeepUnreadable(dataId, text, "not a decimal tick count: \"" + Excerpt(text) + "\"");
    return defaultValue;
}

void TimeData::SetValue(const int64_t& ticks) { PlayerDataUtil::SetString(dataId, std::to_string(ticks)); }

}  // namespace tl
