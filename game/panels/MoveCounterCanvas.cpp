#include "game/panels/MoveCounterCanvas.h"

#include "engine/render/Camera.h"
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
    node().SetPosition(h->node().position() + math::Up() * heightAboveHero);
    Canvas* canvas = c.get();
    const Camera* cam = canvas ? canvas->camera() : Camera::Main();
    if (cam) node().SetRotation(cam->node().rotation());
}

}  // namespace tl
