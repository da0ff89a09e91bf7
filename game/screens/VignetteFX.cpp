/*
 * Runs darkening pulses that may overlap on a single image. PlayVignette adds a record to anims
 * and starts a lerp that updates the record's alpha, then shows the largest alpha among the
 * records; the lerp's end callback removes the record. Build makes the object with a generated
 * sprite and a curve.
 */
#include "game/screens/VignetteFX.h"

#include <algorithm>
#include <cmath>
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

void VignetteFX::Awake() {
    SingletonScene<VignetteFX>::Awake();
    Disable();
}

void VignetteFX::PlayVignette(float duration) {
    if (UiImage* img = vignette.get()) img->SetEnabled(true);
    auto entry = std::make_shared<VignetteAlpha>();
    anims.push_back(entry);
    // The callbacks hold the record weakly, so once Disable has cleared anims, lock() fails and a
    // late step changes nothing.
    std::weak_ptr<VignetteAlpha> weak = entry;
    entry->routine = RoutineHelper::Lerp(
        duration,
        [this, weak](float t) {
            auto e = weak.lock();
            if (!e) return;
            // With maxAlpha 0.4, a curve value of 0.5 gives 0.2; if another pulse stands at 0.3,
            // the image shows 0.3.
            e->alpha = alphaCurve.Evaluate(t) * maxAlpha;
            float strongest = 0;
            for (const auto& a : anims) strongest = std::max(strongest, a->alpha);
            SetVignetteAlpha(strongest);
        },
        [this, weak] {
            auto e = weak.lock();
            std::erase_if(anims, [&](const std::shared_ptr<VignetteAlpha>& a) { return a == e; });
        },
        {.owner = gameObject()});
}

void VignetteFX::SetVignetteAlpha(float a) {
    if (UiImage* img = vignette.get()) img->color.a = a;
}

void VignetteFX::Disable() {
    for (const auto& a : anims) RoutineHelper::StopRoutine(a->routine);
    anims.clear();
    SetVignetteAlpha(0);
    if (UiImage* img = vignette.get()) img->SetEnabled(false);
}

SpritePtr VignetteFX::EdgeSprite() {
    static const SpritePtr sprite = [] {
        constexpr int kSize = 128;
        auto tex = std::make_shared<Texture>(kSize, kSize, TextureFormat::RGBA8);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // 0 at the centre, 1 at the middle of an edge, about 1.41 in a corner.
                const float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Clear up to a radius of 0.55 and fully black from 1.3, with a smooth step
                // between. At the middle of an edge r is about 1, so t = 0.6 and alpha is about
                // 0.65.
                const float t = std::clamp((r - 0.55f) / 0.75f, 0.f, 1.f);
                tex->SetPixel(x, y, {0, 0, 0, t * t * (3 - 2 * t)});
            }
        tex->MarkDirty();
        return Sprite::FromTexture(tex, "Vignette");
    }();
    return sprite;
}

VignetteFX* VignetteFX::Build(SceneNode& canvasRoot) {
    GameObject* go = ScreenBuilder::Fill(canvasRoot, "Vignette");
    const bool wasActive = go->activeSelf();
    go->SetActive(false);  // Awake hides the image: it must exist first
    auto* img = go->AddComponent<UiImage>();
    img->SetSprite(EdgeSprite());
    img->raycastTarget = false;  // an effect, never in the way of a tap
    auto* fx = go->AddComponent<VignetteFX>();
    fx->vignette = img;
    // Peaks at progress 0.3, so a pulse rises faster than it fades.
    fx->alphaCurve = Curve({{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}});
    go->SetActive(wasActive);
    return fx;
}

}  // namespace tl
