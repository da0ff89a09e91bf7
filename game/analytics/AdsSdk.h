#pragma once
// The advertising and analytics SDK as the game sees it. This build ships a local stand-in:
// Initialize() reports "initialised" a moment later (real time, so a paused game still starts),
// rewarded videos are always available and finish at once with a reward, and analytics reports
// are appended as JSON lines to analytics.jsonl in the data folder (kept in memory when the game
// has no data folder).
#include <functional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Event.h"

namespace tl {

class AdsSdk {
public:
    static constexpr float kDefaultInitDelay = 0.25f;
    static constexpr const char* kReportFile = "analytics.jsonl";

    // Starts the SDK; it reports initialised after `delaySeconds` of real time. Later calls
    // while it is starting or started do nothing.
    static void Initialize(float delaySeconds = kDefaultInitDelay);
    // Reports initialised now (raising OnInitialized once) when it has not yet.
    static void InitializeNow();
    static bool IsInitialized();
    static Event<>& OnInitialized();

    // Analytics: one report, an event name and its values. Written at once.
    static void Report(const std::string& eventName, nlohmann::json values = nlohmann::json::object());
    // The reports kept in memory (only when there is no data folder), as written lines.
    static const std::vector<std::string>& MemoryReports();

    // Back to not started, nothing reported, no subscribers (tests).
    static void Reset();
};

}  // namespace tl
