#pragma once
// What the player sees while the preloader waits: the title on a coloured backdrop with a bar
// that fills as the start-up goes on. It outlives the preloader's scene, fills the bar once the
// board is loaded, fades out over the home screen and removes itself. It never takes a tap.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class CanvasGroup;
class GameObject;
class Scene;
class TextLabel;
class UiImage;

class SplashScreen : public Component {
public:
    // How long the full bar stays before the fade, and the fade, in real seconds.
    static constexpr float kHoldSeconds = 0.15f;
    static constexpr float kFadeSeconds = 0.35f;
    // How fast the bar catches up with the start-up, in bar lengths per second.
    static constexpr float kBarSpeed = 2.5f;

    Ref<UiImage> bar;
    Ref<TextLabel> percent;
    Ref<CanvasGroup> group;

    // The bar's length now, 0..1.
    float shown() const { return shown_; }
    bool loaded() const { return loaded_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float Target() const;

    float shown_ = 0;
    float doneFor_ = 0;  // real seconds since the bar became full
    bool loaded_ = false;
};

// Builds the splash (a screen-space canvas over everything) in `scene` and returns its root.
GameObject* BuildSplashScreen(Scene& scene);

}  // namespace tl
