// The small UI components: image displayers, haptic buttons, the slide-out panel button, the
// vignette pulses, the unscaled-time feed and the pointer follower.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "BuiltScreensFixture.h"
#include "engine/anim/AnimationController.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "game/feedback/ShaderUnscaledTime.h"
#include "game/feedback/UIFollow.h"
#include "game/framework/RoutineHelper.h"
#include "game/progression/PlayerData.h"
#include "game/screens/ButtonPressed.h"
#include "game/screens/HapticUIButton.h"
#include "game/screens/ImageDataDisplayerBase.h"
#include "game/screens/VignetteFX.h"

namespace tl::test {
namespace {

using SmallPieces = BuiltScreensTest;

// Shows a heart or a lock for the sound setting.
class SoundIcon : public ImageDataDisplayerBase<int> {
public:
    // A running balance, raised by each subscribe and lowered by each unsubscribe: 1 while the
    // displayer is enabled, 0 once it is disabled. A double subscription would show as 2.
    int subscribed = 0;
    std::vector<std::string> calls;
    void SubscribeOnChangedEvent() override {
        ++subscribed;
        // The id is kept because UnsubscribeOnChangedEvent needs it to name this one subscription.
        id_ = PlayerData::OnValueChanged.Subscribe(LifetimeToken(), [this] { OnDataChanged(); });
    }
    void UnsubscribeOnChangedEvent() override {
        --subscribed;
        PlayerData::OnValueChanged.Unsubscribe(id_);
    }
    SpritePtr GetSprite() override {
        // GetSprite and SetupImageSettings both log their name here, so the test can check the
        // order in which the base class calls them.
        calls.push_back("sprite");
        return SpriteFactory::Icon(PlayerData::Settings::SoundEnabled.value() ? IconShape::Heart : IconShape::Lock);
    }
    void SetupImageSettings() override {
        calls.push_back("setup");
        image()->preserveAspect = true;
    }

private:
    SubscriptionId id_ = 0;
};

TEST_F(SmallPieces, AnImageDisplayerShowsItsSpriteWhileEnabledAndFollowsChanges) {
    GameObject* go = ScreenBuilder::Rect(root->node(), "SoundIcon", {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiImage* img = go->AddComponent<UiImage>();
    auto* shown = go->AddComponent<SoundIcon>();
    // No frame has run yet: adding the component to an active object is enough to subscribe, set
    // the sprite and apply the settings.
    EXPECT_EQ(shown->subscribed, 1);
    EXPECT_EQ(img->sprite, SpriteFactory::Icon(IconShape::Heart));
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"sprite", "setup"})) << "the sprite first, then the settings";
    EXPECT_TRUE(img->preserveAspect);
    // The new sprite is expected without a frame in between, so the change has to reach the
    // displayer within this write.
    PlayerData::Settings::SoundEnabled.value(false);
    EXPECT_EQ(img->sprite, SpriteFactory::Icon(IconShape::Lock));
    go->SetActive(false);
    EXPECT_EQ(shown->subscribed, 0);
    // Sound is on again, so a displayer that still listened would go back to the heart. The lock
    // that stays shows that the subscription has ended.
    PlayerData::Settings::SoundEnabled.value(true);
    EXPECT_EQ(img->sprite, SpriteFactory::Icon(IconShape::Lock)) << "a disabled displayer ignores changes";
}

TEST_F(SmallPieces, AHapticButtonPlaysItsPresetOnEveryClickWhateverTheVibrationSetting) {
    Haptics::Clear();
    // The setting is off before the first tap, and both taps must still be counted.
    PlayerData::Settings::VibrateEnabled.value(false);
    boardButton->gameObject()->AddComponent<HapticUIButton>()->preset = HapticPreset::MediumImpact;
    ASSERT_TRUE(Tap("Canvas/Board/BoardButton"));
    ASSERT_TRUE(Tap("Canvas/Board/BoardButton"));
    EXPECT_EQ(boardClicks, 2);
    EXPECT_EQ(Haptics::Count(HapticPreset::MediumImpact), 2);
    // Just the haptic component is switched off. The button still accepts the third tap, so the
    // count that stays at 2 is due to the component alone.
    boardButton->gameObject()->GetComponent<HapticUIButton>()->SetEnabled(false);
    ASSERT_TRUE(Tap("Canvas/Board/BoardButton"));
    EXPECT_EQ(Haptics::Count(HapticPreset::MediumImpact), 2) << "disabled: no buzz";
}

TEST_F(SmallPieces, TheSlideOutPanelOpensAtOnceAndHidesShortlyAfterItsCloseTrigger) {
    // One idle state and the two triggers are enough here, because the test looks at the triggers
    // and not at a played clip. Unscaled time is asked for since the time scale is 0 during most
    // of the test.
    AnimationControllerData data;
    from_json(nlohmann::json::parse(R"({"unscaledTime": true, "states": [{"name": "Idle", "length": 0}],
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}]})"), data);
    GameObject* panel = ScreenBuilder::Rect(root->node(), "Inventory", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* anim = panel->AddComponent<AnimationController>(std::make_shared<AnimationControllerData>(data));
    auto* toggle = boardButton->gameObject()->AddComponent<ButtonPressed>();
    toggle->inventoryObj = panel;
    // The panel is assigned before this first frame, because the component hides it when it first
    // runs.
    Frames(1);
    EXPECT_FALSE(panel->activeSelf()) << "hidden when it first runs";

    Time::SetTimeScale(0);  // the hiding waits on real time
    toggle->OnButtonClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(anim->GetBool("Open"));
    toggle->OnButtonClick();
    EXPECT_TRUE(anim->GetBool("Close"));
    // The state flips with the click, while the panel itself stays active until the delay has
    // passed.
    EXPECT_FALSE(toggle->isOpen);
    // At 60 frames a second these 6 frames are 0.1 s and the next 4 bring the total to about 0.17
    // s, so the delay of the hide has to end between the two.
    Frames(6);
    EXPECT_TRUE(panel->activeSelf()) << "the closing plays first";
    Frames(4);
    EXPECT_FALSE(panel->activeSelf());

    // Open, close, then 3 frames (0.05 s) of waiting and a third click that opens again. The 20
    // frames after it (0.33 s) outlast the delay, so a hide left pending would switch the panel
    // off and fail the check.
    toggle->OnButtonClick();
    toggle->OnButtonClick();
    Frames(3);
    toggle->OnButtonClick();  // reopened before the hide was due
    Frames(20);
    EXPECT_TRUE(panel->activeSelf()) << "a reopened panel stays shown";
    EXPECT_TRUE(toggle->isOpen);

    // A button whose panel is not set still flips its state, and nothing is hidden later.
    auto* bare = GameObject::CreateChild(root->node(), "BareToggle")->AddComponent<ButtonPressed>();
    // The state starts as closed, so two clicks bring it back to closed. The second click is the
    // one that could schedule a hide, and the 20 frames give it time to run with no panel.
    bare->OnButtonClick();
    bare->OnButtonClick();
    Frames(20);
    EXPECT_FALSE(bare->isOpen);
}

TEST_F(SmallPieces, OverlappingVignettePulsesShowTheStrongestAndDisableStopsThemAll) {
    VignetteFX* fx = VignetteFX::Build(root->node());
    UiImage* img = fx->vignette.get();
    EXPECT_FALSE(img->enabled()) << "hidden until a pulse plays";
    EXPECT_EQ(VignetteFX::Instance(), fx);
    // With this straight line a pulse's alpha is the share of its duration that has passed: 0.25 s
    // into a 1 s pulse gives 0.25.
    fx->alphaCurve = Curve::Linear(0, 0, 1, 1);  // rises over the pulse
    fx->PlayVignette(1.0f);
    EXPECT_TRUE(img->enabled());
    Frames(6);
    // The long pulse stands near 0.1 and the short one starts from 0. They meet about 0.1 s later
    // at 0.2, and from there the short one leads, so the loop sees each of them as the strongest.
    fx->PlayVignette(0.5f);  // 0.1 s later, rising twice as fast
    // 40 frames are about 0.67 s, more than the 0.5 s of the short pulse. With the 6 frames before
    // them that makes about 0.77 s, so the 1 s pulse is still running after the loop.
    for (int i = 0; i < 40; ++i) {
        const size_t pulses = fx->anims.size();
        Frames(1);
        if (fx->anims.size() < pulses) continue;  // a pulse ended: the image keeps its last step
        float strongest = 0;
        for (const auto& a : fx->anims) strongest = std::max(strongest, a->alpha);
        ASSERT_FLOAT_EQ(img->color.a, strongest) << "frame " << i;
    }
    EXPECT_EQ(fx->anims.size(), 1u) << "the short pulse is over and gone";
    EXPECT_NEAR(img->color.a, fx->anims[0]->alpha, 1e-6f);
    // The long pulse has about 0.23 s left here, some 14 frames. The 30 frames below go past that,
    // so a pulse that survived would have written its alpha to the image.
    fx->Disable();
    EXPECT_TRUE(fx->anims.empty());
    EXPECT_EQ(img->color.a, 0.f);
    Frames(30);
    EXPECT_EQ(img->color.a, 0.f) << "stopped pulses write nothing more";
    EXPECT_FALSE(img->enabled());

    fx->PlayVignette(0.5f);
    Time::SetTimeScale(0);
    // Read before a frame has run, so this is the alpha the pulse starts with. At time scale 0 it
    // must not move from there.
    const float before = img->color.a;
    Frames(10);
    EXPECT_EQ(img->color.a, before) << "pulses run on game time";
}

TEST_F(SmallPieces, UnscaledTimeReachesTheMaterialWhilePaused) {
    GameObject* go = ScreenBuilder::Rect(root->node(), "Glow", {0.5f, 0.5f}, {0, 0}, {100, 100});
    go->AddComponent<UiImage>();
    auto* feed = go->AddComponent<ShaderUnscaledTime>();
    // With game time standing still, a material value that keeps up can come from unscaled time
    // alone.
    Time::SetTimeScale(0);
    Frames(30);
    ASSERT_NE(feed->material, nullptr);
    // The test assigns no image: the component has to find the one on its own object.
    EXPECT_EQ(feed->ren.get(), go->GetComponent<UiImage>());
    EXPECT_NEAR(feed->material->GetFloat(ShaderUnscaledTime::kUnscaledTimeProperty), Time::unscaledTime(), 1e-4f);
    // 30 frames at 60 a second are 0.5 s. This check makes sure the comparison above was not
    // between two values near zero.
    EXPECT_GT(Time::unscaledTime(), 0.4f);
}

TEST_F(SmallPieces, AFollowerSitsUnderThePointerAndOneWithoutACanvasSaysSo) {
    GameObject* go = ScreenBuilder::Rect(root->node(), "Cursor", {0, 0}, {0, 0}, {60, 60});
    auto* follow = go->AddComponent<UIFollow>();
    Input::InjectMouseMove({135, 720});  // a quarter across, three quarters up the 540x960 screen
    Frames(2);
    EXPECT_EQ(follow->parentCanvas.get(), canvas);
    // The position is in canvas units, two for each screen pixel: 135 becomes 270 and 720 becomes
    // 1440.
    EXPECT_EQ(go->GetComponent<RectNode>()->anchoredPosition, Vec2(270, 1440));
    // The corner is converted back to screen pixels and may be off by less than one pixel.
    EXPECT_LT(glm::length(go->GetComponent<RectNode>()->ScreenCorners()[0] - Vec2(135, 720)), 1.f)
        << "its pivot, the bottom-left corner, is under the pointer";

    // Created with no parent, so there is no canvas above it to be found.
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<RectNode>();
    loose->AddComponent<UIFollow>();
    Frames(1);
    EXPECT_TRUE(log->Contains("UI Element has no canvas parent. Please makesure UI element is child of a Canvas",
                              LogLevel::Error));
    // Without a canvas the follower leaves the position as it was, although the pointer is still
    // at (135, 720).
    EXPECT_EQ(loose->GetComponent<RectNode>()->anchoredPosition, Vec2(0, 0));
}

}  // namespace
}  // namespace tl::test
