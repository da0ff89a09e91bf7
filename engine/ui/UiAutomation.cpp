/*
 * Resolves object paths against the loaded scenes and acts on the buttons found there. Nothing is
 * cached, so each path call searches again and sees the scenes as they are now. A press runs the
 * button directly, while a tap only injects pointer input at its screen centre.
 */
#include "engine/ui/UiAutomation.h"

#include <string>
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Canvas.h"

namespace tl {

GameObject* UiAutomation::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // "Canvas/Main/RollButton" splits into "Canvas" and "Main/RollButton"; without a slash the
    // head is the whole path.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The second pass also accepts inactive heads, so one wins only when no active head resolves
    // the path. A head lacking the child path doesn't end the search.
    for (int pass = 0; pass < 2; ++pass)
        for (Scene* s : SceneManager::LoadedScenes())
            for (const auto& go : s->objects()) {
                if (!go || go->IsDestroyRequested() || go->name() != head) continue;
                if (pass == 0 && !go->activeInHierarchy()) continue;
                if (rest.empty()) return go.get();
                if (SceneNode* n = go->node().Find(rest)) return n->gameObject();
            }
    return nullptr;
}

Button* UiAutomation::FindButton(std::string_view path) {
    GameObject* go = Find(path);
    return go ? go->GetComponent<Button>() : nullptr;
}

bool UiAutomation::IsInteractable(std::string_view path) {
    Button* b = FindButton(path);
    return b && b->IsInteractable();
}

bool UiAutomation::PressButtonByPath(std::string_view path) {
    Button* b = FindButton(path);
    if (!b) {
        Log::Warning("PressButtonByPath: no button at " + std::string(path));
        return false;
    }
    if (!b->Press()) {
        Log::Warning("PressButtonByPath: button not interactable: " + std::string(path));
        return false;
    }
    return true;
}

bool UiAutomation::TapButtonByPath(std::string_view path) {
    Button* b = FindButton(path);
    if (!b || !b->isActiveAndEnabled()) {
        Log::Warning("TapButtonByPath: no active button at " + std::string(path));
        return false;
    }
    // True means the tap was injected, not that a click landed.
    Input::InjectTap(ScreenCenter(*b->gameObject()));
    return true;
}

Vec2 UiAutomation::ScreenCenter(const GameObject& go) {
    Canvas* c = nullptr;
    UiFrame f;
    ComputeFrame(go, c, f);
    // The centre is in the object's own frame, so it goes through toCanvas before CanvasToScreen.
    const Vec2 p = Apply(f.toCanvas, f.rect.center());
    return c ? Vec2(c->CanvasToScreen(p)) : p;
}

}  // namespace tl
