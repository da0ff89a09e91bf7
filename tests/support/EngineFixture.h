#pragma once
// Runs the real engine headless for a test: a fresh Engine per test, fixed 1/60 s frames.
#include <gtest/gtest.h>
#include <memory>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(1);
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    }
    void TearDown() override { engine.reset(); }

    void Frames(int n) { engine->RunFrames(n); }
    // Steps frames until `done` holds or `maxFrames` pass; returns whether it held.
    template <typename F> bool FramesUntil(F&& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Frame();
        }
        return done();
    }

    std::unique_ptr<Engine> engine;
    ScopedLogCapture log;
};

}  // namespace tl::test
