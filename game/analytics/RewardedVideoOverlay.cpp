/*
 * Builds the full-screen advert overlay from plain UI nodes and drives it from the SDK's clock.
 * OpenRewardedVideoOverlay assembles the tree under an inactive root, hands the overlay its
 * references and then activates it. From there Update polls the seconds left, passes them to Show
 * and asks the SDK to finish once they run out. The overlay keeps no timer of its own, and the
 * close button and an unexpected teardown both end the advert through the SDK too.
 */
#include "game/analytics/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/analytics/AdsSdk.h"

namespace tl {

namespace {

constexpr Color kBackdrop{0.05f, 0.04f, 0.09f, 1};
constexpr Color kAdTop{0.98f, 0.45f, 0.3f, 1};
constexpr Color kAdBottom{0.45f, 0.2f, 0.75f, 1};
constexpr Color kDim{0.75f, 0.73f, 0.82f, 1};
constexpr float kBarHeight = 34;

// The anchor doubles as the pivot, so position is the offset between matching points of parent and
// child: anchor {0, 1} with {60, -70} puts the child's top-left corner 60 right of and 70 below
// the parent's. Callers that want to place the centre instead set the pivot afterwards.
GameObject* Child(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->AddComponent<RectNode>()->SetAnchor(anchor).SetPivot(anchor).SetPosition(position).SetSize(size);
    return go;
}

UiImage* Image(GameObject& go, SpritePtr sprite, const Color& color, bool sliced) {
    auto* img = go.AddComponent<UiImage>();
    img->SetSprite(std::move(sprite)).SetColor(color);
    if (sliced) img->type = UiImage::Type::Sliced;
    // Decoration must not catch taps; the one image that has to, the close button's circle, turns
    // this back on.
    img->raycastTarget = false;
    return img;
}

TextLabel* Text(GameObject& go, const std::string& text, float size, const Color& color) {
    auto* label = go.AddComponent<TextLabel>();
    label->SetText(text).SetFontSize(size).SetColor(color);
    label->bold = true;
    return label;
}

}  // namespace

void RewardedVideoOverlay::Update() {
    FitSafeArea();
    // Read once, so the countdown on screen and the check below agree on the same moment.
    const float left = AdsSdk::RewardedVideoSecondsLeft();
    Show(left);
    // Comes last, after the final state is shown, because finishing may lead the SDK to take this
    // overlay down. The IsShowingRewardedVideo test keeps a later frame from finishing an advert
    // that is already over.
    if (AdsSdk::IsShowingRewardedVideo() && left <= 0) AdsSdk::FinishRewardedVideo();
}

void RewardedVideoOverlay::Show(float secondsLeft) {
    // Rounds up so the text never reaches zero early: 2.1 s left reads "3 s", 0.2 reads "1 s", and
    // exactly 0 or less gives "Reward earned!".
    const int whole = static_cast<int>(std::ceil(secondsLeft));
    if (TextLabel* t = countdownText.get())
        t->text = whole > 0 ? "Reward in " + std::to_string(whole) + " s" : "Reward earned!";
    // Grows from a round dot to the whole track.
    const float done = std::clamp(1 - secondsLeft / AdsSdk::kRewardedVideoSeconds, 0.f, 1.f);
    // The width starts at the bar's own height and gains the remaining 726 in step with the time:
    // 34 at the start, 397 halfway, 760 at the end. The clamp above holds it in the track if the
    // time left is negative or over the full length.
    if (UiImage* bar = progressBar.get())
        bar->GetComponent<RectNode>()->SetSize({kBarHeight + (kBarWidth - kBarHeight) * done, kBarHeight});
}

void RewardedVideoOverlay::FitSafeArea() {
    RectNode* safe = safeArea.get();
    const Canvas* canvas = GetComponent<Canvas>();
    Engine* engine = Engine::Current();
    if (!safe || !canvas || !engine) return;
    // Insets are divided by the canvas scale to become canvas units: 90 pixels at a scale of 1.5
    // make 60 units. A scale that is not positive counts as 1, which avoids dividing by zero.
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    safe->Stretch(glm::max(engine->platform().SafeAreaInsets(), Vec4(0)) / scale);
}

// When the SDK itself destroys the overlay, endedBySdk has to be set beforehand; otherwise, with
// the advert still marked as showing, this would call back into CloseRewardedVideo in the middle
// of that ending.
void RewardedVideoOverlay::OnDestroy() {
    // Taken down by anything but the SDK (a scene teardown): the advert ends unwatched.
    if (!endedBySdk && AdsSdk::IsShowingRewardedVideo()) AdsSdk::CloseRewardedVideo();
}

GameObject* OpenRewardedVideoOverlay() {
    GameObject* root = GameObject::Create("RewardedVideoOverlay");
    // Kept inactive until the tree is complete, so no Update runs with references still unset.
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = RewardedVideoOverlay::kSortingOrder;
    root->AddComponent<RectNode>()->Stretch();
    auto* overlay = root->AddComponent<RewardedVideoOverlay>();
    SceneNode& node = root->node();

    // Opaque and a hit target: nothing below is seen or tapped while the advert plays.
    GameObject* backdrop = GameObject::CreateChild(node, "Backdrop");
    backdrop->AddComponent<RectNode>()->Stretch();
    // Made without Image(), which would switch raycastTarget off and let taps through.
    backdrop->AddComponent<UiImage>()->SetColor(kBackdrop);
    GameObject* safe = GameObject::CreateChild(node, "Safe");
    overlay->safeArea = safe->AddComponent<RectNode>();
    safe->GetComponent<RectNode>()->Stretch();
    SceneNode& inner = safe->node();

    GameObject* tag = Child(inner, "AdTag", {0, 1}, {60, -70}, {150, 80});
    Image(*tag, SpriteFactory::RoundedRect(24), {1, 0.8f, 0.2f, 1}, true);
    GameObject* tagText = GameObject::CreateChild(tag->node(), "Text");
    tagText->AddComponent<RectNode>()->Stretch();
    Text(*tagText, "AD", 46, kBackdrop);

    // The stand-in advert: what a real network's video would fill.
    GameObject* advert = Child(inner, "Advert", {0.5f, 0.5f}, {0, 120}, {880, 1180});
    advert->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Image(*advert, SpriteFactory::VerticalGradient(kAdBottom, kAdTop), Color::White(), false);
    GameObject* icon = Child(advert->node(), "Icon", {0.5f, 0.5f}, {0, 150}, {420, 420});
    icon->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Image(*icon, SpriteFactory::Icon(IconShape::Play, 256), {1, 1, 1, 0.92f}, false)->preserveAspect = true;
    GameObject* title = Child(advert->node(), "Title", {0.5f, 0.5f}, {0, -200}, {800, 110});
    title->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Text(*title, "Sample advert", 84, Color::White());
    GameObject* line = Child(advert->node(), "Line", {0.5f, 0.5f}, {0, -310}, {800, 80});
    line->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Text(*line, "Watch it all for your reward", 44, {1, 1, 1, 0.85f});

    GameObject* track = Child(inner, "ProgressTrack", {0.5f, 0}, {0, 330}, {RewardedVideoOverlay::kBarWidth, kBarHeight});
    // Child pivoted the track on its bottom edge; with the pivot centred, 330 is the height of its
    // middle line.
    track->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Image(*track, SpriteFactory::RoundedRect(17), {1, 1, 1, 0.18f}, true);
    // Pivoted on its left edge, so a wider size from Show extends it to the right only.
    GameObject* bar = Child(track->node(), "Bar", {0, 0.5f}, {0, 0}, {kBarHeight, kBarHeight});
    UiImage* barImg = Image(*bar, SpriteFactory::RoundedRect(17), {1, 0.8f, 0.2f, 1}, true);
    overlay->progressBar = barImg;

    GameObject* countdown = Child(inner, "Countdown", {0.5f, 0}, {0, 210}, {900, 90});
    countdown->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    overlay->countdownText = Text(*countdown, "", 62, Color::White());
    // Fills in the text and the bar before the first frame. Both references must be set by now,
    // since Show skips one that is missing.
    overlay->Show(AdsSdk::RewardedVideoSecondsLeft());
    GameObject* hint = Child(inner, "Hint", {0.5f, 0}, {0, 130}, {900, 60});
    hint->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Text(*hint, "Closing early gives no reward", 38, kDim);

    GameObject* close = Child(inner, "AdCloseButton", {1, 1}, {-50, -50}, {120, 120});
    Image(*close, SpriteFactory::Circle(128), {1, 1, 1, 0.2f}, false)->raycastTarget = true;
    GameObject* cross = Child(close->node(), "Icon", {0.5f, 0.5f}, {0, 0}, {60, 60});
    cross->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    Image(*cross, SpriteFactory::Icon(IconShape::Cross, 128), Color::White(), false)->preserveAspect = true;
    close->AddComponent<Button>()->onClick.Subscribe([] { AdsSdk::CloseRewardedVideo(); });

    // Without this a scene load would destroy the root, and OnDestroy would then end the advert
    // with no reward.
    GameObject::DontDestroyOnLoad(root);
    root->SetActive(true);
    overlay->FitSafeArea();
    return root;
}

}  // namespace tl
