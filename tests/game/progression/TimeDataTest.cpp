// Saved moments: tick encoding, the 24-hour helpers and unreadable text.
#include <gtest/gtest.h>

#include <chrono>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "game/progression/TimeData.h"

namespace tl {
namespace {

using namespace std::chrono_literals;
using TimeDataTest = test::ProgressionTest;

// 30 December 2026, 12:00, counted from 1970 like DateTime itself: sys_days gives whole days and
// 12h is added before the cast to TimeSpan.
const DateTime kNoon = DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30}.time_since_epoch() + 12h));

// A tick is 100 ns: the 719162 days from year 1 to 1970, times 864000000000 ticks a day, give
// 621355968000000000. value() takes raw ticks, negative ones too, and a second object with the
// same id reads them back.
TEST_F(TimeDataTest, StoredAsDecimalTicksSinceYearOne) {
    TimeData t("lastReward", DateTime{});
    t.time(DateTime{});  // 1970-01-01 00:00
    EXPECT_EQ(Stored("lastReward"), "621355968000000000");
    t.value(-5);
    EXPECT_EQ(Stored("lastReward"), "-5");
    EXPECT_EQ(TimeData::FromTicks(TimeData::ToTicks(kNoon)), kNoon);
    EXPECT_EQ(TimeData("lastReward", DateTime{}).value(), -5);
}

TEST_F(TimeDataTest, TimeLeftTo24HCountsDownPastZero) {
    DateTime now = kNoon;
    // The lambda holds `now` by reference, so adding 25h below moves the clock.
    TimeData::SetClockForTests([&] { return now; });
    TimeData t("lastReward", DateTime{});
    t.time(now);
    EXPECT_EQ(t.timeLeftTo24H(), 24h);
    EXPECT_EQ(t.timeSince(), 0h);
    now += 25h;
    EXPECT_EQ(t.timeLeftTo24H(), -1h);
    EXPECT_EQ(t.timeSince(), 25h);
    // The clock is shared by all TimeData and must be restored before `now` goes out of scope.
    TimeData::SetClockForTests(nullptr);
    EXPECT_LT(std::chrono::abs(TimeData::Now() - DateTime(std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()))), 1min);
}

TEST_F(TimeDataTest, TheCallbackGetsTheDateTime) {
    std::vector<DateTime> seen;
    TimeData t("lastReward", DateTime{}, [&](DateTime d) { seen.push_back(d); });
    t.time(kNoon);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], kNoon);
    TimeData quiet("quiet", DateTime{});
    quiet.time(kNoon);  // no callback given: nothing to call, nothing fails
}

TEST_F(TimeDataTest, TextThatIsNotATickCountReadsAsTheDefault) {
    // The last text is a plain number but exceeds 64 bits.
    for (const char* text : {"", "12abc", "1.5", " 7", "99999999999999999999"}) {
        Prefs::Store().SetString("PlayerData:lastReward", text);
        TimeData t("lastReward", kNoon);
        // Capturing starts after construction, so the warning must come from the read in time().
        ScopedLogCapture log;
        EXPECT_EQ(t.time(), kNoon) << '"' << text << '"';
        EXPECT_TRUE(log->Contains("Could not read saved value PlayerData:lastReward", LogLevel::Warning));
        EXPECT_EQ(Stored("lastReward"), text);
    }
}

}  // namespace
}  // namespace tl
