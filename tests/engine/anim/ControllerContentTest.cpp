// The controllers in content/anim, played the way the game plays them.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include "AnimTestUtil.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Counts the completion events of a popup's opening and closing, so a test can tell one call from
// none or from several.
class Screen : public Component {
public:
    int opened = 0, closed = 0;

protected:
    void Awake() override {
        RegisterAnimationEvent(*this, "OpenAnimationComplete", [this] { ++opened; });
        RegisterAnimationEvent(*this, "CloseAnimationComplete", [this] { ++closed; });
    }
};

class ControllerContentTest : public test::EngineTest {
protected:
    // The base fixture is set up first and the content folder chosen after it, so that
    // Resources::Load finds the shipped controllers by their short names.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    }
    // Undoes the shared state in reverse order, before the base fixture goes down. The time scale
    // is restored here, so tests in this class may stop time and leave it stopped.
    void TearDown() override {
        Resources::ClearAssets();
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // A figure whose controller animates its child "Model".
    AnimationController* Figure(const char* controller) {
        // The object takes the controller's name. Model is created before the controller is added,
        // and the hero and boss tests read its pose through the model field.
        go = GameObject::Create(controller);
        model = GameObject::CreateChild(go->node(), "Model");
        return go->AddComponent<AnimationController>(std::string(controller));
    }
    GameObject* go = nullptr;
    GameObject* model = nullptr;
};

// Pairs each file with state names that code refers to as plain text; renaming one in the content
// breaks this test instead of failing at play time with just a log message. The list need not be
// complete: Rest and Shown appear in later tests but not here.
TEST_F(ControllerContentTest, EveryControllerLoadsWithTheStatesTheGameNames) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> files = {
        {"Popup", {"PopupSlideOpen", "PopupSlideClosed", "PopupScaleOpen", "PopupScaleClosed"}},
        {"Hero", {"Idle", "JumpTile", "FinalTile"}},
        {"Boss", {"Idle", "Roar"}},
        {"Tile", {"Pop"}},
        {"Button", {"Idle", "Select", "Pulse"}},
        {"PerkCard", {"PerkRoll_Empty", "PerkRoll", "Select"}},
        {"CardPopup", {"PopupSlideOpen", "PopupSlideClosed"}},
    };
    for (const auto& [file, states] : files) {
        auto data = Resources::Load<AnimationControllerData>(std::string("anim/") + file);
        // Has to be an ASSERT, since the loop below dereferences data.
        ASSERT_TRUE(data) << file << ": " << Resources::LastError();
        for (const char* s : states) EXPECT_GE(data->FindState(s), 0) << file << " lacks " << s;
    }
    EXPECT_FALSE(log->Contains("warning"));
}

// The time scale stays 0 throughout, and nothing here sets useUnscaledTime, so the choice of real
// time has to come with the loaded controller. The rect rests at y = 100 and not at 0, which shows
// that the slide ends at the popup's own place and not at a fixed one.
TEST_F(ControllerContentTest, PopupOpensAndClosesOnRealTimeWhileGameTimeIsStopped) {
    go = GameObject::Create("Popup");
    auto* rect = go->AddComponent<RectNode>();
    rect->anchoredPosition = {0, 100};
    auto* group = go->AddComponent<CanvasGroup>();
    auto* screen = go->AddComponent<Screen>();
    auto* anim = go->AddComponent<AnimationController>(std::string("Popup"));
    Time::SetTimeScale(0);  // the pause popup opens over a stopped game

    for (const char* open : {"PopupSlideOpen", "PopupScaleOpen"}) {
        // ApplyNow writes the first pose at once. Without it the popup could be seen for a frame
        // in its old pose, at full alpha.
        anim->Play(open);
        anim->ApplyNow();
        EXPECT_LT(group->alpha, 0.01f) << open;
        Frames(30);
        EXPECT_EQ(screen->opened, 1) << open;
        EXPECT_FLOAT_EQ(group->alpha, 1) << open;
        EXPECT_NEAR(rect->anchoredPosition.y, 100, 1e-3) << open;
        EXPECT_NEAR(go->node().localScale().x, 1, 1e-5) << open;
        // Each opening is counted from zero. The final check on opened relies on this too, because
        // after this loop nothing should raise the count again.
        screen->opened = 0;
    }
    for (const char* close : {"PopupSlideClosed", "PopupScaleClosed"}) {
        anim->Play(close);
        // Only the slide moves the rect, so its position is checked 8 frames in. The 22 frames
        // that follow complete the same half second that the openings get.
        Frames(8);
        if (std::string(close) == "PopupSlideClosed") {
            EXPECT_LT(rect->anchoredPosition.y, 0);  // on its way down
        }
        Frames(22);
        EXPECT_EQ(screen->closed, 1) << close;
        EXPECT_FLOAT_EQ(group->alpha, 0) << close;
        screen->closed = 0;
        // A closed popup is left at alpha 0, so the next closing needs the open pose back.
        // Starting at normalized time 1 gives that pose without raising opened.
        anim->Play("PopupSlideOpen", 1);
        anim->ApplyNow();  // back in place for the next case
    }
    EXPECT_EQ(screen->opened, 0);  // playing at the end fires no end event
}

TEST_F(ControllerContentTest, HeroHopFollowsAnimSpeedAndSettlesInIdle) {
    auto* anim = Figure("Hero");
    const float hop = 0.3f;
    // The parameter is a rate: 1 / 0.3 plays a state of one second in 0.3 s. Nine frames are 0.15
    // s, and 0.15 / 0.3 = 0.5 of the hop.
    anim->SetFloat("AnimSpeed", 1 / hop);
    anim->Play("JumpTile");
    Frames(9);  // 0.15 s: half the hop
    EXPECT_TRUE(anim->IsInState("JumpTile"));
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3);
    EXPECT_NE(model->node().localRotation(), math::Identity());
    // Nine frames finish the hop, and seven more are about 0.117 s, just over the length of the
    // fade. With six the fade would end right on the last frame.
    Frames(9 + 7);  // the rest of the hop and the 0.1 s fade
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_NEAR(math::Angle(model->node().localRotation(), math::Identity()), 0, 1e-2);  // the lean fades out

    anim->SetFloat("AnimSpeed", 1 / (2 * hop));
    anim->Play("FinalTile");
    // The longer hop takes 2 * 0.3 = 0.6 s, which is 36 frames; the other 10 leave room for the
    // return to Idle.
    Frames(36 + 10);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

// Nothing asks for Idle after the roar, so the controller's own transition has to bring it back.
// Half a second in, the roar still runs with the model stretched; after 90 frames, or 1.5 s, it is
// over. The last margin is 0.06, far wider than the 1e-4 used for settled scales elsewhere, so no
// exact rest is demanded.
TEST_F(ControllerContentTest, BossRoarsAndReturnsToIdle) {
    auto* anim = Figure("Boss");
    Frames(10);
    anim->Play("Roar");
    Frames(30);
    EXPECT_TRUE(anim->IsInState("Roar"));
    EXPECT_GT(model->node().localScale().y, 1.1f);
    Frames(60);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_NEAR(model->node().localScale().y, 1, 0.06f);
}

// The tile's own scale is 2, so the pop has to end at 2 and not at 1: its track works relative to
// the scale the object had. Rest must not write at all, or it would undo the scale of 3 set at the
// end.
TEST_F(ControllerContentTest, TilePopsFromNothingToItsOwnScaleAndLetsGo) {
    go = GameObject::Create("Tile");
    go->node().SetLocalScale({2, 2, 2});
    auto* anim = go->AddComponent<AnimationController>(std::string("Tile"));
    Frames(2);
    EXPECT_EQ(go->node().localScale(), Vec3(2));  // resting writes nothing
    anim->Play("Pop");
    anim->ApplyNow();
    EXPECT_EQ(go->node().localScale(), Vec3(0));
    Frames(30);
    EXPECT_TRUE(anim->IsInState("Rest"));
    EXPECT_NEAR(go->node().localScale().x, 2, 1e-4);
    go->node().SetLocalScale({3, 3, 3});  // other effects may scale it now
    Frames(2);
    EXPECT_EQ(go->node().localScale(), Vec3(3));
}

TEST_F(ControllerContentTest, ButtonSelectTriggerAndPulse) {
    go = GameObject::Create("Card");
    auto* anim = go->AddComponent<AnimationController>("Button");  // a name is enough
    // The trigger is set before the controller has run a frame, and it must still be there when
    // the first one comes.
    anim->SetTrigger("select");
    Time::SetTimeScale(0);  // a card's selection shows on real time
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Select"));
    Frames(6);
    EXPECT_GT(go->node().localScale().x, 1.05f);
    Frames(20);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_NEAR(go->node().localScale().x, 1, 1e-4);

    // Unlike the trigger, a bool is not used up: Pulse goes on for the whole 30 frames and ends
    // only after the value is set back to false. The scale then has to settle at 1 again, wherever
    // in the pulse it was left.
    anim->SetBool("pulse", true);
    Frames(30);
    EXPECT_TRUE(anim->IsInState("Pulse"));
    anim->SetBool("pulse", false);
    Frames(10);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_NEAR(go->node().localScale().x, 1, 1e-4);
}

// A card popup: its opening shows the three cards one by one, each card reveals itself once
// its rarity is set, and a chosen card plays "select".
class CardPopup : public Component {
public:
    std::vector<GameObject*> cards;
    std::vector<int> enabled;
    bool opened = false;

protected:
    // The event's integer is the index of the card. at() throws for an index outside the list, so
    // cards must be filled before the opening plays.
    void Awake() override {
        RegisterAnimationEvent(*this, "EnableCard", [this](const AnimationEventArgs& e) {
            enabled.push_back(e.intParameter);
            cards.at(e.intParameter)->SetActive(true);
            cards.at(e.intParameter)->GetComponent<AnimationController>()->SetInteger("perkrarity", 2);
        });
        RegisterAnimationEvent(*this, "OpenAnimationComplete", [this] { opened = true; });
    }
};

TEST_F(ControllerContentTest, CardPopupRevealsItsCardsAndACardPlaysSelect) {
    go = GameObject::Create("PerkSelect");
    // The tree is put together while inactive and switched on once, when the popup and its three
    // cards are complete.
    go->SetActive(false);
    go->AddComponent<RectNode>();
    go->AddComponent<CanvasGroup>();
    auto* popup = go->AddComponent<CardPopup>();
    auto* anim = go->AddComponent<AnimationController>(std::string("CardPopup"));
    std::vector<AnimationController*> cardAnims;
    for (int i = 0; i < 3; ++i) {
        GameObject* card = GameObject::CreateChild(go->node(), "Card" + std::to_string(i));
        cardAnims.push_back(card->AddComponent<AnimationController>(std::string("PerkCard")));
        popup->cards.push_back(card);
    }
    go->SetActive(true);
    // The order matters: deactivation sends a controller back to its default state unless
    // keepStateOnDisable is set, so the empty pose is played after SetActive(false). It then
    // stands until the event activates the card.
    for (int i = 0; i < 3; ++i) {  // hidden until the opening shows them
        popup->cards[i]->SetActive(false);
        cardAnims[i]->Play("PerkRoll_Empty");
    }
    anim->Play("PopupSlideOpen");
    Frames(12);  // 0.2 s: the first card is out and growing
    EXPECT_EQ(popup->enabled, (std::vector<int>{0}));
    EXPECT_TRUE(cardAnims[0]->IsInState("PerkRoll"));
    // Now 42 frames, or 0.7 s, have passed since Play: time for the three reveals in index order
    // and for each card to grow to full size.
    Frames(30);
    EXPECT_EQ(popup->enabled, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(popup->opened);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(popup->cards[i]->node().localScale().x, 1, 1e-4) << i;

    // Only the middle card is chosen. It returns to Shown, the state of a revealed card, and does
    // not roll again.
    cardAnims[1]->SetTrigger("select");
    Frames(6);
    EXPECT_TRUE(cardAnims[1]->IsInState("Select"));
    EXPECT_GT(popup->cards[1]->node().localScale().x, 1.05f);
    Frames(20);
    EXPECT_TRUE(cardAnims[1]->IsInState("Shown"));
    EXPECT_NEAR(popup->cards[1]->node().localScale().x, 1, 1e-4);
}

TEST_F(ControllerContentTest, MalformedDataIsRejectedWithTheReason) {
    // Each row pairs a faulty controller with the path and reason its error has to name. 1e39 is a
    // valid JSON number but lies beyond the largest float, about 3.4e38. 4294967297 is 2^32 + 1,
    // which cut to 32 bits would become 1 and pass the check for 0..16, so the range must be
    // tested before the value is narrowed.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"states": []})", "states: expected a list of 1..1024 entries, found 0"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})", "states[0].transitions[0].to: transition to unknown state \"B\""},
        {R"({"states": [{"name": "A", "speedParameter": "S"}]})", "states[0].speedParameter: unknown parameter \"S\""},
        {R"({"states": [{"name": "A", "tracks": [{"property": "colour", "x": [[0, 1]]}]}]})", "states[0].tracks[0].property: unknown track property"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "position"}]}]})", "states[0].tracks[0]: a track needs at least one channel"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "position", "x": [[1, 0], [0, 1]]}]}]})", "states[0].tracks[0].x[1]: keys must be in time order"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: duplicate state"},
        {R"({"states": [{"name": "A", "length": -1}]})", "states[0].length: -1 is out of range 0..600"},
        {R"({"states": [{"name": "A", "length": 1e39}]})", "states[0].length: 1e+39 is out of range"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "duration": -2}]}]})", "states[0].transitions[0].duration: -2 is out of range"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "material.float", "name": "_F", "material": 4294967297, "value": [[0, 1]]}]}]})", "states[0].tracks[0].material: 4294967297 is out of range 0..16"},
        {R"({"states": [{"name": 7}]})", "states[0].name: expected a text, found 7"},
        {R"([1, 2])", "(top): expected an object"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            test::ControllerData(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::exception& e) {
            // Searches within the message, because some rows give just its beginning, such as the
            // duration row without the allowed range.
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    // A controller that cannot be loaded leaves a component with null data behind, and Play and
    // the frame updates must cope with that.
    go = GameObject::Create("X");
    auto* anim = go->AddComponent<AnimationController>(std::string("NoSuchController"));
    EXPECT_EQ(anim->controller(), nullptr);
    EXPECT_TRUE(log->Contains("Animation controller could not be loaded: NoSuchController"));
    anim->Play("Idle");  // harmless without data
    Frames(2);
}

}  // namespace
}  // namespace tl
