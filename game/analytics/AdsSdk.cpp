#include "game/analytics/AdsSdk.h"

#include <chrono>
#include <fstream>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
struct SdkState {
    bool starting = false;
    bool initialized = false;
    Event<> onInitialized;
    std::vector<std::string> memory;
    bool warnedWrite = false;
};
// One SDK per engine: a new engine starts it afresh.
SdkState& S() { return EngineContext::Current().Get<SdkState>(); }
}  // namespace

void AdsSdk::Initialize(float delaySeconds) {
    SdkState& s = S();
    if (s.starting || s.initialized) return;
    s.starting = true;
    RoutineHelper::DelayedCall(delaySeconds, [] { InitializeNow(); }, {.unscaledTime = true});
}

void AdsSdk::InitializeNow() {
    SdkState& s = S();
    if (s.initialized) return;
    s.initialized = true;
    s.starting = false;
    Log::Info("Ads SDK initialised");
    s.onInitialized.Invoke();
}

bool AdsSdk::IsInitialized() { return S().initialized; }
Event<>& AdsSdk::OnInitialized() { return S().onInitialized; }

void AdsSdk::Report(const std::string& eventName, nlohmann::json values) {
    SdkState& s = S();
    nlohmann::json line = {{"event", eventName}, {"t", Time::unscaledTime()}, {"frame", Time::frameCount()}};
    for (auto& [k, v] : values.items()) line[k] = v;
    const std::string text = line.dump();
    const auto& dir = Prefs::DataDir();
    if (dir.empty()) {
        s.memory.push_back(text);
        return;
    }
    std::ofstream out(dir / kReportFile, std::ios::app);
    out << text << '\n';
    if (!out && !s.warnedWrite) {
        s.warnedWrite = true;
        Log::Warning("Could not write analytics reports to " + (dir / kReportFile).string());
    }
}

const std::vector<std::string>& AdsSdk::MemoryReports() { return S().memory; }

void AdsSdk::Reset() {
    SdkState& s = S();
    s.starting = false;
    s.initialized = false;
    s.onInitialized.Clear();
    s.memory.clear();
    s.warnedWrite = false;
}

}  // namespace tl
