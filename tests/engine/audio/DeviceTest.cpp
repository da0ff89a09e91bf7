// Opening the sound card: with SDL's dummy driver a real device opens and mixes on its own
// thread; with no usable driver the system warns once and stays silent.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <string>
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/DefaultClips.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace tl {
namespace {

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(SdlAudioDevice, WithoutADriverFallsBackToSilenceAndWarnsOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    ScopedLogCapture log;
    ScopedEngineContext context;  // what an engine would be: the warning is once per engine
    AudioSystem audio;
    AudioSource src(audio);
    src.SetClip(MakeDefaultClip("Coin"));
    src.Play();
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.OpenDevice());
    AudioSystem other;
    EXPECT_FALSE(other.OpenDevice());
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(log->Count("Audio device unavailable, sound is off: "), 1);
    EXPECT_TRUE(log->Contains("Audio device unavailable", LogLevel::Warning));
    EXPECT_TRUE(src.IsPlaying());  // the sound carries on, silently
    audio.Update(1.f);
    EXPECT_FALSE(src.IsPlaying());
}

TEST(SdlAudioDevice, DummyDriverOpensMixesAndCloses) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioSystem audio;
    if (!audio.OpenDevice()) GTEST_SKIP() << "this SDL build has no dummy audio driver";
    EXPECT_FALSE(audio.IsSilent());
    EXPECT_STREQ(audio.Device().Name(), "sdl");
    AudioSource src(audio);
    src.SetClip(MakeDefaultClip("ButtonClick"));
    src.SetLoop(true);
    src.Play();
    // The callback thread moves the sound on by itself; Update only tidies.
    const Uint32 start = SDL_GetTicks();
    while (src.Time() == 0.f && SDL_GetTicks() - start < 5000) {
        audio.Update(0.f);
        SDL_Delay(5);
    }
    EXPECT_GT(src.Time(), 0.f);
    for (int i = 0; i < 50; ++i) src.SetPitch(0.5f + 0.01f * static_cast<float>(i));  // contended calls
    audio.CloseDevice();
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_TRUE(src.IsPlaying());
}

}  // namespace
}  // namespace tl
