// The haptics stand-in: what it records, what it logs, and the off switch.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/Haptics.h"

namespace tl {
namespace {

// Haptics and the verbose flag are static state shared by the tests, so the fixture resets them on
// both sides of each test.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::Clear();
        Haptics::SetEnabled(true);
        Haptics::SetClock(nullptr);
    }
    void TearDown() override {
        // Also drops the test's clock, which may capture a local of the test body by reference and
        // must not be called once that body has returned.
        SetUp();
        Log::SetVerbose(false);
    }
    ScopedLogCapture log;
};

TEST_F(HapticsTest, RecordsRequestsInOrderWithTheClock) {
    double now = 0.15;
    // Captures `now` by reference, so assigning to it moves the clock for later requests.
    Haptics::SetClock([&] { return now; });
    Haptics::Play(HapticPreset::MediumImpact);
    now = 0.2;
    Haptics::Play(HapticPreset::Selection);
    Haptics::Play(HapticPreset::Selection);
    // An assertion, since the lines below index into the list.
    ASSERT_EQ(Haptics::Requests().size(), 3u);
    EXPECT_EQ(Haptics::Requests()[0].preset, HapticPreset::MediumImpact);
    EXPECT_DOUBLE_EQ(Haptics::Requests()[0].time, 0.15);
    EXPECT_EQ(Haptics::Requests()[2].preset, HapticPreset::Selection);
    EXPECT_DOUBLE_EQ(Haptics::Requests()[2].time, 0.2);
    EXPECT_EQ(Haptics::Count(HapticPreset::Selection), 2);
    EXPECT_EQ(Haptics::Count(HapticPreset::HeavyImpact), 0);
    // Clears the tallies as well as the list, as the two checks below show.
    Haptics::Clear();
    EXPECT_TRUE(Haptics::Requests().empty());
    EXPECT_EQ(Haptics::Count(HapticPreset::Selection), 0);
}

TEST_F(HapticsTest, LogsOnlyWhenVerbose) {
    Haptics::Play(HapticPreset::Success);
    // Matches the prefix alone, so a line for any preset would fail it.
    EXPECT_EQ(log->Count("Haptic: "), 0);
    Log::SetVerbose(true);
    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(log->CountExact("Haptic: Success"), 1);
}

TEST_F(HapticsTest, DisabledDropsRequests) {
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::Failure);
    EXPECT_TRUE(Haptics::Requests().empty());
    EXPECT_EQ(Haptics::Count(HapticPreset::Failure), 0);
    // The request made while off is dropped, not queued: after one more Play the count is 1, not
    // 2.
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::Failure);
    EXPECT_EQ(Haptics::Count(HapticPreset::Failure), 1);
}

TEST_F(HapticsTest, KeepsTheNewestRequestsButCountsThemAll) {
    // Ten more than the list holds, with only the last one heavy. The oldest ten fall out, yet the
    // light count is still n - 1, so the tallies can't be worked out from the kept list.
    const int n = static_cast<int>(Haptics::kMaxKept) + 10;
    for (int i = 0; i < n; ++i) Haptics::Play(i == n - 1 ? HapticPreset::HeavyImpact : HapticPreset::LightImpact);
    EXPECT_EQ(Haptics::Requests().size(), Haptics::kMaxKept);
    EXPECT_EQ(Haptics::Requests().back().preset, HapticPreset::HeavyImpact);
    EXPECT_EQ(Haptics::Count(HapticPreset::LightImpact), n - 1);
}

TEST_F(HapticsTest, EveryPresetHasANameAndASanePattern) {
    // Walks the enum by value up to SoftImpact; a preset placed after it would not be checked.
    for (int i = 0; i <= static_cast<int>(HapticPreset::SoftImpact); ++i) {
        const auto preset = static_cast<HapticPreset>(i);
        EXPECT_STRNE(HapticPresetName(preset), "Unknown") << i;
        const auto& pulses = HapticPattern(preset);
        ASSERT_FALSE(pulses.empty()) << i;
        float end = 0.f;
        for (const HapticPulse& p : pulses) {
            // `end` is where the previous pulse stopped, so pulses must be sorted by start and may
            // touch but not overlap. The first may start at 0.
            EXPECT_GE(p.start, end) << HapticPresetName(preset) << ": pulses overlap";
            EXPECT_GT(p.duration, 0.f);
            EXPECT_GT(p.amplitude, 0.f);
            EXPECT_LE(p.amplitude, 1.f);
            end = p.start + p.duration;
        }
    }
    EXPECT_STREQ(HapticPresetName(HapticPreset::MediumImpact), "MediumImpact");
}

}  // namespace
}  // namespace tl
