#pragma once
// Sounds and music by name. One-shot and looping sounds play on a pool of players (10 at
// first, growing when all are busy, never shrinking); music on one looping player. Nothing
// plays while the player's SoundEnabled / MusicEnabled setting is off. Copied from the template
// "Singletons/SoundManager" on first use and kept across scene loads.
#include <memory>
#include <string>
#include <vector>
#include "engine/audio/AudioSource.h"
#include "game/feedback/AudioData.h"
#include "game/feedback/AudioSourceCtrl.h"
#include "game/framework/Singleton.h"

namespace tl {

class SoundManager : public SingletonLoad<SoundManager> {
public:
    static constexpr int kInitialPlayers = 10;

    void Init() override {}

    // One-shot at `pos`; `pitch` is normalized 0..1 within the clip's pitch range.
    static void PlaySound(const std::string& clipName, Vec3 pos, float volume, float pitch);
    // Returns the player (null when sounds are off or the name has no clip).
    static AudioSourceCtrl* PlayLooping(const std::string& clipName, float volume, float pitch);
    static void PlayMusic(const std::string& clipName);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    // The first entry of that name ignoring case; a fresh entry without a clip (and a warning)
    // when there is none.
    static AudioData GetClipData(const std::string& clipName);
    static AudioData GetMusicData(const std::string& clipName);
    // A free player (the pool grows when all are busy).
    static AudioSourceCtrl* GetSrc();
    static AudioSourceCtrl* AddSrc();

    // Template path each pooled player is copied from; empty: a plain player object.
    std::string audioSourceTemplate;
    std::vector<AudioData> musicData;
    std::vector<AudioData> clipData;
    std::vector<Ref<AudioSourceCtrl>> audioSources;
    std::unique_ptr<AudioSource> musicSource;

protected:
    void Awake() override;

private:
    void Initialize();
    AudioSourceCtrl* NewPlayer();
};

}  // namespace tl
