/*
 * Draws a flash by appending a cloned material to the renderer's list and animating it from a
 * routine. Starting again while the component lives replaces the routine and keeps a slot that is
 * already there, so repeated hits do not stack slots. The flag flashMatAdded ties the steps
 * together: it is set on appending, cleared on removal, and checked before either a new flash or
 * an early stop touches the list. The code addresses the flash as the last material, so nothing
 * else may append one while it runs.
 */
#include "game/feedback/FlashEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/EffectComponent.h"

namespace tl {

void FlashEffect::StartFlashEffect(const Curve& flashAnimation, const std::shared_ptr<Material>& flashMaterial,
                                   Color flashColor, float duration, bool applyToChildren, bool unscaledTime) {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (renderer) {
        StopRoutine(routine_);
        renderer_ = renderer;
        // During a running flash the existing clone stays in use; a different flashMaterial takes
        // effect only once the slot has been removed. Colour, curve and duration do change at
        // once.
        if (!flashMatAdded) AddFlashMaterial(*renderer, flashMaterial);
        Ref<MeshRenderer> target(renderer);
        // The curve is copied into the routine because the caller's reference may be gone by the
        // next frame.
        routine_ = StartRoutine([this, target, curve = flashAnimation, flashColor, duration, unscaledTime,
                                 t = duration, phase = 0]() mutable {
            MeshRenderer* r = target.get();
            if (!r) return Wait::Done();
            if (phase == 0) {
                if (!r->materials().empty()) r->materials().back()->SetColor("_Color", flashColor);
                phase = 1;
            }
            if (phase == 1) {
                if (t >= 0) {
                    // The curve is read from 0 towards 1 as t runs down: with duration 0.3, t 0.15
                    // reads it at 0.5.
                    if (!r->materials().empty()) r->materials().back()->SetFloat("_Fade", curve.Evaluate(1.f - t / duration));
                    t -= unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
                    return Wait::NextFrame();
                }
                RemoveLastMaterial(*r);
                phase = 2;
                // The slot is already gone during this wait. A new flash stops the routine here,
                // which also cancels the Destroy below.
                return Wait::ForSeconds(2.f, unscaledTime);
            }
            GameObject::Destroy(this);
            return Wait::Done();
        });
    } else if (verboseLogs) {
        Log::Warning("FlashScript: Missing meshrenderer on flash object");
    }

    if (!applyToChildren) return;
    for (MeshRenderer* child : gameObject()->GetComponentsInChildren<MeshRenderer>(false)) {
        // The component's own renderer was handled above. Children are started with
        // applyToChildren false, since this loop already covers the descendants.
        if (child == renderer) continue;
        GameObject* go = child->gameObject();
        if (go->tag() == kIgnoreFlashTag) continue;
        GetOrAddEffectComponent<FlashEffect>(go)->StartFlashEffect(flashAnimation, flashMaterial, flashColor, duration,
                                                                   false, unscaledTime);
    }
}

void FlashEffect::AddFlashMaterial(MeshRenderer& renderer, const std::shared_ptr<Material>& flashMaterial) {
    std::vector<std::shared_ptr<Material>> list = renderer.materials();
    // The clone keeps this object's colour and fade from changing the tuned material that other
    // flashes share.
    tempFlashMat = flashMaterial ? flashMaterial->Clone() : std::make_shared<Material>("Flash", "Flash");
    list.push_back(tempFlashMat);
    renderer.SetMaterials(std::move(list));
    if (renderer.mesh() && renderer.mesh()->subMeshCount() > 1)
        Log::Error("You have multiple submeshes: Flash effect may look buggy.");
    flashMatAdded = true;
}

void FlashEffect::RemoveLastMaterial(MeshRenderer& renderer) {
    const auto& mats = renderer.materials();
    if (mats.size() >= 2) {
        renderer.SetMaterials(std::vector<std::shared_ptr<Material>>(mats.begin(), mats.end() - 1));
        flashMatAdded = false;
    } else if (mats.size() == 1) {
        Log::Warning("You are trying to remove the last material on the meshrenderer! Check that this is intentional");
    } else {
        Log::Error("There are no materials to remove. Please check for bugs!");
    }
}

void FlashEffect::StopFlash() {
    StopRoutine(routine_);
    // During the wait after a finished flash the flag is false, so the object's own last material
    // is not removed by mistake.
    if (flashMatAdded)
        if (MeshRenderer* r = renderer_.get()) RemoveLastMaterial(*r);
    GameObject::Destroy(this);
}

void FlashEffect::OnDestroy() { tempFlashMat.reset(); }

}  // namespace tl
