/*
 * Two UI trees are put together in code: the bar with its five buttons, bubble and slide clips,
 * and the tutorial with its one step. Both are created inactive so that references are filled in
 * before the components go live. The bar is left inactive and handed to the CanvasController's
 * overlays, whereas the tutorial's holder is switched on at the end. BuildBottomBar has to run
 * first, because BuildTutorial reads the skills button's position.
 */
#include "game/panels/BottomBarBuilder.h"

#include <array>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/panels/BottomBarUI.h"
#include "game/panels/UiKit.h"
#include "game/screens/CanvasController.h"
#include "game/screens/TweenScreenAnimator.h"
#include "game/tutorial/TutorialUI.h"

namespace tl {

using namespace ui_kit;

namespace {

constexpr float kBarHeight = 230;
// Also the distance between button centres. Buttons are 12 narrower, which leaves the gap, so the
// five together span 4 * 204 + 192 = 1008 units.
constexpr float kButtonWidth = 204;

// The finger's bob while its step shows.
class FingerBob : public Component {
public:
    Ref<RectNode> finger;

protected:
    void Update() override {
        // Swings 20 units up and down about once a second, on unscaled time so it goes on while
        // game time is stopped. It overwrites y, so the finger's placement belongs on its parent,
        // FingerRoot.
        if (RectNode* f = finger.get()) f->anchoredPosition.y = 20.f * std::sin(Time::unscaledTime() * 6.f);
    }
};

// The face sits on the button's own object, with Content, Lock and Notification as separate
// children. BottomBarButton::Pose raises and scales Content alone, so the lock and the badge keep
// their place.
BottomBarButton* BarButton(SceneNode& bar, const std::string& name, const std::string& text, IconShape icon, float x) {
    GameObject* go = Rect(bar, name, {0.5f, 0}, {x, 18}, {kButtonWidth - 12, kBarHeight - 44});
    auto* b = go->AddComponent<BottomBarButton>();
    b->face = RoundedImage(*go, {0.2f, 0.17f, 0.36f, 1}, 34, 4, {1, 1, 1, 0.25f});
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = b->face.get();
    b->button = button;
    GameObject* content = Fill(go->node(), "Content");
    b->content = content->GetComponent<RectNode>();
    GameObject* iconGo = CentredRect(content->node(), "Icon", {0.5f, 0.5f}, {0, 24}, {88, 88});
    auto* img = iconGo->AddComponent<UiImage>();
    img->SetSprite(SpriteFactory::Icon(icon, 128));
    img->preserveAspect = true;
    // The icon takes no touches, so a tap on it lands on the face behind it.
    img->raycastTarget = false;
    b->icon = img;
    GameObject* labelGo = Rect(content->node(), "Label", {0.5f, 0}, {0, 12}, {kButtonWidth, 44});
    b->label = Label(*labelGo, text, 30);
    // Keeps a long name such as UPGRADES on one line.
    b->label->wordWrap = false;
    GameObject* lock = CentredRect(go->node(), "Lock", {0.5f, 0.5f}, {0, 26}, {84, 84});
    auto* lockImg = lock->AddComponent<UiImage>();
    lockImg->SetSprite(SpriteFactory::Icon(IconShape::Lock, 128));
    lockImg->color = {0.85f, 0.84f, 0.9f, 1};
    lockImg->raycastTarget = false;
    b->lockIcon = lock;
    GameObject* badge = CentredRect(go->node(), "Notification", {1, 1}, {-4, -4}, {52, 52});
    auto* badgeImg = badge->AddComponent<UiImage>();
    badgeImg->SetSprite(SpriteFactory::Circle(64, Palette::kRed, 5, Palette::kWhite));
    badgeImg->raycastTarget = false;
    Label(*Fill(badge->node(), "Mark"), "!", 36);
    // Hidden until BottomBarUI::SetNotification decides that there is something to announce.
    badge->SetActive(false);
    b->notification = badge;
    return b;
}

}  // namespace

BottomBarUI* BuildBottomBar(GameObject& canvasRoot, CanvasController& cc) {
    // The overlay fills the safe area (the canvas fits it like a panel); the bar stands at its
    // bottom edge, clear of the system bars.
    GameObject* go = GameObject::CreateChild(canvasRoot.node(), "BottomBar");
    go->SetActive(false);
    go->AddComponent<RectNode>()->Stretch();
    auto* bar = go->AddComponent<BottomBarUI>();
    GameObject* strip = GameObject::CreateChild(go->node(), "Bar");
    auto* stripRect = strip->AddComponent<RectNode>();
    // The anchors span the parent's bottom edge, so the width of 0 means no difference from the
    // parent's width; the height is the fixed 230.
    stripRect->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSize({0, kBarHeight});
    // It reaches below the screen's edge so the system bar area under it is not bare.
    GameObject* back = GameObject::CreateChild(strip->node(), "Back");
    back->AddComponent<RectNode>()->Stretch({-20, -400, -20, 0});
    RoundedImage(*back, {0.12f, 0.1f, 0.24f, 0.96f}, 40, 5, {1, 1, 1, 0.2f});  // stops taps reaching the board
    SceneNode& n = strip->node();
    const float step = kButtonWidth;
    bar->levelBtn = BarButton(n, "LevelButton", "PLAY", IconShape::Die, -2 * step);
    bar->characterBtn = BarButton(n, "CharacterButton", "HERO", IconShape::Shield, -1 * step);
    bar->skillsBtn = BarButton(n, "SkillsButton", "CARDS", IconShape::Star, 0);
    bar->upgradesBtn = BarButton(n, "UpgradesButton", "UPGRADES", IconShape::Plus, step);
    bar->trophyRoadBtn = BarButton(n, "TrophyRoadButton", "TROPHIES", IconShape::Gem, 2 * step);
    // The handlers hold a plain pointer to the bar. The buttons are its descendants, so they do
    // not outlive it.
    bar->levelBtn->button->onClick.Subscribe([bar] { bar->ClickedLevel(); });
    bar->characterBtn->button->onClick.Subscribe([bar] { bar->ClickedCharacter(); });
    bar->skillsBtn->button->onClick.Subscribe([bar] { bar->ClickedSkills(); });
    bar->upgradesBtn->button->onClick.Subscribe([bar] { bar->ClickedUpgrades(); });
    bar->trophyRoadBtn->button->onClick.Subscribe([bar] { bar->ClickedTrophyRoad(); });

    GameObject* bubble = CentredRect(n, "UnlockBubble", {0.5f, 1}, {0, 70}, {300, 90});
    // The bubble's image lets taps through, so it does not cover what lies behind it.
    RoundedImage(*bubble, Palette::kCream, 40, 5, Palette::kOrange)->raycastTarget = false;
    // A placeholder: BottomBarUI::ShowUnlocksAtLevel writes the real level before the bubble is
    // shown.
    bar->unlockAtLevelNotificationText = Label(*Fill(bubble->node(), "Text"), "Unlocks lvl 0", 40, Palette::kInk);
    bubble->SetActive(false);
    bar->unlockAtLevelNotification = bubble;

    // The overlay's own opening and closing: a slide up from below the screen.
    auto* anim = go->AddComponent<TweenScreenAnimator>();
    // Fully hidden is 670 units down, more than the 230 of the bar and the 400 its back reaches
    // below it. A smaller offset could leave the back's top edge in sight.
    auto pose = [stripRect](float shown) { stripRect->anchoredPosition.y = -(kBarHeight + 440) * (1 - shown); };
    // Opening starts fast and settles: halfway through, the bar is already 75 percent up. The clip
    // takes its name from the bar, which has to ask for the same one.
    anim->AddClip({bar->defaultAnimOpenName, 0.25f, UI_ElementBase::kOpenAnimationCompleteEvent,
                   [pose](float t) { pose(1 - (1 - t) * (1 - t)); }});
    // Closing starts slowly and speeds up: halfway through, the bar is still 75 percent up.
    anim->AddClip({bar->defaultAnimCloseName, 0.2f, UI_ElementBase::kCloseAnimationCompleteEvent,
                   [pose](float t) { pose(1 - t * t); }});
    bar->anim = anim;
    cc.overlays.push_back(go);
    return bar;
}

GameObject* BuildTutorial(GameObject& canvasRoot, BottomBarUI& bar) {
    GameObject* holder = GameObject::CreateChild(canvasRoot.node(), "Tutorial");
    holder->AddComponent<RectNode>()->Stretch();
    holder->SetActive(false);
    auto* tutorial = holder->AddComponent<TutorialUI>();

    // SkillsBottombar: a finger over the skills button and a caption; taps pass through it.
    GameObject* step = GameObject::CreateChild(holder->node(), "SkillsBottombar");
    // The step shares the bottom centre anchor of the bar's buttons, so the skills button's x can
    // be used as it is. It is read once, at build time.
    step->AddComponent<RectNode>()->SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetSize({520, 520})
        .SetPosition({bar.skillsBtn->GetComponent<RectNode>()->anchoredPosition.x, 170});
    auto* group = step->AddComponent<CanvasGroup>();
    // Set on the group, so it covers the caption and the finger together.
    group->blocksRaycasts = false;
    GameObject* caption = Rect(step->node(), "Caption", {0.5f, 1}, {0, -20}, {520, 120});
    RoundedImage(*caption, Palette::kCream, 50, 6, Palette::kOrange);
    Label(*Fill(caption->node(), "Text"), "NEW! Talent cards", 46, Palette::kInk);
    GameObject* fingerRoot = CentredRect(step->node(), "FingerRoot", {0.5f, 0}, {0, 90}, {200, 200});
    GameObject* finger = Fill(fingerRoot->node(), "Finger");
    auto* fingerImg = finger->AddComponent<UiImage>();
    fingerImg->SetSprite(SpriteFactory::Icon(IconShape::ArrowRight, 192));
    fingerImg->color = Palette::kGold;
    // Turned a quarter clockwise, the right arrow points down at the button.
    finger->node().SetLocalEulerAngles({0, 0, -90});
    // The bob sits on the step rather than on the holder, so it runs only while the step is
    // active.
    auto* bob = step->AddComponent<FingerBob>();
    bob->finger = finger->GetComponent<RectNode>();
    auto* anim = step->AddComponent<TweenScreenAnimator>();
    // Fades in while growing from 0.8 to full size. Hide changes the alpha alone, and the next
    // Show sets the scale again from its start.
    anim->AddClip({"Show", 0.3f, "", [group, step](float t) {
                       group->alpha = t;
                       step->node().SetLocalScale(Vec3(0.8f + 0.2f * t));
                   }});
    anim->AddClip({"Hide", 0.25f, "", [group](float t) { group->alpha = 1 - t; }});
    step->SetActive(false);

    TutorialStepData data;
    data.tutorialStep = TutorialStep::SkillsBottombar;
    data.gameObject = step;
    data.anim = anim;
    // These names have to match the clips added above, as they are the tutorial's way to find
    // them.
    data.showClipName = "Show";
    data.hideClipName = "Hide";
    tutorial->tutorialSteps.push_back(data);
    holder->SetActive(true);
    return holder;
}

}  // namespace tl
