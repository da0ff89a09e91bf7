/*
 * Covers the start-up with a canvas whose bar follows the SDK's start and then the loading of the
 * board. Scene loads set a flag, the flag and the SDK's progress give the target, and Update moves
 * the shown length towards it. Once full, the bar is held, the canvas fades, and the object
 * destroys itself.
 */
#include "game/panels/SplashScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/analytics/AdsSdk.h"
#include "game/panels/UiKit.h"
#include "game/screens/SafeAreaFit.h"

namespace tl {

using namespace ui_kit;

namespace {
// The share of the bar the SDK's start fills; the rest fills when the board has loaded.
constexpr float kStartShare = 0.85f;
// Over every other canvas, the game's popups included.
constexpr int kSortingOrder = 1000;
}  // namespace

void SplashScreen::Awake() {
    SceneManager::sceneLoaded().Subscribe(LifetimeToken(), [this](Scene* scene) {
        // A scene with build index 0 does not count as the board, so its load leaves the bar short
        // of full.
        if (scene && scene->buildIndex() > 0) loaded_ = true;
    });
}

// A start progress of 0.5 aims at 0.425 and one of 1 at 0.85, where the bar waits for the board.
float SplashScreen::Target() const { return loaded_ ? 1.f : kStartShare * AdsSdk::StartProgress(); }

void SplashScreen::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Rises by at most 0.04 in a frame of 16 ms and lands exactly on the target, so the test for a
    // full bar below does pass.
    shown_ = std::min(Target(), shown_ + kBarSpeed * dt);
    if (UiImage* b = bar.get()) b->fillAmount = shown_;
    // Adding 0.5 before the cut rounds to the nearest percent: 0.426 reads 43%.
    if (TextLabel* p = percent.get()) p->text = "LOADING " + std::to_string(static_cast<int>(shown_ * 100.f + 0.5f)) + "%";
    if (shown_ < 1.f) return;
    doneFor_ += dt;
    // Stays 0 during the hold. At 0.325 s it is 0.5 and the alpha 0.75; at 0.5 s it is 1 and the
    // splash goes.
    const float fade = std::clamp((doneFor_ - kHoldSeconds) / kFadeSeconds, 0.f, 1.f);
    if (CanvasGroup* g = group.get()) g->alpha = 1.f - fade * fade;
    if (fade >= 1.f) GameObject::Destroy(gameObject());
}

GameObject* BuildSplashScreen(Scene& scene) {
    GameObject* root = GameObject::Create("Splash", &scene);
    // Inactive while it is put together, so its components wake at the end with their references
    // set.
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<RectNode>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;

    GameObject* backdrop = Fill(root->node(), "Backdrop");
    auto* sky = backdrop->AddComponent<UiImage>();
    sky->SetSprite(SpriteFactory::VerticalGradient({0.20f, 0.45f, 0.93f, 1}, {0.43f, 0.27f, 0.80f, 1}));
    sky->raycastTarget = false;

    GameObject* content = Fill(root->node(), "Content");
    SceneNode& n = content->node();
    GameObject* glow = Rect(n, "Glow", {0.5f, 0.5f}, {0, 160}, {980, 980});
    auto* glowImg = glow->AddComponent<UiImage>();
    glowImg->SetSprite(SpriteFactory::Circle(256));
    glowImg->color = {1, 1, 1, 0.08f};
    glowImg->raycastTarget = false;
    for (int i = 0; i < 2; ++i) {  // the die, over its own soft shadow
        const bool shadow = i == 0;
        GameObject* die = Rect(n, shadow ? "DieShadow" : "Die", {0.5f, 0.5f}, shadow ? Vec2(10, 318) : Vec2(0, 330),
                               {250, 250});
        auto* img = die->AddComponent<UiImage>();
        img->SetSprite(SpriteFactory::Icon(IconShape::Die, 256));
        img->color = shadow ? Color{0.10f, 0.06f, 0.30f, 0.35f} : Palette::kWhite;
        img->raycastTarget = false;
    }
    OutlinedLabel(n, "Title", "TILELOOP", 170, {0.5f, 0.5f}, {0, 60}, {1040, 220}, Palette::kGold,
                  Darker(Palette::kOrange, 0.35f));
    OutlinedLabel(n, "Tagline", "roll  -  hop  -  fight  -  loot", 54, {0.5f, 0.5f}, {0, -90}, {1000, 90});

    UiImage* fill = PillBar(n, "Loading", {0.5f, 0}, {0, 330}, {660, 60}, {0.10f, 0.07f, 0.26f, 0.55f}, Palette::kGold,
                            10, 4, {1, 1, 1, 0.7f});
    GameObject* label = Rect(n, "Percent", {0.5f, 0}, {0, 250}, {700, 64});
    TextLabel* percent = Label(*label, "LOADING 0%", 40);

    auto* splash = root->AddComponent<SplashScreen>();
    splash->bar = fill;
    splash->percent = percent;
    splash->group = group;
    // Only the content is kept within the safe area; the backdrop is left out and still reaches
    // the screen's edges.
    root->AddComponent<SafeAreaFit>()->screens.push_back(content->GetComponent<RectNode>());
    // Without this the splash would go away with the preloader's scene, before the bar could fill
    // and fade.
    GameObject::DontDestroyOnLoad(root);
    root->SetActive(true);
    return root;
}

}  // namespace tl
