/*
 * Reads the effect, sound and tuning JSON files into their managers and registers the templates
 * that build those managers and the effects. The Read functions fill data from a parsed node and
 * report bad values through it. The Apply functions open one file, run its reader and log the
 * first problem. CheckFeedbackContent runs the same readers on temporary managers to collect the
 * problems of all three files, while RegisterFeedbackTemplates calls the Apply functions from the
 * template factories.
 */
#include "game/feedback/FeedbackContent.h"

#include <memory>
#include <optional>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "game/feedback/EffectManager.h"
#include "game/feedback/FeedbackManager.h"
#include "game/feedback/InputManager.h"
#include "game/feedback/SoundManager.h"

namespace tl {

namespace {

constexpr const char* kEffectsFile = "feedback/EffectManager.json";
constexpr const char* kSoundsFile = "feedback/SoundManager.json";
constexpr const char* kTuningFile = "feedback/FeedbackManager.json";

// Flash and scale curves run over normalized time; their values are intensities and scale factors.
constexpr Limits<float> kProgress{0.f, 1.f};
constexpr Limits<float> kCurveValues{-10.f, 10.f};

// Returns a material whatever the node holds: without any keys it is additive, white, with rim 0
// and fade 0.
std::shared_ptr<Material> ReadFlashMaterial(const ContentNode& j, const std::string& name) {
    auto m = std::make_shared<Material>("Flash", name);
    std::string blend = "Additive";
    if (j.Optional("blend", blend) && blend != "Additive" && blend != "AlphaBlend")
        j.Fail("blend", "expected \"Additive\" or \"AlphaBlend\", found \"" + Excerpt(blend) + "\"");
    // A missing or unknown blend name ends up additive; only "AlphaBlend" selects the other mode.
    m->blend = blend == "AlphaBlend" ? BlendMode::AlphaBlend : BlendMode::Additive;
    float rim = 0;
    j.Optional("rim", rim, Limits{0.f, 1.f});  // share of the flash kept to the silhouette's edge
    m->SetFloat("_Rim", rim);
    m->SetColor("_Color", Color::White());
    m->SetFloat("_Fade", 0.f);
    return m;
}

// The library is built on the first call and shared by later ones, so reading many sound entries
// does not rebuild it.
const ClipLibrary& BuiltInClips() {
    static const ClipLibrary library = ClipLibrary::Defaults();
    return library;
}

// Absent keys keep the defaults of AudioData. An entry that is not an object gives a default
// AudioData, which the caller still appends, so positions in the list match those in the file.
AudioData ReadAudioData(const ContentNode& j) {
    AudioData d;
    if (!j.IsObject()) return d;
    std::string clip;
    if (j.Optional("clip", clip) && !clip.empty()) {
        d.clip = BuiltInClips().Find(clip);
        // An unknown clip is reported and stays null; the remaining keys of the entry are read all
        // the same.
        if (!d.clip) j.Fail("clip", "no built-in sound named \"" + Excerpt(clip) + "\"");
    }
    j.Optional("clipName", d.clipName);
    // A clipName from the file takes precedence; otherwise the clip's own name is used so that the
    // entry can still be looked up.
    if (d.clipName.empty() && d.clip) d.clipName = d.clip->Name();
    j.Optional("volume", d.volume, Limits{0.f, 1.f});
    j.Optional("spatialBlend", d.spatialBlend, Limits{0.f, 1.f});   // 0 = 2D ... 1 = 3D
    // The order matters because AudioSourceCtrl::SetPitch interpolates from x to y: with 1.2
    // before 0.8, a normalized pitch of 0 would give the highest pitch.
    if (j.Optional("pitchLimits", d.pitchLimits, Limits{0.1f, 4.f}))  // playback rate, lowest and highest
        j.Check(d.pitchLimits.x <= d.pitchLimits.y, "pitchLimits", "the lowest pitch comes first");
    return d;
}

// A number or [min, max].
void ReadRange(const ContentNode& j, const char* key, FloatRange& out, Limits<float> limits) {
    if (!j.Has(key)) return;
    // The Has test above guarantees the key, so at() cannot fail on a missing one here.
    if (j.value()->at(key).is_array()) {
        Vec2 v;
        if (!j.Read(key, v, limits)) return;
        // The range is written only if the pair is in order: [0.5, 0.2] is reported and the
        // caller's default stays.
        if (j.Check(v.x <= v.y, key, "the smaller value comes first")) out = {v.x, v.y};
        return;
    }
    float v = 0;
    if (j.Read(key, v, limits)) out = FloatRange(v);
}

// The settings of a one-shot particle burst, read once and copied into each instance.
struct BurstSettings {
    float duration = 0.3f;
    FloatRange startLifetime{0.5f}, startSpeed{3.f}, startSize{0.2f};
    // Stays empty unless the file gives two valid colours; BuildParticles then leaves the particle
    // system's own start colour alone.
    std::optional<std::pair<Color, Color>> startColor;
    float gravityModifier = 0;
    int burst = 10;
};

// Starts from the defaults in BurstSettings, so a missing key, or a node that is not an object,
// leaves them in place.
BurstSettings ReadBurst(const ContentNode& p) {
    BurstSettings b;
    if (!p.IsObject()) return b;
    p.Optional("duration", b.duration, Limits{0.f, 60.f});             // seconds of emission
    ReadRange(p, "startLifetime", b.startLifetime, Limits{0.f, 60.f});  // seconds
    ReadRange(p, "startSpeed", b.startSpeed, Limits{-1000.f, 1000.f});  // units per second
    ReadRange(p, "startSize", b.startSize, Limits{0.f, 100.f});
    if (p.Has("startColor")) {
        const auto colours = p.List("startColor", Limits<size_t>{2, 2});
        Color a, c;
        // The count is tested before indexing; with anything but two entries the colour stays
        // unset.
        if (colours.size() == 2) {
            std::string ta, tc;
            bool ok = colours[0].Get(ta);
            // Get comes before ok in the expression so that the second entry is read even if the
            // first failed, and problems in both can be reported.
            ok = colours[1].Get(tc) && ok;
            if (ok && Color::FromHex(ta.c_str(), a) && Color::FromHex(tc.c_str(), c)) b.startColor = {{a, c}};
            else if (ok) p.Fail("startColor", "expected two colours \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
    }
    p.Optional("gravityModifier", b.gravityModifier, Limits{-100.f, 100.f});
    p.Optional("burst", b.burst, Limits{0, 10000});  // particles
    return b;
}

void BuildParticles(GameObject& go, const BurstSettings& b) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->duration = b.duration;
    ps->startLifetime = b.startLifetime;
    ps->startSpeed = b.startSpeed;
    ps->startSize = b.startSize;
    if (b.startColor) {
        ps->startColor.a = b.startColor->first;
        ps->startColor.b = b.startColor->second;
    }
    ps->gravityModifier = b.gravityModifier;
    // With rateOverTime at 0 this single burst at time 0 is the only emission: the default of 10
    // gives ten particles at once.
    ps->bursts = {{0.f, b.burst}};
    ps->alphaOverLifetime = Curve::Linear(0, 1, 1, 0);
}

// Logs the file's first problem; true when it had none.
bool LogFirst(const ContentProblems& problems) {
    if (!problems.empty()) Log::Error(problems.First());
    return problems.empty();
}

}  // namespace

// ReadEffectList and RegisterFeedbackTemplates both build the path here, and they have to agree or
// an effect would not find its default template. "Spark" becomes "Effects/Spark".
std::string EffectTemplatePath(const std::string& effectName) { return "Effects/" + effectName; }

// Replaces the manager's effect list; a root that is not an object leaves it empty. When templates
// is given, it also receives each entry's template path together with the place in the file it
// belongs to.
void ReadEffectList(const ContentNode& j, EffectManager& m, std::vector<TemplateRef>* templates) {
    m.effects.clear();
    if (!j.IsObject()) return;
    for (const ContentNode& e : j.List("effects", Limits<size_t>{0, 256}, true)) {
        Effect def;
        if (!e.IsObject()) continue;
        e.Read("effectName", def.effectName);
        // Set before the optional read, so an entry without effectTemplate keeps the path derived
        // from its name.
        def.effectTemplate = EffectTemplatePath(def.effectName);
        e.Optional("effectTemplate", def.effectTemplate);
        e.Optional("lifeTime", def.lifeTime, Limits{0.f, 600.f});  // seconds; 0: never returns by itself
        e.Optional("isPoolObject", def.isPoolObject);
        e.Optional("poolCount", def.poolCount, Limits{0, 1000});   // instances made at start
        // The result is dropped on purpose: the call only reports bad particle settings. The
        // values in use are read again in RegisterFeedbackTemplates.
        if (e.Has("particles")) ReadBurst(e.Object("particles"));
        if (templates) templates->push_back({e.Where("effectTemplate"), def.effectTemplate});
        m.effects.push_back(def);
    }
}

// Both lists are cleared before the root is tested, so an unusable file leaves them empty rather
// than with old entries.
void ReadSoundLists(const ContentNode& j, SoundManager& m) {
    m.clipData.clear();
    m.musicData.clear();
    if (!j.IsObject()) return;
    j.Optional("audioSourceTemplate", m.audioSourceTemplate);
    for (const ContentNode& e : j.List("sounds", Limits<size_t>{0, 1024}, true)) m.clipData.push_back(ReadAudioData(e));
    for (const ContentNode& e : j.List("music", Limits<size_t>{0, 256}, true)) m.musicData.push_back(ReadAudioData(e));
}

// The four flash materials have to be read before the custom flash setups, which refer to them.
void ReadFeedbackTuning(const ContentNode& j, FeedbackManager& m) {
    if (!j.IsObject()) return;
    const ContentNode mats = j.Object("flashMaterials");
    m.additiveFlashMaterial = ReadFlashMaterial(mats.Object("additive"), "AdditiveFlash");
    m.alphaBlendedFlashMaterial = ReadFlashMaterial(mats.Object("alphaBlended"), "AlphaBlendedFlash");
    m.additiveRimFlashMaterial = ReadFlashMaterial(mats.Object("additiveRim"), "AdditiveRimFlash");
    m.alphaBlendedRimFlashMaterial = ReadFlashMaterial(mats.Object("alphaBlendedRim"), "AlphaBlendedRimFlash");
    j.ReadCurve("defaultFlashCurve", m.defaultFlashCurve, kProgress, kCurveValues);
    const ContentNode s = j.Object("scaleCurves");
    // Pairs each file key with the curve it fills, so a new scale curve needs only one more entry
    // here.
    const std::pair<const char*, Curve*> scales[] = {
        {"scaleIn", &m.scaleIn},       {"scaleInBounce", &m.scaleInBounce}, {"scaleInWobbly", &m.scaleInWobbly},
        {"bounce", &m.bounce},         {"bounceHard", &m.bounceHard},       {"bounceSoft", &m.bounceSoft},
        {"bounceWobbly", &m.bounceWobbly}, {"scaleOut", &m.scaleOut},
    };
    for (const auto& [key, curve] : scales) s.ReadCurve(key, *curve, kProgress, kCurveValues);
    j.ReadCurve("slowmotionEaseIn", m.slowmotionEaseIn, kProgress, kCurveValues);
    j.ReadCurve("slowmotionEaseOut", m.slowmotionEaseOut, kProgress, kCurveValues);
    m.customFlashSetups.clear();
    for (const ContentNode& p : j.List("customFlashSetups", Limits<size_t>{0, 256}, true)) {
        CustomFlash f;
        if (!p.IsObject()) continue;
        p.Read("name", f.name);
        p.ReadCurve("flashAnimation", f.flashAnimation, kProgress, kCurveValues);
        // A setup that names no material gets the additive one. An unknown name is reported, and
        // the setup is still added with the material CustomFlash starts with.
        std::string mat = "additive";
        p.Optional("flashMaterial", mat);
        if (mat == "additive") f.flashMaterial = m.additiveFlashMaterial;
        else if (mat == "alphaBlended") f.flashMaterial = m.alphaBlendedFlashMaterial;
        else if (mat == "additiveRim") f.flashMaterial = m.additiveRimFlashMaterial;
        else if (mat == "alphaBlendedRim") f.flashMaterial = m.alphaBlendedRimFlashMaterial;
        else p.Fail("flashMaterial", "expected one of the four flashMaterials, found \"" + Excerpt(mat) + "\"");
        p.OptionalColor("flashColor", f.flashColor);
        p.Optional("duration", f.duration, Limits{0.01f, 60.f});  // seconds
        p.Optional("applyToChildren", f.applyToChildren);
        m.customFlashSetups.push_back(std::move(f));
    }
}

// Problems do not undo the load: whatever was read stays in the manager, and the return value only
// tells whether the file was free of problems.
bool ApplyEffectList(EffectManager& m) {
    ContentProblems problems;
    // The problem list is declared before the file that reports into it, so it also outlives the
    // file.
    const ContentFile file(Resources::ContentPath(kEffectsFile), problems);
    ReadEffectList(file.root(), m);
    return LogFirst(problems);
}

bool ApplySoundLists(SoundManager& m) {
    ContentProblems problems;
    const ContentFile file(Resources::ContentPath(kSoundsFile), problems);
    ReadSoundLists(file.root(), m);
    return LogFirst(problems);
}

bool ApplyFeedbackTuning(FeedbackManager& m) {
    ContentProblems problems;
    const ContentFile file(Resources::ContentPath(kTuningFile), problems);
    ReadFeedbackTuning(file.root(), m);
    return LogFirst(problems);
}

// The managers here are plain local objects, not components added to a game object, so only the
// readers, which just fill in data, are run on them.
void CheckFeedbackContent(ContentProblems& problems, std::vector<TemplateRef>& templates) {
    FeedbackManager tuning;
    ReadFeedbackTuning(ContentFile(Resources::ContentPath(kTuningFile), problems).root(), tuning);
    EffectManager effects;
    ReadEffectList(ContentFile(Resources::ContentPath(kEffectsFile), problems).root(), effects, &templates);
    SoundManager sounds;
    {
        // Unlike the temporaries above, this file needs a name, because its root is used again
        // after reading to locate audioSourceTemplate.
        const ContentFile file(Resources::ContentPath(kSoundsFile), problems);
        ReadSoundLists(file.root(), sounds);
        if (!sounds.audioSourceTemplate.empty())
            templates.push_back({file.root().Where("audioSourceTemplate"), sounds.audioSourceTemplate});
    }
}

// Has to run before a manager is first requested: EffectManager::EnsureInstance, for one,
// instantiates its template by name and falls back to an empty manager when that fails.
void RegisterFeedbackTemplates() {
    Resources::RegisterTemplate(FeedbackManager::kTemplateName, [](Scene& scene) {
        GameObject* go = GameObject::Create(FeedbackManager::kTemplateName, &scene);
        ApplyFeedbackTuning(*go->AddComponent<FeedbackManager>());
        return go;
    });
    Resources::RegisterTemplate(EffectManager::kTemplateName, [](Scene& scene) {
        GameObject* go = GameObject::Create(EffectManager::kTemplateName, &scene);
        ApplyEffectList(*go->AddComponent<EffectManager>());
        return go;
    });
    // One template per effect of the list that has particle settings.
    ContentProblems problems;  // reported where the list is applied and at the start-up check
    const ContentFile file(Resources::ContentPath(kEffectsFile), problems);
    for (const ContentNode& e : file.root().List("effects", Limits<size_t>{0, 256}, true)) {
        std::string name;
        // Effects without particle settings get no template here, so theirs has to come from
        // another source.
        if (!e.Has("particles") || !e.Has("effectName") || !e.Read("effectName", name)) continue;
        const BurstSettings burst = ReadBurst(e.Object("particles"));
        // Name and burst are captured by value because the factory can run long after this loop
        // and the file are gone.
        Resources::RegisterTemplate(EffectTemplatePath(name), [name, burst](Scene& scene) {
            // The object is given the effect's name, which is what
            // EffectManager::GetEffectFromPool compares when it looks for an instance.
            GameObject* go = GameObject::Create(name, &scene);
            BuildParticles(*go, burst);
            return go;
        });
    }
    Resources::RegisterTemplate(InputManager::kTemplateName, [](Scene& scene) {
        GameObject* go = GameObject::Create(InputManager::kTemplateName, &scene);
        go->AddComponent<InputManager>();
        return go;
    });
    Resources::RegisterTemplate(kSoundManagerTemplate, [](Scene& scene) {
        GameObject* go = GameObject::Create("SoundManager", &scene);
        ApplySoundLists(*go->AddComponent<SoundManager>());
        return go;
    });
}

}  // namespace tl
