/*
 * Draws a health bar over a figure, with a red bar that trails the fill and damage numbers that
 * rise and fade. SetFill changes the fill at once and only starts the slower effects; LateUpdate
 * advances them, places the bar and returns it to the pool when its figure is gone. The numbers
 * come from two rings of objects built in Awake and reused in turn. Being lent and being returned
 * both reset the bar, so Follow has to come after the lend.
 */
#include "game/readout/HealthbarCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/feedback/FeedbackManager.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

namespace {

// Numbers appear at random within these bounds: x from -22 to 22, and y from -12 up to 22 for hits
// or 12 for damage over time.
constexpr float kRingX = 22;
constexpr float kHitRingTop = 22;
constexpr float kDotRingTop = 12;
constexpr float kRingBottom = -12;
constexpr int kMaxRingSlots = 64;

float HealthMultiplier() {
    const PlayerPerks* perks = PlayerPerks::IfPresent();
    return perks ? perks->hpMultiplier.maxHpMultiplier : 1.f;
}

std::string ColorTag(const Color& c) {
    // Clamping keeps every channel to two hex digits, which the buffer relies on. Color (1, 0.5,
    // 0) gives 255, 128, 0 and so "#FF8000".
    auto byte = [](float v) { return static_cast<int>(std::lround(math::Clamp01(v) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

Vec2 RandomSlot(float yMax) { return {Random::Range(-kRingX, kRingX), Random::Range(kRingBottom, yMax)}; }

// A fresh number object like `tmpl` (its rect and its label's look), under the same parent.
GameObject* CopyNumber(const GameObject& tmpl) {
    SceneNode* parent = tmpl.node().parent();
    GameObject* go = parent ? GameObject::CreateChild(*parent, tmpl.name()) : GameObject::Create(tmpl.name());
    auto* rect = go->AddComponent<RectNode>();
    if (const RectNode* from = tmpl.GetComponent<RectNode>()) {
        rect->anchorMin = from->anchorMin;
        rect->anchorMax = from->anchorMax;
        rect->pivot = from->pivot;
        rect->sizeDelta = from->sizeDelta;
    }
    // The look is copied field by field, so a new label setting needs a line here to reach the
    // numbers. The text is left out because ShowOnRing writes it.
    auto* label = go->AddComponent<TextLabel>();
    if (const TextLabel* from = tmpl.GetComponent<TextLabel>()) {
        label->fontSize = from->fontSize;
        label->bold = from->bold;
        label->color = from->color;
        label->wordWrap = from->wordWrap;
        label->hAlign = from->hAlign;
        label->vAlign = from->vAlign;
        label->font = from->font;
        label->boldFont = from->boldFont;
        label->outlineWidth = from->outlineWidth;
        label->outlineColor = from->outlineColor;
    }
    return go;
}

}  // namespace

std::string HealthbarCanvas::DamageText(float value, bool wasCrit) {
    // The cast cuts the fraction off: 12.9 shows as "12", or "12!" in the crit color, and 0.6
    // shows as "0".
    const std::string number = std::to_string(static_cast<long long>(value));
    if (!wasCrit) return number;
    return "<color=" + ColorTag(kCritColor) + ">" + number + "!</color>";
}

void HealthbarCanvas::Awake() {
    currectHPBarScale = HealthMultiplier();
    if (!c) c = GetComponent<Canvas>();
    if (Canvas* canvas = c.get()) {
        canvas->renderMode = Canvas::RenderMode::WorldSpace;
        canvas->sortingLayerName = "Overhead";
    }
    // Must come before the rings are built, as it sets their size; a negative count becomes 0 and
    // leaves them empty.
    maxNumberOfDamageTextElements = std::clamp(maxNumberOfDamageTextElements, 0, kMaxRingSlots);
    // A second Awake must not append another set of slots.
    if (!built_) {
        built_ = true;
        // The damage-over-time ring exists only beside a hit ring, as the bars are authored.
        if (GameObject* tmpl = damageTextTemplate.get()) {
            BuildRing(tmpl, kHitRingTop, damageTexts, damageTextProgress);
            if (GameObject* dot = damageTextTemplateDOT.get()) BuildRing(dot, kDotRingTop, damageTextsDOT, damageTextProgressDOT);
        }
    }
    if (fillRed) fillRed->fillAmount = fill ? fill->fillAmount : 1.f;
}

// The ring and its progress list grow together and share their indices, so they must keep equal
// lengths. The template itself stays hidden.
void HealthbarCanvas::BuildRing(GameObject* tmpl, float yMax, std::vector<Ref<GameObject>>& ring, std::vector<float>& progress) {
    tmpl->SetActive(false);
    for (int i = 0; i < maxNumberOfDamageTextElements; ++i) {
        GameObject* copy = CopyNumber(*tmpl);
        copy->SetActive(false);
        if (auto* rect = copy->GetComponent<RectNode>()) rect->anchoredPosition = RandomSlot(yMax);
        ring.emplace_back(copy);
        progress.push_back(0);
    }
}

void HealthbarCanvas::OnEnable() {
    perksSubscription_ = PlayerPerks::OnPerksUpdated.SubscribeScoped(LifetimeToken(), [this] { OnPerksChanged(); });
    // One pass right away turns the bar to the camera, and places it if it has a figure, without
    // waiting for the next frame.
    LateUpdate();
}

void HealthbarCanvas::OnDisable() { perksSubscription_.Reset(); }

void HealthbarCanvas::SetFill(float f, float healthNumber, float damageDealt, bool isDot, bool wasCrit) {
    if (UiImage* img = fill.get()) img->fillAmount = math::Clamp01(f);
    // Health is rounded up, so 0.2 left still reads "1", and a negative value reads "0".
    if (TextLabel* label = healtBarNumber.get())
        label->text = std::to_string(std::max(0, static_cast<int>(std::ceil(healthNumber))));
    // The wait starts only when none is running, so quick hits don't keep putting the red bar off.
    // With a catch-up time of 0.5 s, hits at 0 s and 0.3 s share one slide, starting at about 0.5
    // s.
    if (redUpdateTimer <= 0) {
        redIsCaughtUp = false;
        redUpdateTimer = redBarCatchupTime;
    }
    if (damageDealt != 0) {
        if (isDot) ShowDamageTextDOT(damageDealt);
        else ShowDamageText(damageDealt, wasCrit);
    }
}

void HealthbarCanvas::ShowDamageText(float value, bool wasCrit) {
    if (!damageTextTemplate) return;
    ShowOnRing(damageTexts, damageTextProgress, currentDamageTextIdx, kHitRingTop, DamageText(value, wasCrit), Color::White());
}

void HealthbarCanvas::ShowDamageTextDOT(float value) {
    // A ring with no slots (no template, or no elements) shows nothing.
    ShowOnRing(damageTextsDOT, damageTextProgressDOT, currentDamageTextIdxDOT, kDotRingTop, DamageText(value, false),
               Color::White());
}

void HealthbarCanvas::ShowOnRing(std::vector<Ref<GameObject>>& ring, std::vector<float>& progress, int& index, float yMax,
                                 const std::string& text, const Color& color) {
    if (ring.empty()) return;
    if (index < 0 || index >= static_cast<int>(ring.size())) index = 0;
    const size_t slot = static_cast<size_t>(index);
    if (GameObject* go = ring[slot].get()) {
        go->SetActive(true);
        go->node().SetLocalScale(Vec3(1));
        if (auto* label = go->GetComponent<TextLabel>()) {
            label->text = text;
            // This color lasts until the next LateUpdate, where AnimateRing sets the ring's own
            // color and alpha.
            label->color = color;
        }
        if (auto* rect = go->GetComponent<RectNode>()) rect->anchoredPosition = RandomSlot(yMax);
    }
    progress[slot] = 1;
    // Wraps round to the oldest slot: with 3 slots the fourth number takes over the first, even if
    // that one is still rising.
    index = (index + 1) % static_cast<int>(ring.size());
}

void HealthbarCanvas::AnimateRing(std::vector<Ref<GameObject>>& ring, std::vector<float>& progress, const Color& color, float dt) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (progress[i] <= 0) continue;
        GameObject* go = ring[i].get();
        // Progress falls from 1 to 0 and is counted down before the null check. A slot whose
        // object is gone would otherwise count as showing forever and keep the bar from its pool.
        progress[i] -= kNumberLifeRate * dt;
        if (!go) continue;
        // The curves run the other way, from 0 to 1: progress 0.75 reads them at 0.25. A scale
        // curve value of 1 gives size 1.5, and a color curve value of 0.2 gives alpha 0.8.
        const float u = math::Clamp01(1 - progress[i]);
        go->node().SetLocalScale(Vec3(1 + 0.5f * dmgTextScaleCurve.Evaluate(u)));
        const float fade = math::Clamp01(dmgTextColorCurve.Evaluate(u));
        if (auto* label = go->GetComponent<TextLabel>()) label->color = {color.r, color.g, color.b, 1 - fade};
        if (auto* rect = go->GetComponent<RectNode>()) rect->anchoredPosition.y += kNumberRiseSpeed * dt;
        if (progress[i] <= 0) go->SetActive(false);
    }
}

bool HealthbarCanvas::AnyNumberShowing() const {
    auto any = [](const std::vector<float>& p) { return std::any_of(p.begin(), p.end(), [](float v) { return v > 0; }); };
    return any(damageTextProgress) || any(damageTextProgressDOT);
}

void HealthbarCanvas::LateUpdate() {
    const float dt = Time::deltaTime();
    AnimateRing(damageTexts, damageTextProgress, Color::White(), dt);
    AnimateRing(damageTextsDOT, damageTextProgressDOT, Color::Red(), dt);
    Place();
    if (UiImage* red = fillRed.get()) {
        redUpdateTimer -= dt;
        // redIsCaughtUp means that the slide for the latest hit has begun, not that it has ended.
        // It keeps the expired timer from restarting the slide every frame.
        if (redUpdateTimer <= 0 && !redIsCaughtUp) {
            redIsCaughtUp = true;
            redSliding_ = true;
            // Both ends are fixed here, so a hit during the slide doesn't bend it; that hit gets a
            // slide of its own, from wherever the red bar is by then.
            redSlideFrom_ = red->fillAmount;
            redSlideTo_ = fill ? fill->fillAmount : red->fillAmount;
            redSlideElapsed_ = 0;
        } else if (redSliding_) {
            redSlideElapsed_ += dt;
        }
        if (redSliding_) {
            const float t = math::Clamp01(redSlideElapsed_ / kRedSlideSeconds);
            red->fillAmount = math::LerpUnclamped(redSlideFrom_, redSlideTo_, t);
            if (t >= 1) redSliding_ = false;
        }
    }
    // A bar whose figure is gone follows the perks no more, and goes back to its pool once its
    // last number has risen (a pause may hold that number a while).
    if (followed_ && !model) {
        perksSubscription_.Reset();
        if (!AnyNumberShowing()) ReturnToPool();
    }
}

void HealthbarCanvas::Place() {
    Canvas* canvas = c.get();
    // The bar turns to the camera even when it has no figure to follow.
    if (const Camera* cam = canvas ? canvas->camera() : Camera::Main()) node().SetRotation(cam->node().rotation());
    GameObject* m = model.get();
    if (!m) return;
    const float scale = scaleWithModel ? m->node().lossyScale().y : 1.f;
    // An offset of 1.45 over a figure at scale 2 lifts the bar by 2.9 units, and the canvas
    // doubles in size too. Without scaleWithModel both ignore the figure's scale.
    node().SetPosition(m->node().position() + math::Up() * (yOffsetFromModel * scale));
    node().SetLocalScale(Vec3(canvasScale * scale));
}

void HealthbarCanvas::OnPerksChanged() {
    GameObject* stretched = healtBarScale.get();
    if (!stretched) return;
    const float multiplier = HealthMultiplier();
    // Compares with the last multiplier, so it must run before that is updated below; perk changes
    // that leave health alone give no punch. The punch acts on the whole bar, while only the
    // healtBarScale object is widened.
    if (multiplier != currectHPBarScale) FeedbackManager::Scale(gameObject(), kPunchSeconds, 1, false);
    stretched->node().SetLocalScale({multiplier, 1, 1});
    currectHPBarScale = multiplier;
}

void HealthbarCanvas::Follow(GameObject* target, float heightAbove) {
    model = target;
    yOffsetFromModel = heightAbove;
    // Remembers that a figure was given, so LateUpdate can tell a lost one from a bar that never
    // had any.
    followed_ = target != nullptr;
    Place();
}

float HealthbarCanvas::redFill() const { return fillRed ? fillRed->fillAmount : 0.f; }

// Brings the bar back to full, with no numbers, slide or figure. The rings and the perk width are
// kept from one lend to the next.
void HealthbarCanvas::ResetState() {
    for (auto* ring : {&damageTexts, &damageTextsDOT})
        for (const Ref<GameObject>& r : *ring)
            if (GameObject* go = r.get()) go->SetActive(false);
    std::fill(damageTextProgress.begin(), damageTextProgress.end(), 0.f);
    std::fill(damageTextProgressDOT.begin(), damageTextProgressDOT.end(), 0.f);
    currentDamageTextIdx = currentDamageTextIdxDOT = 0;
    redUpdateTimer = 0;
    redIsCaughtUp = false;
    redSliding_ = false;
    if (UiImage* img = fill.get()) img->fillAmount = 1;
    if (UiImage* red = fillRed.get()) red->fillAmount = 1;
    // Undoes the hiding done when the previous enemy died.
    if (GameObject* body = normalHealthBar.get()) body->SetActive(true);
    model = nullptr;
    followed_ = false;
}

void HealthbarCanvas::OnInitPoolObj() {
    // The first lend has no return before it, so the reset is needed here too.
    ResetState();
    PooledObject::OnInitPoolObj();
}

void HealthbarCanvas::OnReturnedPoolObj() {
    PooledObject::OnReturnedPoolObj();
    // Lets go of the figure, so a bar waiting in the pool follows nothing.
    ResetState();
}

}  // namespace tl
