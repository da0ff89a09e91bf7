/*
 * Sets up the scene that the screen tests share and the helpers they use to reach into it. The
 * canvas stays inactive while the controller's arrays are filled in enum order, then it is
 * activated so that the controller wakes with everything in place. From then on an enum value is
 * the index of its screen, and derived fixtures may put their own screen into a slot. Screens
 * change without animation until Animate is called on them. The popup queue and the sound player
 * are static, so both are cleared around each test.
 */
#pragma once
// A canvas controller with one object per screen enum value (names in mixed case), screens that
// animate on request, and a record of the screen sounds.
#include <string>
#include <vector>
#include "engine/scene/GameObject.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/TweenScreenAnimator.h"
#include "game/screens/UIQueue.h"
#include "game/screens/UI_Overlay.h"
#include "game/screens/UI_Panel.h"
#include "game/screens/UI_Popup.h"
#include "support/EngineFixture.h"

namespace tl::test {

// These add nothing to their bases, so a test using them sees only the behaviour common to that
// kind of screen.
class TestPanel : public UI_Panel {};
class TestPopup : public UI_Popup {};
class TestOverlay : public UI_Overlay {};

// "ingame", "TALENTCARDS": every other letter's case flipped.
inline std::string MixedCase(const std::string& s) {
    std::string out = s;
    // Starts at the first character and skips every second one: "Settings" becomes "seTtInGs".
    // Finding a screen by its enum name therefore works only if case is ignored.
    for (size_t i = 0; i < out.size(); i += 2)
        out[i] = static_cast<char>(std::isupper(static_cast<unsigned char>(out[i])) ? std::tolower(out[i]) : std::toupper(out[i]));
    return out;
}

class ScreensTest : public EngineTest {
protected:
    using Panels = CanvasController::Panels;
    using Popups = CanvasController::Popups;
    using Overlays = CanvasController::Overlays;

    void SetUp() override {
        EngineTest::SetUp();
        UIQueue::ClearQueue();
        // The player captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Only the name is kept; position and the two numbers are dropped.
        ScreenSounds::SetPlayer([this](const std::string& name, Vec3, float, float) { sounds.push_back(name); });
        root = GameObject::Create("Canvas");
        root->SetActive(false);  // fill the arrays before the controller wakes
        controller = root->AddComponent<CanvasController>();
        blocker = GameObject::CreateChild(root->node(), "InteractionBlocker");
        controller->interactionBlocker = blocker;
        for (int i = 0; i <= 3; ++i)
            controller->panels.push_back(Screen<TestPanel>(canvas_screens::ScreenEnumName(Panels(i)), true));
        // The bounds here and above are the last enum values. A value added to an enum needs its
        // bound raised too, or PanelGo and PopupGo would index past the end.
        for (int i = 0; i <= 13; ++i)
            controller->popups.push_back(Screen<TestPopup>(canvas_screens::ScreenEnumName(Popups(i)), true));
        controller->overlays.push_back(Screen<TestOverlay>("BottomBar", true));
        root->SetActive(true);
        // Forgets whatever waking the screens may have played, so that counts start from zero in
        // the test body.
        sounds.clear();
    }
    void TearDown() override {
        UIQueue::ClearQueue();
        ScreenSounds::SetPlayer(nullptr);
        EngineTest::TearDown();
    }

    // Creates the object under the canvas but does not register it: the caller has to store it in
    // the controller's array at the right index.
    template <typename C> GameObject* Screen(const std::string& enumName, bool active) {
        GameObject* go = GameObject::CreateChild(root->node(), MixedCase(enumName));
        go->AddComponent<C>();
        go->SetActive(active);
        return go;
    }
    // Gives the screen an animator with an opening and a closing clip of the given lengths
    // (0.5 s = 30 frames); the names are set on the screen unless `setNames` is false.
    static TweenScreenAnimator* Animate(GameObject* go, float open = 0.5f, float close = 0.5f, bool setNames = true) {
        auto* a = go->AddComponent<TweenScreenAnimator>();
        // The third value is the event that reports the end of the clip to the screen. The
        // PopupSlide pair has the same lengths, for screens that already carry those names and are
        // animated with `setNames` false.
        a->AddClip({"SlideIn", open, UI_ElementBase::kOpenAnimationCompleteEvent, nullptr});
        a->AddClip({"SlideOut", close, UI_ElementBase::kCloseAnimationCompleteEvent, nullptr});
        a->AddClip({"PopupSlideOpen", open, UI_ElementBase::kOpenAnimationCompleteEvent, nullptr});
        a->AddClip({"PopupSlideClosed", close, UI_ElementBase::kCloseAnimationCompleteEvent, nullptr});
        auto* e = go->GetComponent<UI_ElementBase>();
        if (setNames) {
            e->animOpenName = "SlideIn";
            e->animCloseName = "SlideOut";
        }
        // The object must already have a screen component, as those made by Screen do; the pointer
        // is not checked.
        e->anim = a;
        return a;
    }

    static UI_ElementBase* El(GameObject* go) { return go->GetComponent<UI_ElementBase>(); }
    GameObject* PanelGo(Panels p) { return controller->panels[static_cast<size_t>(p)].get(); }
    GameObject* PopupGo(Popups p) { return controller->popups[static_cast<size_t>(p)].get(); }
    GameObject* BarGo() { return controller->overlays[0].get(); }
    // Counts exact matches among the sounds recorded since the end of SetUp.
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds) n += s == sound ? 1 : 0;
        return n;
    }
    bool BlockerUp() const { return blocker->activeSelf(); }

    GameObject* root = nullptr;
    GameObject* blocker = nullptr;
    CanvasController* controller = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace tl::test
