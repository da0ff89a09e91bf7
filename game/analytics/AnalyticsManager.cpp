/*
 * Turns game events into SDK reports, each built and sent within its own call, with no state kept
 * between calls. Plain events go straight to AdsSdk::Report with a name and, where there are any,
 * named values. Both resource calls pass through ResourceFlow, which gives them one shape and
 * tells them apart by flow type, with the reason put into words by FlowReasonName.
 */
#include "game/analytics/AnalyticsManager.h"

#include "game/analytics/AdsSdk.h"

namespace tl {

namespace {
// The direction is carried by flowType; both amounts keep the sign the caller gave them. A float
// holds every whole number exactly just up to 16,777,216, so a balance of 16,777,217 is reported
// as 16,777,216.
void ResourceFlow(const char* flowType, CurrencyType currency, int flowAmount, int finalAmount,
                  AnalyticsManager::FlowReason reason) {
    AdsSdk::Report("resource_flow", {{"flowType", flowType},
                                     {"currency", CurrencyTypeName(currency)},
                                     {"amount", static_cast<float>(flowAmount)},
                                     {"balance", static_cast<float>(finalAmount)},
                                     {"itemType", ""},
                                     {"itemId", ""},
                                     {"reason", AnalyticsManager::FlowReasonName(reason)}});
}
}  // namespace

const char* AnalyticsManager::FlowReasonName(FlowReason reason) {
    switch (reason) {
        case FlowReason::RewardedVideo: return "RewardedVideo";
        case FlowReason::Interstitial: return "Interstitial";
        case FlowReason::InAppPurchase: return "InAppPurchase";
        case FlowReason::Progression: return "Progression";
        case FlowReason::Other: return "Other";
    }
    // Reached by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so a compiler can warn when a new reason lacks its case.
    return "Other";
}

void AnalyticsManager::MainMenuLoaded() { AdsSdk::Report("main_menu_loaded"); }
void AnalyticsManager::GameplayStarted() { AdsSdk::Report("gameplay_started"); }
void AnalyticsManager::MenuOpened(const std::string& menuName) { AdsSdk::Report("menu_opened", {{"menu", menuName}}); }
void AnalyticsManager::MenuClosed(const std::string& menuName) { AdsSdk::Report("menu_closed", {{"menu", menuName}}); }
void AnalyticsManager::LevelStarted(int levelIdx) { AdsSdk::Report("level_started", {{"level", levelIdx + 1}}); }
void AnalyticsManager::LevelCompleted() { AdsSdk::Report("level_completed"); }
void AnalyticsManager::LevelFailed(const std::string& reason, float percentComplete) {
    AdsSdk::Report("level_failed", {{"reason", reason}, {"percentComplete", percentComplete}});
}
void AnalyticsManager::ResourcesAdded(CurrencyType currencyType, int flowAmount, int finalAmount, FlowReason reason) {
    ResourceFlow("source", currencyType, flowAmount, finalAmount, reason);
}
void AnalyticsManager::ResourcesRemoved(CurrencyType currencyType, int flowAmount, int finalAmount, FlowReason reason) {
    ResourceFlow("sink", currencyType, flowAmount, finalAmount, reason);
}

}  // namespace tl
