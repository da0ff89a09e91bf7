/*
 * Hangs floating bars and a range ring on a hero, and gives the hero's board figure a simpler pair
 * of bars. DressHero swaps the hero's two HeroBar references for CanvasHeroBar components, so
 * later SetFill calls reach a HealthbarCanvas that follows the hero. HeroReadout compares the ring
 * with the hero's reach each frame. On the board nothing is tracked: the bars show what was last
 * passed to SetHealth and SetShield.
 */
#include "game/readout/HeroReadout.h"

#include "engine/scene/GameObject.h"
#include "game/readout/CombatReadout.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/RangeCircle.h"
#include "game/readout/ReadoutBuilders.h"

namespace tl {

namespace {

constexpr float kHeroBarHeight = 2.15f;    // over the fighting hero's origin (its figure is 1.6 tall)
constexpr float kShieldBarRaise = 0.24f;   // the shield bar sits over the health bar
constexpr const char* kReadoutName = "HeroReadout";

HealthBarLook HeroHealthLook() {
    HealthBarLook look;
    look.fillColor = {0.33f, 0.85f, 0.3f, 1};
    look.number = true;
    look.stretchWithHealth = true;
    return look;
}

HealthBarLook ShieldLook() {
    HealthBarLook look;
    look.size = {120, 10};
    look.fillColor = {0.45f, 0.75f, 1, 1};
    look.number = true;
    look.damageNumbers = false;
    return look;
}

HealthbarCanvas* BarOn(GameObject* go) { return go ? go->GetComponent<HealthbarCanvas>() : nullptr; }

}  // namespace

void CanvasHeroBar::SetFill(float newFill, float newNumber) {
    // The drop is taken before the base class receives the new number, since `number` must still
    // hold the old one here. From 80 to 65 gives 15; a rise from 65 to 80 gives -15, which is
    // passed on as 0.
    const float damage = number - newNumber;
    HeroBar::SetFill(newFill, newNumber);
    if (HealthbarCanvas* b = bar.get()) b->SetFill(newFill, newNumber, damage > 0 ? damage : 0.f, false, false);
}

void CanvasHeroBar::SetShown(bool shown) {
    if (HealthbarCanvas* b = bar.get()) b->gameObject()->SetActive(shown);
}

void HeroReadout::LateUpdate() {
    PlayerController* h = hero.get();
    RangeCircle* circle = rangeCircle.get();
    if (!h || !circle) return;
    // The second test is for a ring whose radius already matches but which has no points yet: a
    // new RangeCircle starts with radius 3 and an empty list, so a hero with a reach of 3 would
    // otherwise get no ring.
    if (circle->radius != h->rangeRadius || circle->points.empty() != (h->rangeRadius < 1)) circle->SetRadius(h->rangeRadius);
}

// The child's name marks a hero that is already dressed, so a second call changes nothing.
void DressHero(PlayerController& hero) {
    GameObject* root = hero.gameObject();
    for (SceneNode* child : root->node().children())
        if (child->gameObject()->name() == kReadoutName) return;
    GameObject* readout = GameObject::CreateChild(root->node(), kReadoutName);
    auto* sync = readout->AddComponent<HeroReadout>();
    sync->hero = &hero;
    sync->rangeCircle = BuildRangeCircle(*root, {1, 1, 1, 0.55f})->GetComponent<RangeCircle>();

    struct Slot {
        Ref<HeroBar>* ref;
        HealthBarLook look;
        float height;
    } slots[] = {{&hero.healthBar, HeroHealthLook(), kHeroBarHeight}, {&hero.shieldBar, ShieldLook(), kHeroBarHeight + kShieldBarRaise}};
    for (Slot& s : slots) {
        HealthbarCanvas* bar = BarOn(BuildHealthBar(s.look));
        bar->Follow(root, s.height);
        auto* canvasBar = readout->AddComponent<CanvasHeroBar>();
        canvasBar->bar = bar;
        // Takes over what the plain bar was showing.
        const HeroBar* plain = s.ref->get();
        const bool shown = plain ? plain->gameObject()->activeSelf() : true;
        canvasBar->number = plain ? plain->number : 0;
        // Filled directly with damage 0, so taking over raises no damage number; `number` is set
        // first so that the next drop is measured from the right value. With no plain bar the new
        // one starts shown, full and at 0.
        bar->SetFill(plain ? plain->fill : 1.f, canvasBar->number, 0, false, false);
        canvasBar->SetShown(shown);
        *s.ref = canvasBar;
    }
}

void BoardHeroBars::SetHealth(float fill, float number) {
    if (HealthbarCanvas* b = health.get()) b->SetFill(fill, number, 0, false, false);
}

void BoardHeroBars::SetShield(bool visible, float fill, float number) {
    HealthbarCanvas* b = shield.get();
    if (!b) return;
    // A hidden bar is not filled; it gets its values with the call that shows it.
    b->gameObject()->SetActive(visible);
    if (visible) b->SetFill(fill, number, 0, false, false);
}

GameObject* BuildBoardHeroBars(GameObject& figure, float heightAbove) {
    GameObject* go = GameObject::Create("BoardHeroBars");
    auto* bars = go->AddComponent<BoardHeroBars>();
    HealthBarLook look = HeroHealthLook();
    look.damageNumbers = false;
    look.stretchWithHealth = false;
    look.canvasScale = 0.011f;
    HealthBarLook shieldLook = ShieldLook();
    shieldLook.canvasScale = look.canvasScale;
    bars->health = BarOn(BuildHealthBar(look));
    bars->shield = BarOn(BuildHealthBar(shieldLook));
    // Half of both bar heights, in world units, plus a small gap: (15 + 10) x 0.5 x 0.011 + 0.02 =
    // 0.1575.
    const float shieldRaise = (look.size.y + shieldLook.size.y) * 0.5f * look.canvasScale + 0.02f;
    for (auto [bar, raise] : {std::pair{bars->health.get(), 0.f}, std::pair{bars->shield.get(), shieldRaise}}) {
        bar->scaleWithModel = false;
        bar->node().SetParent(&go->node(), true);
        bar->Follow(&figure, heightAbove + raise);
    }
    // The shield stays hidden until SetShield is called with `visible` true.
    bars->shield->gameObject()->SetActive(false);
    return go;
}

}  // namespace tl
