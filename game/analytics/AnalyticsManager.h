#pragma once
// One operation per kind of analytics report; each forwards its values to the SDK at once.
// The game's flows call none of them yet; they are here for the flows to use.
#include <string>
#include "game/progression/CurrencyType.h"

namespace tl {

class AnalyticsManager {
public:
    // The SDK's own reasons for a resource flow.
    enum class FlowReason { RewardedVideo, Interstitial, InAppPurchase, Progression, Other };

    static void MainMenuLoaded();
    static void GameplayStarted();
    static void MenuOpened(const std::string& menuName);
    static void MenuClosed(const std::string& menuName);
    // The game counts levels from 0, the report from 1.
    static void LevelStarted(int levelIdx);
    static void LevelCompleted();
    static void LevelFailed(const std::string& reason, float percentComplete);
    static void ResourcesAdded(CurrencyType currencyType, int flowAmount, int finalAmount, FlowReason reason);
    static void ResourcesRemoved(CurrencyType currencyType, int flowAmount, int finalAmount, FlowReason reason);

    static const char* FlowReasonName(FlowReason reason);
};

}  // namespace tl
