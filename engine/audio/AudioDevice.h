#pragma once
// Where mixed sound goes. A device pulls from an AudioMixer (on its own thread for a real
// sound card); Lock/Unlock keep the game's calls and that thread apart.
#include "engine/audio/AudioMixer.h"

namespace tl {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // True when nothing reaches a speaker: the mixer only keeps time (AudioSystem::Update).
    virtual bool IsSilent() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

// Headless runs, tests and machines without a sound card: no thread, no buffers, no cost.
class NullAudioDevice : public AudioDevice {
public:
    const char* Name() const override { return "null"; }
    bool IsSilent() const override { return true; }
    void Lock() override {}
    void Unlock() override {}
};

}  // namespace tl
