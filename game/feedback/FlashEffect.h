#pragma once
// A coloured flash drawn over an object's mesh: the flash material is appended as an extra
// material slot, its "_Fade" follows a curve, and the slot and this component go away again
// when the flash is over (the component 2 s later, so quick repeats reuse it).
#include <memory>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class FlashEffect : public Component {
public:
    static inline bool verboseLogs = false;
    // Tag of descendants that a flash on their parent leaves alone.
    static constexpr const char* kIgnoreFlashTag = "IgnoreFlash";

    void StartFlashEffect(const Curve& flashAnimation, const std::shared_ptr<Material>& flashMaterial, Color flashColor,
                          float duration, bool applyToChildren, bool unscaledTime);
    // Ends the flash at once: the appended slot and this component are removed.
    void StopFlash();

    bool flashMatAdded = false;
    std::shared_ptr<Material> tempFlashMat;

protected:
    void OnDestroy() override;

private:
    void AddFlashMaterial(MeshRenderer& renderer, const std::shared_ptr<Material>& flashMaterial);
    void RemoveLastMaterial(MeshRenderer& renderer);

    Ref<MeshRenderer> renderer_;
    RoutineHandle routine_;
};

}  // namespace tl
