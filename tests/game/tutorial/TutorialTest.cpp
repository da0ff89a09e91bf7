// The tutorial's steps on the real engine: one hint at a time, the hide clip's pending
// deactivation that a new Show or a forced hide stops, and the time scale a pausing step gives
// back however it goes.
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/screens/TweenScreenAnimator.h"
#include "game/tutorial/TutorialUI.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// The length of the hide clip. The tests turn it into frames at 60 a second, 30 for the clip, and
// add a few so that the clip is surely over.
constexpr float kHideSeconds = 0.5f;

class TutorialTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("Tutorial");
        // The object stays inactive while the component and its steps are added, so the tutorial
        // starts with the full list of steps when it is switched on below.
        holder->SetActive(false);
        ui = holder->AddComponent<TutorialUI>();
        AddStep(TutorialStep::SkillsBottombar, false);
        AddStep(TutorialStep::BuyCard, true);
        holder->SetActive(true);
        Frames(1);
    }
    void AddStep(TutorialStep step, bool pauses) {
        GameObject* go = GameObject::CreateChild(holder->node(), "Step" + std::to_string(int(step)));
        auto* anim = go->AddComponent<TweenScreenAnimator>();
        // Points into the fixture's array, which lives as long as the clips do. The step's number
        // is the index, so it has to be below 32.
        int* shows = &showsPlayed[int(step)];
        anim->AddClip({"Show", 0.2f, "", [shows](float t) {
                           // Counts the plays and not the frames: time 0 comes at the start of a
                           // play, so a replay adds one more.
                           if (t == 0) ++*shows;
                       }});
        anim->AddClip({"Hide", kHideSeconds, "", nullptr});
        go->SetActive(false);
        TutorialStepData d;
        d.tutorialStep = step;
        d.gameObject = go;
        d.anim = anim;
        // These names must match those given to AddClip above, as the clips are looked up by name.
        d.showClipName = "Show";
        d.hideClipName = "Hide";
        d.shouldPauseGame = pauses;
        ui->tutorialSteps.push_back(d);
    }
    // For steps added by AddStep only, since the result of Find is used without a check. It looks
    // at the whole chain of parents, so a step under a switched-off tutorial does not count as
    // showing.
    bool Shows(TutorialStep step) { return ui->Find(step)->gameObject->activeInHierarchy(); }

    GameObject* holder = nullptr;
    TutorialUI* ui = nullptr;
    int showsPlayed[32] = {};
};

TEST_F(TutorialTest, OneStepShowsAtATimeAndShowingItAgainReplaysItsShow) {
    EXPECT_EQ(ui->currentActiveStep, TutorialStep::None);
    EXPECT_FALSE(Shows(TutorialStep::SkillsBottombar)) << "all hidden at creation";
    TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar);
    EXPECT_TRUE(Shows(TutorialStep::SkillsBottombar));
    TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar);
    EXPECT_TRUE(Shows(TutorialStep::SkillsBottombar));
    // Showing the current step again is not ignored: its show clip starts a second time.
    EXPECT_EQ(showsPlayed[int(TutorialStep::SkillsBottombar)], 2);
    // The step before goes away within this call, with no frame run and no wait for its hide clip.
    TutorialUI::ShowTutorialStep(TutorialStep::BuyCard);
    EXPECT_FALSE(Shows(TutorialStep::SkillsBottombar));
    EXPECT_TRUE(Shows(TutorialStep::BuyCard));
    // Hiding a step that is not the current one does nothing.
    TutorialUI::HideTutorialStep(TutorialStep::SkillsBottombar, true);
    EXPECT_TRUE(Shows(TutorialStep::BuyCard));
    EXPECT_EQ(ui->currentActiveStep, TutorialStep::BuyCard);
    // A step with no data still becomes the current one.
    TutorialUI::ShowTutorialStep(TutorialStep::HeroUnlock);
    EXPECT_EQ(ui->currentActiveStep, TutorialStep::HeroUnlock);
    // The step without data shows nothing itself, but it still replaces the one before it.
    EXPECT_FALSE(Shows(TutorialStep::BuyCard));
}

TEST_F(TutorialTest, AStepShownAgainWhileItsHideClipPlaysStaysShown) {
    TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar);
    TutorialUI::HideTutorialStep(TutorialStep::SkillsBottombar, false);
    EXPECT_TRUE(Shows(TutorialStep::SkillsBottombar)) << "the hide clip plays first";
    // The step stops being the current one at once, although its object stays active until the
    // clip ends.
    EXPECT_EQ(ui->currentActiveStep, TutorialStep::None);
    // 10 frames are about 0.17 s of the 0.5 s clip, so the hide is still pending.
    Frames(10);
    // Shown again before the clip's end: its pending hide is stopped.
    ASSERT_TRUE(ui->Find(TutorialStep::SkillsBottombar)->Show());
    // Show() was called on the step's own data and not through TutorialUI, so the current step is
    // set by hand.
    ui->currentActiveStep = TutorialStep::SkillsBottombar;
    EXPECT_EQ(showsPlayed[int(TutorialStep::SkillsBottombar)], 2);
    // 40 frames. The stopped hide had about 20 left, so it would have switched the step off well
    // within them.
    Frames(int(kHideSeconds * 60) + 10);
    EXPECT_TRUE(Shows(TutorialStep::SkillsBottombar)) << "never hidden under a current step that shows";
    EXPECT_EQ(ui->currentActiveStep, TutorialStep::SkillsBottombar);

    // A hide runs its clip once; a forced hide cuts it short.
    TutorialUI::HideTutorialStep(TutorialStep::SkillsBottombar, false);
    Frames(int(kHideSeconds * 60) + 5);
    EXPECT_FALSE(Shows(TutorialStep::SkillsBottombar));
    TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar);
    TutorialUI::HideTutorialStep(TutorialStep::SkillsBottombar, false);
    TutorialStepData& d = *ui->Find(TutorialStep::SkillsBottombar);
    EXPECT_TRUE(d.HidePending());
    // A forced hide switches the object off within the call and also drops the pending one, which
    // could otherwise act on a later show.
    d.Hide(true);
    EXPECT_FALSE(Shows(TutorialStep::SkillsBottombar));
    EXPECT_FALSE(d.HidePending());
}

TEST_F(TutorialTest, APausingStepGivesTheTimeScaleBackHoweverItGoes) {
    struct Case {
        const char* name;
        // One way of leaving the pausing step. It gets both the tutorial and its holder, because
        // the cases act on different ones.
        void (*leave)(TutorialUI& ui, GameObject& holder);
    };
    const Case cases[] = {
        {"hidden with its clip", [](TutorialUI&, GameObject&) { TutorialUI::HideTutorialStep(TutorialStep::BuyCard, false); }},
        {"another step shown", [](TutorialUI&, GameObject&) { TutorialUI::ShowTutorialStep(TutorialStep::SkillsBottombar); }},
        {"its object switched off", [](TutorialUI& t, GameObject&) { t.Find(TutorialStep::BuyCard)->gameObject->SetActive(false); }},
        {"the whole tutorial switched off", [](TutorialUI&, GameObject& root) { root.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case switches the holder off, so each round switches it on before showing a
        // step.
        holder->SetActive(true);
        TutorialUI::ShowTutorialStep(TutorialStep::BuyCard);
        // This step was added as a pausing one, so showing it stops game time at once.
        ASSERT_EQ(Time::timeScale(), 0.f);
        c.leave(*ui, *holder);
        // Checked before a frame runs: the time scale comes back when the step is left and not
        // when its hide clip ends. The clip plays on game time, so under a scale of 0 it would
        // never end.
        EXPECT_EQ(Time::timeScale(), 1.f);
        Frames(int(kHideSeconds * 60) + 5);  // a pending hide needs game time to pass
        EXPECT_FALSE(Shows(TutorialStep::BuyCard));
        // Checked again because the end of the clip must not touch the time scale a second time.
        EXPECT_EQ(Time::timeScale(), 1.f);
        // The second case leaves another step showing. Forcing all of them hidden lets the next
        // case start with none.
        TutorialUI::HideAllTutorials(true);
    }
}

}  // namespace
}  // namespace tl::test
