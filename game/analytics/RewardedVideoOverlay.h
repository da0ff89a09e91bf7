#pragma once
// What the SDK stand-in shows while a rewarded advert plays: a full-screen overlay above every
// canvas that stops every tap below it, a stand-in advert, a countdown to the reward with a bar,
// and a close button that ends the advert early (no reward). Once its time has run it asks the
// SDK to reward. Headless it is there all the same, so the bot taps it like a player would.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class GameObject;
class RectNode;
class UiImage;
class TextLabel;

class RewardedVideoOverlay : public Component {
public:
    static constexpr int kSortingOrder = 1000;  // above the game's canvases
    static constexpr float kBarWidth = 760;

    Ref<TextLabel> countdownText;
    Ref<UiImage> progressBar;  // grows along its track as the advert plays
    Ref<RectNode> safeArea;    // holds all but the backdrop, clear of a notch and system bars
    bool endedBySdk = false;   // the SDK took it down itself (its advert is over)

    // The countdown and the bar for the time left.
    void Show(float secondsLeft);
    void FitSafeArea();

protected:
    void Update() override;
    void OnDestroy() override;
};

// Builds the overlay (kept across scene loads) and returns its root, "RewardedVideoOverlay";
// the close button is "RewardedVideoOverlay/Safe/AdCloseButton".
GameObject* OpenRewardedVideoOverlay();

}  // namespace tl
