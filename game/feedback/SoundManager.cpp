/*
 * Looks sounds up by name and plays them on child player objects, whose active flag tells busy
 * from free. Awake fills the pool; a sound request then checks the setting, finds the clip, takes
 * a player from GetSrc and starts it. Music bypasses the pool and uses one source whose clip stays
 * set, which ResumeMusic relies on. Without an instance the static calls do nothing or return an
 * empty result.
 */
#include "game/feedback/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextCompare.h"
#include "engine/scene/Resources.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {
AudioData Find(const std::vector<AudioData>& list, const std::string& name, const char* missingMessage) {
    for (const AudioData& d : list)
        if (EqualsIgnoreCase(d.clipName, name)) return d;
    Log::Warning(missingMessage + name);
    return AudioData{};
}
}  // namespace

void SoundManager::Awake() {
    SingletonLoad::Awake();
    // The base Awake has to run before this test, which spares a duplicate from building players
    // and a music source of its own.
    if (gameObject()->IsDestroyRequested()) return;  // a duplicate
    Initialize();
}

void SoundManager::Initialize() {
    for (int i = 0; i < kInitialPlayers; ++i)
        if (AudioSourceCtrl* p = NewPlayer()) audioSources.emplace_back(p);
    musicSource = std::make_unique<AudioSource>();
    musicSource->SetLoop(true);
}

// Builds an inactive, hence free, player. Callers add it to audioSources themselves, and it is
// null when the template has no AudioSourceCtrl in its tree.
AudioSourceCtrl* SoundManager::NewPlayer() {
    GameObject* go = audioSourceTemplate.empty() ? nullptr : Resources::Instantiate(audioSourceTemplate, &node());
    if (!go) {
        go = GameObject::CreateChild(node(), "AudioSource");
        go->AddComponent<AudioSourceCtrl>();
    }
    go->SetActive(false);
    return go->GetComponentInChildren<AudioSourceCtrl>(true);
}

AudioData SoundManager::GetClipData(const std::string& clipName) {
    SoundManager* m = Instance();
    return m ? Find(m->clipData, clipName, "No clipData with name ") : AudioData{};
}

AudioData SoundManager::GetMusicData(const std::string& clipName) {
    SoundManager* m = Instance();
    return m ? Find(m->musicData, clipName, "No musicData with name ") : AudioData{};
}

AudioSourceCtrl* SoundManager::GetSrc() {
    SoundManager* m = Instance();
    if (!m) return nullptr;
    // Players destroyed elsewhere leave empty refs, which must go before the loop dereferences the
    // entries.
    std::erase_if(m->audioSources, [](const Ref<AudioSourceCtrl>& r) { return !r; });
    for (const Ref<AudioSourceCtrl>& r : m->audioSources)
        if (!r->gameObject()->activeSelf()) return r.get();
    return AddSrc();
}

AudioSourceCtrl* SoundManager::AddSrc() {
    SoundManager* m = Instance();
    if (!m) return nullptr;
    AudioSourceCtrl* p = m->NewPlayer();
    if (p) m->audioSources.emplace_back(p);
    return p;
}

void SoundManager::PlaySound(const std::string& clipName, Vec3 pos, float volume, float pitch) {
    if (!PlayerData::Settings::SoundEnabled.value()) return;
    const AudioData data = GetClipData(clipName);
    if (!data.clip) return;
    AudioSourceCtrl* src = GetSrc();
    if (!src) return;
    src->node().SetPosition(pos);
    src->PlaySound(data, volume, pitch);
}

AudioSourceCtrl* SoundManager::PlayLooping(const std::string& clipName, float volume, float pitch) {
    if (!PlayerData::Settings::SoundEnabled.value()) return nullptr;
    const AudioData data = GetClipData(clipName);
    if (!data.clip) return nullptr;
    AudioSourceCtrl* src = GetSrc();
    if (!src) return nullptr;
    src->PlayLooping(data, volume, pitch);
    return src;
}

void SoundManager::PlayMusic(const std::string& clipName) {
    // The setting is read here and in ResumeMusic only, so switching it off does not by itself
    // stop a track that is already playing.
    if (!PlayerData::Settings::MusicEnabled.value()) return;
    SoundManager* m = Instance();
    if (!m) return;
    const AudioData data = GetMusicData(clipName);
    if (!data.clip) {
        Log::Warning("No audioclip in musicData: " + data.clipName);
        return;
    }
    m->musicSource->SetClip(data.clip);
    m->musicSource->SetVolume(data.volume);
    m->musicSource->Play();
}

void SoundManager::StopMusic() {
    if (SoundManager* m = Instance()) m->musicSource->Stop();
}

void SoundManager::PauseMusic() {
    if (SoundManager* m = Instance(); m && m->musicSource->IsPlaying()) m->musicSource->Pause();
}

void SoundManager::ResumeMusic() {
    SoundManager* m = Instance();
    // A null clip means PlayMusic has not set one yet. Below, a paused source continues where it
    // was, while a stopped one is started again with its last clip.
    if (!m || !PlayerData::Settings::MusicEnabled.value() || !m->musicSource->Clip()) return;
    if (m->musicSource->IsPaused())
        m->musicSource->UnPause();
    else
        m->musicSource->Play();
}

}  // namespace tl
