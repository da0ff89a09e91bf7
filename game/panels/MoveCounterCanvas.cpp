#include "game/panels/MoveCounterCanvas.h"

#include <algorithm>
#include <cmath>
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/board/GameManager.h"

namespace tl {

void MoveCounterCanvas::Awake() {
    if (!c) c = GetComponent<Canvas>();
    if (Canvas* canvas = c.get()) {
        canvas->worldCamera = GameManager::Instance()->uiCam();
        canvas->sortingLayerName = "Overhead";
    }
    // The counter is built inactive, so the first ShowText is what wakes it: that one must not
    // be undone by the hiding here.
    if (!showing_) Hide();
}

void MoveCounterCanvas::ShowText(int moveNum) {
    showing_ = true;
    gameObject()->SetActive(true);
    showing_ = false;
    if (TextLabel* t = numberText.get()) t->text = std::to_string(moveNum);
    Place();
}

void MoveCounterCanvas::Hide() { gameObject()->SetActive(false); }

void MoveCounterCanvas::LateUpdate() { Place(); }

void MoveCounterCanvas::Place() {
    GameObject* h = hero.get();
    if (!h) return;
    Vec3 place = h->node().position() + math::Up() * heightAboveHero;
    Canvas* canvas = c.get();
    const Camera* cam = canvas ? canvas->camera() : Camera::Main();
    if (cam) {
        node().SetRotation(cam->node().rotation());
        place = ClearOfDice(*cam, place);
    }
    node().SetPosition(place);
}

Vec3 MoveCounterCanvas::ClearOfDice(const Camera& cam, const Vec3& place) const {
    Vec3 at = cam.WorldToScreenPoint(place);
    if (at.z <= 0) return place;
    const Vec3 right = cam.node().right();
    // Pixels per world unit at a point's depth.
    auto scale = [&](const Vec3& p) { return glm::length(Vec2(cam.WorldToScreenPoint(p + right)) - Vec2(cam.WorldToScreenPoint(p))); };
    const float own = clearRadius * scale(place);
    for (const Ref<GameObject>& ref : keepClearOf) {
        const GameObject* die = ref.get();
        if (!die || !die->activeInHierarchy()) continue;
        const Vec3 d = cam.WorldToScreenPoint(die->node().position());
        if (d.z <= 0) continue;
        const float need = own + clearRadius * scale(die->node().position());
        Vec2 away = Vec2(at) - Vec2(d);
        const float gap = glm::length(away);
        if (gap >= need) continue;
        // Sideways, on the side it already leans to: it stays over the figure's head.
        away = Vec2(away.x >= 0 ? 1.f : -1.f, 0);
        const float dy = at.y - d.y;
        const float dx = std::sqrt(std::max(need * need - dy * dy, 0.f));
        at.x = d.x + away.x * dx;
    }
    return cam.ScreenToWorldPoint(at);
}

}  // namespace tl
