#pragma once
// A real UI canvas with the canvas controller and every tile popup as the game builds them,
// the shipped perk content, PlayerPerks and the hero's saved health on a fresh store. Taps go
// through hit testing; each popup's closing is counted as the board's tile completion.
#include <string>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiAutomation.h"
#include "game/analytics/AdsSdk.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/PerksFixture.h"
#include "game/perks/PlayerPerks.h"
#include "game/popups/PopupRewards.h"
#include "game/popups/TilePopups.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenBuilder.h"
#include "game/screens/UIQueue.h"

namespace tl::test {

class PopupsTest : public PerksTest {
protected:
    using Popups = CanvasController::Popups;

    void SetUp() override {
        PerksTest::SetUp();
        AdsSdk::Reset();
        AdsSdk::InitializeNow();
        Resources::ClearAssets();
        UIQueue::ClearQueue();
        LoadShipped();
        std::string error;
        ASSERT_TRUE(LoadPopupRewards(&error)) << error;
        RegisterPerkTemplates();
        PlayerHealth::Install();
        PlayerHealth::ResetHealth = true;
        PlayerPerks::Instance();
        Perks::ResetPerks();
        root = GameObject::Create("Canvas");
        root->SetActive(false);
        root->AddComponent<Canvas>();
        root->AddComponent<RectNode>()->Stretch();
        controller = root->AddComponent<CanvasController>();
        BuildTilePopups(root->node(), *controller);
        controller->interactionBlocker = ScreenBuilder::InteractionBlocker(root->node());
        root->SetActive(true);
    }
    void TearDown() override {
        PlayerPerks::recomputeHeroHealth = nullptr;
        Time::SetTimeScale(1);
        UIQueue::ClearQueue();
        AdsSdk::Reset();
        PerksTest::TearDown();
    }

    // Opens the popup with the tile's completion counted, and lets its opening finish.
    void Open(Popups p) {
        GameObject* go = Screen(p);
        ASSERT_NE(go, nullptr);
        go->GetComponent<UI_ElementBase>()->onCloseAction = [this] { ++completions; };
        CanvasController::Open(p);
        Frames(40);
    }
    static GameObject* Screen(Popups p) {
        for (const Ref<GameObject>& r : CanvasController::Instance()->popups)
            if (GameObject* go = r.get(); go && go->name() == canvas_screens::ScreenEnumName(p)) return go;
        return nullptr;
    }
    static bool IsOpen(Popups p) {
        GameObject* go = Screen(p);
        return go && go->activeSelf();
    }
    bool Tap(const std::string& path) {
        const bool ok = UiAutomation::TapButtonByPath(path);
        Frames(3);
        return ok;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
    // Plays the advert that a tap started to its end.
    void WatchAdvert() {
        ASSERT_TRUE(AdsSdk::IsShowingRewardedVideo());
        ASSERT_TRUE(FramesUntil([] { return !AdsSdk::IsShowingRewardedVideo(); }, 400));
        Frames(2);
    }
    static std::string Text(const std::string& path) {
        GameObject* go = UiAutomation::Find(path);
        if (!go) return "<missing " + path + ">";
        TextLabel* t = go->GetComponent<TextLabel>();
        if (!t) t = go->GetComponentInChildren<TextLabel>(true);
        return t ? t->text : "<no label>";
    }

    GameObject* root = nullptr;
    CanvasController* controller = nullptr;
    int completions = 0;
};

}  // namespace tl::test
