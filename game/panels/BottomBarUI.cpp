/*
 * The bar keeps its buttons in step with two keyed values: unlockedButtons, and runsPlayed, from
 * which the player's level follows. On enable, Force puts the buttons into their states without
 * animation, then LevelledUp unlocks what the level allows and records it. After that clicks take
 * over: Level and an unlocked Skills open their panels and move the selection, while the other
 * buttons show a bubble with their unlock level. SetNotification reads a button's state, so it has
 * to follow a change of that state.
 */
#include "game/panels/BottomBarUI.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/panels/TalentCardsLink.h"
#include "game/panels/UiKit.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "game/talents/TalentPull.h"
#include "game/tutorial/TutorialUI.h"

namespace tl {

using namespace ui_kit;

// The list stores the enum's numbers, so reordering Buttons would change what an existing list
// means. Level is in it from the start.
IntListData BottomBarUI::unlockedButtons{"BottomBar:UnlockedButtons", {static_cast<int>(BottomBarUI::Buttons::Level)}};
IntData BottomBarUI::runsPlayed{"runsPlayed", 0};

namespace {
constexpr float kLookSeconds = 0.18f;
constexpr float kBubbleSeconds = 2.2f;
constexpr const char* kBoardScene = "BoardGame_Concept";
}  // namespace

// ---- the buttons' looks ----

void BottomBarButton::Pose(float selected, float locked) {
    // Remembers the blend on show, so that a tween interrupted by another starts from there and
    // does not jump.
    shownSelected_ = selected;
    shownLocked_ = locked;
    const Color unselectedFace{0.2f, 0.17f, 0.36f, 1}, selectedFace = Palette::kOrange, lockedFace{0.3f, 0.29f, 0.36f, 1};
    // The locked colour is blended last, so a fully locked button looks locked whatever its
    // selected value is.
    if (UiImage* f = face.get())
        f->color = math::Lerp(math::Lerp(unselectedFace, selectedFace, selected), lockedFace, locked);
    if (RectNode* c = content.get()) {
        c->anchoredPosition = {0, 10 * selected};
        c->node().SetLocalScale(Vec3(1 + 0.14f * selected));
    }
    if (TextLabel* l = label.get()) l->color.a = 1 - 0.5f * locked;
    // The lock and the icon swap once the blend passes one half, so they are not drawn over each
    // other.
    if (GameObject* lock = lockIcon.get()) lock->SetActive(locked > 0.5f);
    if (UiImage* i = icon.get()) i->color.a = locked > 0.5f ? 0.f : 1.f;
}

void BottomBarButton::Apply(ButtonState state, bool force) {
    btnState = state;
    const float selected = state == ButtonState::Selected ? 1.f : 0.f;
    const float locked = state == ButtonState::Locked ? 1.f : 0.f;
    RoutineHelper::StopRoutine(tween_);
    // A forced change, or one on a hidden button, takes its final look at once with no tween.
    if (force || !gameObject()->activeInHierarchy()) return Pose(selected, locked);
    // Example: a button caught at 0.4 selected and sent to unselected is at 0.2 halfway through
    // the new tween.
    const float s0 = shownSelected_, l0 = shownLocked_;
    tween_ = RoutineHelper::Lerp(
        kLookSeconds, [this, s0, l0, selected, locked](float t) {
            Pose(s0 + (selected - s0) * t, l0 + (locked - l0) * t);
        },
        nullptr, {.unscaledTime = true, .owner = gameObject()});
}

void BottomBarButton::SetSelected(bool force) {
    // Selecting a button counts as having seen its mark; SetNotification shows it again only in
    // the unselected state.
    if (GameObject* n = notification.get()) n->SetActive(false);
    ResetTriggers();
    Apply(ButtonState::Selected, force);
}
void BottomBarButton::SetUnselected(bool force) {
    ResetTriggers();
    Apply(ButtonState::Unselected, force);
}
void BottomBarButton::SetLocked(bool force) {
    ResetTriggers();
    Apply(ButtonState::Locked, force);
}
void BottomBarButton::ResetTriggers() { RoutineHelper::StopRoutine(tween_); }

// ---- the bar ----

int BottomBarUI::GetUnlockLevel(Buttons type) {
    switch (type) {
    case Buttons::Character: return 7;
    case Buttons::Skills: return 2;
    case Buttons::Upgrades: return 3;
    case Buttons::TrophyRoad: return 5;
    default: return 0;
    }
}

bool BottomBarUI::IsButtonLocked(Buttons type) { return type != Buttons::Level && type != Buttons::Skills; }

bool BottomBarUI::IsUnlocked(Buttons type) {
    const std::vector<int>& list = unlockedButtons.value();
    return std::find(list.begin(), list.end(), static_cast<int>(type)) != list.end();
}

// Levels start at 1, and a negative count is taken as none: 0 runs give level 1, 4 runs give level
// 5.
int BottomBarUI::PlayerLevel() { return 1 + std::max(runsPlayed.value(), 0); }

const char* BottomBarUI::ButtonName(Buttons type) {
    switch (type) {
    case Buttons::Level: return "Level";
    case Buttons::Character: return "Character";
    case Buttons::Skills: return "Skills";
    case Buttons::Upgrades: return "Upgrades";
    case Buttons::TrophyRoad: return "TrophyRoad";
    }
    return "?";
}

BottomBarButton* BottomBarUI::ButtonOf(Buttons type) const {
    switch (type) {
    case Buttons::Level: return levelBtn.get();
    case Buttons::Character: return characterBtn.get();
    case Buttons::Skills: return skillsBtn.get();
    case Buttons::Upgrades: return upgradesBtn.get();
    case Buttons::TrophyRoad: return trophyRoadBtn.get();
    }
    return nullptr;
}

void BottomBarUI::Awake() {
    UI_Overlay::Awake();
    // A run ends when its board is left for a fresh one; the bar lives on across the reloads.
    SceneManager::activeSceneChanged().Subscribe(LifetimeToken(), [](Scene* from, Scene* to) {
        // The first load has no scene to come from and does not count, nor does a change to or
        // from a scene with another name.
        if (from && to && from->name() == kBoardScene && to->name() == kBoardScene)
            runsPlayed.value(runsPlayed.value() + 1);
    });
}

// Sets a button's starting state: Level selected, Character locked whatever the list says, the
// others by the list. The notification comes last because it depends on the state just set.
void BottomBarUI::Force(BottomBarButton* btn, Buttons type) {
    if (!btn) return;
    if (type == Buttons::Level) btn->SetSelected(true);
    else if (type == Buttons::Character || !IsUnlocked(type)) btn->SetLocked(true);
    else btn->SetUnselected(true);
    SetNotification(btn, type);
}

void BottomBarUI::OnEnable() {
    UI_Overlay::OnEnable();
    if (GameObject* bubble = unlockAtLevelNotification.get()) bubble->SetActive(false);
    // Relies on Buttons being numbered 0 to 4 without gaps, as do the other loops of this kind
    // here.
    for (int i = 0; i < 5; ++i) Force(ButtonOf(Buttons(i)), Buttons(i));
    valueSubscription_ = PlayerData::OnValueChanged.SubscribeScoped([this] { OnValueChanged(); });
    // Has to come after the loop: a button can be unlocked only from the locked state that Force
    // gives it.
    LevelledUp();
}

void BottomBarUI::OnDisable() {
    valueSubscription_.Reset();
    UI_Overlay::OnDisable();
}

void BottomBarUI::OnValueChanged() {
    for (Buttons b : {Buttons::Upgrades, Buttons::Skills, Buttons::Character, Buttons::TrophyRoad})
        SetNotification(ButtonOf(b), b);
}

void BottomBarUI::SetNotification(BottomBarButton* btn, Buttons type) {
    if (!btn || !btn->notification) return;
    // For the other types this is false, so the call also clears a mark left on.
    const bool show = type == Buttons::Skills && btn->btnState == BottomBarButton::ButtonState::Unselected &&
                      CanPullTalentCard();
    btn->notification->SetActive(show);
}

void BottomBarUI::SetSelectedButton(Buttons selected) {
    for (Buttons b : {Buttons::Level, Buttons::Skills}) {
        BottomBarButton* btn = ButtonOf(b);
        // A locked button keeps its look, so a change of selection cannot open it by accident.
        if (!btn || btn->btnState == BottomBarButton::ButtonState::Locked) continue;
        if (b == selected) btn->SetSelected(false);
        else btn->SetUnselected(false);
    }
    // Run after the states have changed: going from Skills back to Level can bring the skills mark
    // back if a card can be pulled.
    for (int i = 0; i < 5; ++i) SetNotification(ButtonOf(Buttons(i)), Buttons(i));
}

void BottomBarUI::ClickedLevel() {
    CanvasController::Open(CanvasController::Panels::Home);
    SetSelectedButton(Buttons::Level);
}

void BottomBarUI::ClickedSkills() {
    // While locked, the tap shows the bubble and returns before the tutorial, the panel or the
    // selection is touched.
    if (BottomBarButton* b = skillsBtn.get(); b && b->btnState == BottomBarButton::ButtonState::Locked)
        return ShowUnlocksAtLevel(b->GetComponent<RectNode>()->anchoredPosition.x, Buttons::Skills);
    // Opening the cards is what the finger asked for, so its step ends here.
    TutorialUI::HideTutorialStep(TutorialStep::SkillsBottombar, false);
    TalentCardsLink::Open(CanvasController::Panels::Home);
    SetSelectedButton(Buttons::Skills);
}

void BottomBarUI::ClickedCharacter() {
    ShowUnlocksAtLevel(characterBtn->GetComponent<RectNode>()->anchoredPosition.x, Buttons::Character);
}
void BottomBarUI::ClickedUpgrades() {
    ShowUnlocksAtLevel(upgradesBtn->GetComponent<RectNode>()->anchoredPosition.x, Buttons::Upgrades);
}
void BottomBarUI::ClickedTrophyRoad() {
    ShowUnlocksAtLevel(trophyRoadBtn->GetComponent<RectNode>()->anchoredPosition.x, Buttons::TrophyRoad);
}

void BottomBarUI::ShowUnlocksAtLevel(float x, Buttons type) {
    GameObject* bubble = unlockAtLevelNotification.get();
    if (!bubble) return;
    bubble->SetActive(true);
    auto* rect = bubble->GetComponent<RectNode>();
    // The bubble and the buttons are children of the same strip and are both anchored to its
    // centre across, so the button's x fits unchanged.
    rect->anchoredPosition.x = x;
    if (TextLabel* t = unlockAtLevelNotificationText.get()) t->text = "Unlocks lvl " + std::to_string(GetUnlockLevel(type));
    // "Show": a pop, a wait, a fade.
    RoutineHelper::StopRoutine(bubbleTween_);
    // The callbacks hold a Ref and check it at each use, since the bubble may be gone by the time
    // they run.
    Ref<GameObject> ref = bubble;
    bubbleTween_ = RoutineHelper::Lerp(
        kBubbleSeconds, [ref](float t) {
            GameObject* b = ref.get();
            if (!b) return;
            const float pop = std::min(t / 0.12f, 1.f);
            // Grows from 0.6 to 1.1 in the first 12 percent, about 0.26 seconds, then eases back
            // to 1 over the next 10 percent.
            b->node().SetLocalScale(Vec3(pop < 1 ? 0.6f + 0.5f * pop : 1.1f - 0.1f * std::min((t - 0.12f) / 0.1f, 1.f)));
            // The image stays solid for 80 percent of the time, 1.76 seconds, and fades over the
            // rest.
            if (auto* img = b->GetComponent<UiImage>()) img->color.a = t < 0.8f ? 1.f : 1.f - (t - 0.8f) / 0.2f;
        },
        [ref] {
            if (GameObject* b = ref.get()) b->SetActive(false);
        },
        {.unscaledTime = true, .owner = bubble});
}

bool BottomBarUI::CanUnlockButton(BottomBarButton* btn, Buttons type) const {
    return btn && btn->btnState == BottomBarButton::ButtonState::Locked && (type == Buttons::Level || type == Buttons::Skills);
}

// Tells whether Level or Skills is still locked; the player's level plays no part in the answer.
bool BottomBarUI::CanLevelUp() const {
    for (BottomBarButton* b : {levelBtn.get(), skillsBtn.get()})
        if (b && b->btnState == BottomBarButton::ButtonState::Locked) return true;
    return false;
}

void BottomBarUI::TryUnlockButton(BottomBarButton* btn, Buttons type) {
    // Both tests matter: the button has to look locked, and a type already in the list must not be
    // added twice.
    if (!CanUnlockButton(btn, type) || IsUnlocked(type)) return;
    Log::Info(std::string("Unlocking ") + ButtonName(type));
    // Comes before SetNotification, which shows the mark only on an unselected button.
    btn->SetUnselected(false);
    // The list is copied, extended and written back whole, so the change goes through the value's
    // setter.
    std::vector<int> list = unlockedButtons.value();
    list.push_back(static_cast<int>(type));
    unlockedButtons.value(list);
    SetNotification(btn, type);
    // Reached at the moment of unlocking; once Skills is in the list, the check at the top returns
    // first and the step is not shown from here again.
    if (type == Buttons::Skills) TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar);
}

// Example: after one run the level is 2, so Skills passes its test, and TryUnlockButton decides
// whether anything is left to do.
void BottomBarUI::LevelledUp() {
    const int level = PlayerLevel();
    for (int i = 0; i < 5; ++i)
        if (level >= GetUnlockLevel(Buttons(i))) TryUnlockButton(ButtonOf(Buttons(i)), Buttons(i));
}

}  // namespace tl
