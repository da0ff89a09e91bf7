#pragma once
// A headless engine with the feedback templates registered from the real content folder.
#include "engine/scene/Resources.h"
#include "game/feedback/FeedbackContent.h"
#include "support/EngineFixture.h"

namespace tl::test {

class FeedbackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        RegisterFeedbackTemplates();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::ClearTemplates();
    }
    // Steps frames until `seconds` of real time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
};

}  // namespace tl::test
