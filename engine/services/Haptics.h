#pragma once
// The haptics service. Phones vibrate; this desktop and headless stand-in records each request
// (tests read the list) and writes it to the verbose log. Nothing vibrates.
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace tl {

enum class HapticPreset {
    Selection,     // a light tick: a value changed, a die bounced
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,   // short and hard
    SoftImpact,    // long and dull
};

const char* HapticPresetName(HapticPreset preset);  // "Selection", "MediumImpact", ...

// One buzz of a pattern: start and length in seconds, strength in (0, 1].
struct HapticPulse {
    float start;
    float duration;
    float amplitude;
};

// The pulses a device would play for a preset (for a real backend, and for the curious).
const std::vector<HapticPulse>& HapticPattern(HapticPreset preset);

struct HapticRequest {
    HapticPreset preset;
    double time;  // the service clock at the request (see Haptics::SetClock)
};

class Haptics {
public:
    // Requests kept for reading; older ones are dropped so a long bot run stays small.
    static constexpr size_t kMaxKept = 1024;

    // Plays the preset: records it and logs "Haptic: <name>" at verbose level.
    // While disabled the request is dropped: neither recorded nor counted.
    static void Play(HapticPreset preset);

    static void SetEnabled(bool enabled);
    static bool Enabled();

    // The most recent requests, oldest first (at most kMaxKept).
    static const std::deque<HapticRequest>& Requests();
    // Requests of `preset` since the last Clear, including any no longer kept.
    static int Count(HapticPreset preset);
    // Forgets every request and count (the enabled flag and clock stay).
    static void Clear();

    // Where request times come from; the engine sets its game clock. Default: always 0.
    static void SetClock(std::function<double()> clock);
};

}  // namespace tl
