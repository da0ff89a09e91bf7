#pragma once
// The canvas controller: opens and closes the screens of one UI canvas by enum value, keeps at
// most one panel and one popup active, and raises the interaction blocker while any opening or
// closing animation runs. T is the concrete controller, Y/U/W the panel, popup and overlay
// enums; each enum has a ScreenEnumName(value) found by argument-dependent lookup.
//
// The screens are scene objects named after their enum value (any case) carrying a
// UI_ElementBase. Fill the arrays before the controller's object first becomes active.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Singleton.h"
#include "game/screens/FadeImage.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/UI_ElementBase.h"

namespace tl {

template <typename T, typename Y, typename U, typename W>
class CanvasControllerBase : public SingletonCreate<T> {
public:
    using Callback = std::function<void()>;

    std::vector<Ref<GameObject>> panels;
    std::vector<Ref<GameObject>> popups;
    std::vector<Ref<GameObject>> overlays;
    Ref<GameObject> interactionBlocker;
    // The canvas that holds every screen; the one on the controller's object when unset.
    Ref<Canvas> canvas;
    Ref<FadeImage> fadeToBlackImage;

    static constexpr float kFadeDuration = 0.5f;

    // Fades on real time. FadeOut leaves the image up and black; FadeIn takes it down.
    static void FadeOut(Callback onFadedOut) {
        FadeImage* img = Self()->fadeToBlackImage.get();
        if (!img) return MissingFade(onFadedOut);
        img->SetAlpha(0);
        img->gameObject()->SetActive(true);
        RoutineHelper::Lerp(kFadeDuration, [img](float t) { img->SetAlpha(t); }, std::move(onFadedOut),
                            {.unscaledTime = true, .owner = img->gameObject()});
    }
    static void FadeIn(Callback onFadedIn) {
        FadeImage* img = Self()->fadeToBlackImage.get();
        if (!img) return MissingFade(onFadedIn);
        img->SetAlpha(1);
        img->gameObject()->SetActive(true);
        RoutineHelper::Lerp(
            kFadeDuration, [img](float t) { img->SetAlpha(1 - t); },
            [img, done = std::move(onFadedIn)] {
                img->gameObject()->SetActive(false);
                if (done) done();
            },
            {.unscaledTime = true, .owner = img->gameObject()});
    }
    static void FadeInOut(Callback onFadedOut, Callback onComplete) {
        FadeOut([onFadedOut = std::move(onFadedOut), onComplete = std::move(onComplete)] {
            if (onFadedOut) onFadedOut();
            FadeIn(onComplete);
        });
    }
    static void HideFade() {
        if (FadeImage* img = Self()->fadeToBlackImage.get()) img->gameObject()->SetActive(false);
    }
    static void ShowFullFade() {
        if (FadeImage* img = Self()->fadeToBlackImage.get()) {
            img->gameObject()->SetActive(true);
            img->SetAlpha(1);
        }
    }

    // Panels.
    static void Open(Y panel) { OpenExclusive(Self()->panels, ScreenEnumName(panel), "No panel with name: "); }
    static void ClosePanel(Y panel, Callback onCloseCompleteAction = nullptr) {
        GameObject* go = Find(Self()->panels, ScreenEnumName(panel));
        if (!go) return;
        if (go->activeSelf()) CloseScreen(go, std::move(onCloseCompleteAction));
        else if (onCloseCompleteAction) onCloseCompleteAction();
    }
    static void CloseAllPanels() { DeactivateAll(Self()->panels); }

    // Popups.
    static void Open(U popup) { OpenExclusive(Self()->popups, ScreenEnumName(popup), "No Popup with name: "); }
    static void ClosePopup(U popup, Callback onCloseCompleteAction = nullptr) {
        CloseOfKind(Self()->popups, ScreenEnumName(popup), std::move(onCloseCompleteAction));
    }
    static void CloseAllPopups() { DeactivateAll(Self()->popups); }

    // Overlays: any number may be open together.
    static void Open(W overlay) {
        const std::string name = ScreenEnumName(overlay);
        GameObject* go = Find(Self()->overlays, name);
        if (!go) {
            Log::Error("No Overlay with name: " + name);
        } else if (go->activeSelf()) {
            Log::Error("Overlay already opened! " + name);
        } else {
            go->SetActive(true);
        }
    }
    static void CloseOverlay(W overlay, Callback onCloseCompleteAction = nullptr) {
        CloseOfKind(Self()->overlays, ScreenEnumName(overlay), std::move(onCloseCompleteAction));
    }
    static void CloseAllOverlays() { DeactivateAll(Self()->overlays); }

    // The first screen of the kind carrying an R, active or not; null when none does.
    template <typename R> static R* GetPanel() { return FirstWith<R>(Self()->panels); }
    template <typename R> static R* GetPopup() { return FirstWith<R>(Self()->popups); }
    template <typename R> static R* GetOverlay() { return FirstWith<R>(Self()->overlays); }

    // The number of opening or closing animations in progress; the blocker is up while above 0.
    static int AnimationCount() { return animationCount_; }
    static void SetAnimationCount(int value) {
        if (value < 0) Log::Error("Negative animationCount!");
        animationCount_ = value < 0 ? 0 : value;
        if (!SingletonCreate<T>::HasInstance()) return;
        if (GameObject* blocker = SingletonCreate<T>::Instance()->interactionBlocker.get())
            blocker->SetActive(animationCount_ > 0);
    }

protected:
    // Returns false when this one was a duplicate and is going away.
    bool SetUpController() {
        SingletonCreate<T>::Awake();
        if (this->gameObject()->IsDestroyRequested()) return false;
        CloseAllPopups();
        SetAnimationCount(0);
        if (!canvas) canvas = this->template GetComponent<Canvas>();
        if (Canvas* c = canvas.get()) c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        HideFade();
        return true;
    }
    void Awake() override { SetUpController(); }

    static T* Self() { return SingletonCreate<T>::Instance(); }
    // Without a fade image the flow still goes on.
    static void MissingFade(const Callback& next) {
        Log::Error("No fade image on the canvas");
        if (next) next();
    }

    static GameObject* Find(const std::vector<Ref<GameObject>>& list, const std::string& name) {
        for (const Ref<GameObject>& r : list)
            if (GameObject* go = r.get(); go && SameScreenName(go->name(), name)) return go;
        return nullptr;
    }
    // Holds back queue entries completed by plain deactivations until the switch is over.
    struct SwitchScope {
        SwitchScope() { UI_ElementBase::BeginScreenSwitch(); }
        ~SwitchScope() { UI_ElementBase::EndScreenSwitch(); }
        SwitchScope(const SwitchScope&) = delete;
        SwitchScope& operator=(const SwitchScope&) = delete;
    };
    static void DeactivateAll(const std::vector<Ref<GameObject>>& list) {
        SwitchScope scope;
        const std::vector<Ref<GameObject>> copy = list;  // hooks may edit the array
        for (const Ref<GameObject>& r : copy)
            if (GameObject* go = r.get(); go && go->activeSelf()) go->SetActive(false);
    }
    static void OpenExclusive(const std::vector<Ref<GameObject>>& list, const std::string& name,
                              const char* missingMessage) {
        SwitchScope scope;
        DeactivateAll(list);
        GameObject* go = Find(list, name);
        if (!go) {
            Log::Error(missingMessage + name);
            return;
        }
        DeactivateAll(list);
        go->SetActive(true);
    }
    // Popups and overlays: an inactive one never calls back, a missing one calls back at once.
    static void CloseOfKind(const std::vector<Ref<GameObject>>& list, const std::string& name, Callback cb) {
        GameObject* go = Find(list, name);
        if (!go) {
            if (cb) cb();
            return;
        }
        if (go->activeSelf()) CloseScreen(go, std::move(cb));
    }
    static void CloseScreen(GameObject* go, Callback cb) {
        if (UI_ElementBase* element = go->GetComponent<UI_ElementBase>()) {
            element->Close(std::move(cb));
            return;
        }
        Log::Error("No screen component on: " + go->name());
        go->SetActive(false);
        if (cb) cb();
    }
    template <typename R> static R* FirstWith(const std::vector<Ref<GameObject>>& list) {
        for (const Ref<GameObject>& r : list)
            if (GameObject* go = r.get())
                if (R* c = go->GetComponent<R>()) return c;
        return nullptr;
    }

private:
    static inline int animationCount_ = 0;
};

}  // namespace tl
