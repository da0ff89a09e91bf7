#pragma once
// A headless engine with a screen canvas (540x960 screen, 1080x1920 canvas units) and helpers
// that build UI objects.
#include <string>
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace tl::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        ui = UiModule::Current();
    }

    // A child with a RectNode at canvas position `center` (canvas units from the bottom-left).
    GameObject* MakeRect(SceneNode& parent, const std::string& name, Vec2 center, Vec2 size) {
        GameObject* go = GameObject::CreateChild(parent, name);
        go->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition(center).SetSize(size);
        return go;
    }
    UiImage* MakeImage(SceneNode& parent, const std::string& name, Vec2 center, Vec2 size) {
        return MakeRect(parent, name, center, size)->AddComponent<UiImage>();
    }
    Button* MakeButton(SceneNode& parent, const std::string& name, Vec2 center, Vec2 size, int* clicks) {
        UiImage* img = MakeImage(parent, name, center, size);
        Button* b = img->gameObject()->AddComponent<Button>();
        b->onClick.Subscribe([clicks] { ++*clicks; });
        return b;
    }
    // A full-screen image drawn after everything made so far under `parent`.
    UiImage* MakeBlocker(SceneNode& parent) {
        GameObject* go = GameObject::CreateChild(parent, "Blocker");
        go->AddComponent<RectNode>()->Stretch();
        UiImage* img = go->AddComponent<UiImage>();
        img->color = Color::Clear();
        return img;
    }
    // Canvas point to screen pixel (the screen is half the canvas).
    static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint * 0.5f; }

    std::vector<DrawList::Entry> Drawn() {
        DrawList list;
        ui->Fill(list);
        return list.Sorted();
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    UiModule* ui = nullptr;
};

}  // namespace tl::test
