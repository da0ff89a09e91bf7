/*
 * Keeps haptic requests as plain data in a state object fetched from the current engine context on
 * every call. Play checks the enabled flag, stamps the request with the clock, trims the list and
 * raises the preset's count; Requests and Count read those back. The names and pulse patterns
 * stand apart from that state and depend only on the preset's value.
 */
#include "engine/services/Haptics.h"

#include <array>
#include <string>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace tl {

namespace {

// SoftImpact is 8, so this is 9. A preset added after it would be out of range for the pattern
// table, Play and Count until this names the new last one.
constexpr size_t kPresetCount = static_cast<size_t>(HapticPreset::SoftImpact) + 1;

struct HapticsState {
    bool enabled = true;
    std::deque<HapticRequest> requests;
    std::array<int, kPresetCount> counts{};
    // Empty until SetClock; Play tests it first, since calling an empty std::function throws.
    std::function<double()> clock;
};

HapticsState& State() { return EngineContext::Current().Get<HapticsState>(); }

}  // namespace

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    return "Unknown";
}

// Rows are found by enum value, so their order must match HapticPreset. A value outside the enum
// gets row 0.
const std::vector<HapticPulse>& HapticPattern(HapticPreset preset) {
    static const std::array<std::vector<HapticPulse>, kPresetCount> patterns = {{
        {{0.f, 0.01f, 0.3f}},                                            // Selection
        {{0.f, 0.03f, 0.5f}, {0.1f, 0.05f, 1.f}},                         // Success
        {{0.f, 0.05f, 0.8f}, {0.15f, 0.05f, 0.5f}},                       // Warning
        {{0.f, 0.04f, 0.8f}, {0.1f, 0.04f, 0.8f}, {0.2f, 0.08f, 1.f}},   // Failure
        {{0.f, 0.02f, 0.4f}},                                            // LightImpact
        {{0.f, 0.03f, 0.7f}},                                            // MediumImpact
        {{0.f, 0.04f, 1.f}},                                             // HeavyImpact
        {{0.f, 0.015f, 1.f}},                                            // RigidImpact
        {{0.f, 0.06f, 0.5f}},                                            // SoftImpact
    }};
    const size_t i = static_cast<size_t>(preset);
    return patterns[i < kPresetCount ? i : 0];
}

void Haptics::Play(HapticPreset preset) {
    HapticsState& s = State();
    const size_t i = static_cast<size_t>(preset);
    if (!s.enabled || i >= kPresetCount) return;
    s.requests.push_back({preset, s.clock ? s.clock() : 0.0});
    // Trimming after the push keeps the newest: the 1025th request drops the first, leaving 1024,
    // while the counts still include both.
    if (s.requests.size() > kMaxKept) s.requests.pop_front();
    s.counts[i]++;
    Log::Debug(std::string("Haptic: ") + HapticPresetName(preset));
}

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Haptics::Enabled() { return State().enabled; }
const std::deque<HapticRequest>& Haptics::Requests() { return State().requests; }

int Haptics::Count(HapticPreset preset) {
    const size_t i = static_cast<size_t>(preset);
    return i < kPresetCount ? State().counts[i] : 0;
}

void Haptics::Clear() {
    State().requests.clear();
    State().counts.fill(0);
}

void Haptics::SetClock(std::function<double()> clock) { State().clock = std::move(clock); }

}  // namespace tl
