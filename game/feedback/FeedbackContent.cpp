#include "game/feedback/FeedbackContent.h"

#include <memory>
#include "engine/core/Log.h"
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

using nlohmann::json;

Curve CurveFromKeys(const json& keys) {
    Curve c;
    for (const json& k : keys) {
        Keyframe f;
        f.time = k.at(0).get<float>();
        f.value = k.at(1).get<float>();
        if (k.size() > 2) f.inTangent = k.at(2).get<float>();
        if (k.size() > 3) f.outTangent = k.at(3).get<float>();
        c.AddKey(f);
    }
    return c;
}

namespace {

std::shared_ptr<Material> FlashMaterialFrom(const json& j, const std::string& name) {
    auto m = std::make_shared<Material>("Flash", name);
    const std::string blend = j.value("blend", "Additive");
    m->blend = blend == "AlphaBlend" ? BlendMode::AlphaBlend : BlendMode::Additive;
    m->SetFloat("_Rim", j.value("rim", 0.f));
    m->SetColor("_Color", Color::White());
    m->SetFloat("_Fade", 0.f);
    return m;
}

Color ColorFrom(const json& j) {
    Color c = Color::White();
    if (j.is_string()) Color::FromHex(j.get<std::string>().c_str(), c);
    return c;
}

const ClipLibrary& BuiltInClips() {
    static const ClipLibrary library = ClipLibrary::Defaults();
    return library;
}

AudioData AudioDataFrom(const json& j) {
    AudioData d;
    d.clip = BuiltInClips().Find(j.value("clip", ""));
    d.clipName = j.value("clipName", "");
    if (d.clipName.empty() && d.clip) d.clipName = d.clip->Name();
    d.volume = j.value("volume", 1.f);
    d.spatialBlend = j.value("spatialBlend", 0.f);
    if (j.contains("pitchLimits")) d.pitchLimits = Vec2(j["pitchLimits"].at(0).get<float>(), j["pitchLimits"].at(1).get<float>());
    return d;
}

FloatRange RangeFrom(const json& j, float fallback) {
    if (j.is_array()) return {j.at(0).get<float>(), j.at(1).get<float>()};
    if (j.is_number()) return FloatRange(j.get<float>());
    return FloatRange(fallback);
}

// A one-shot burst of particles named after its effect (the pool finds instances by name).
void BuildParticles(GameObject& go, const json& p) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->duration = p.value("duration", 0.3f);
    ps->startLifetime = RangeFrom(p.value("startLifetime", json()), 0.5f);
    ps->startSpeed = RangeFrom(p.value("startSpeed", json()), 3.f);
    ps->startSize = RangeFrom(p.value("startSize", json()), 0.2f);
    if (p.contains("startColor")) {
        ps->startColor.a = ColorFrom(p["startColor"].at(0));
        ps->startColor.b = ColorFrom(p["startColor"].at(1));
    }
    ps->gravityModifier = p.value("gravityModifier", 0.f);
    ps->bursts = {{0.f, p.value("burst", 10)}};
    ps->alphaOverLifetime = Curve::Linear(0, 1, 1, 0);
}

}  // namespace

std::string EffectTemplatePath(const std::string& effectName) { return "Effects/" + effectName; }

bool ApplyEffectList(EffectManager& m) {
    json j;
    std::string error;
    if (!Resources::ReadJson("feedback/EffectManager.json", j, &error)) {
        Log::Error(error);
        return false;
    }
    try {
        m.effects.clear();
        for (const json& e : j.value("effects", json::array())) {
            Effect def;
            def.effectName = e.at("effectName").get<std::string>();
            def.effectTemplate = e.value("effectTemplate", EffectTemplatePath(def.effectName));
            def.lifeTime = e.value("lifeTime", 0.f);
            def.isPoolObject = e.value("isPoolObject", true);
            def.poolCount = e.value("poolCount", 0);
            m.effects.push_back(def);
        }
    } catch (const std::exception& e) {
        Log::Error(Resources::ContentDir() + "/feedback/EffectManager.json: " + e.what());
        return false;
    }
    return true;
}

bool ApplySoundLists(SoundManager& m) {
    json j;
    std::string error;
    if (!Resources::ReadJson("feedback/SoundManager.json", j, &error)) {
        Log::Error(error);
        return false;
    }
    try {
        m.audioSourceTemplate = j.value("audioSourceTemplate", "");
        m.clipData.clear();
        m.musicData.clear();
        for (const json& e : j.value("sounds", json::array())) m.clipData.push_back(AudioDataFrom(e));
        for (const json& e : j.value("music", json::array())) m.musicData.push_back(AudioDataFrom(e));
    } catch (const std::exception& e) {
        Log::Error(Resources::ContentDir() + "/feedback/SoundManager.json: " + e.what());
        return false;
    }
    return true;
}

bool ApplyFeedbackTuning(FeedbackManager& m) {
    json j;
    std::string error;
    if (!Resources::ReadJson("feedback/FeedbackManager.json", j, &error)) {
        Log::Error(error);
        return false;
    }
    try {
        const json& mats = j.at("flashMaterials");
        m.additiveFlashMaterial = FlashMaterialFrom(mats.at("additive"), "AdditiveFlash");
        m.alphaBlendedFlashMaterial = FlashMaterialFrom(mats.at("alphaBlended"), "AlphaBlendedFlash");
        m.additiveRimFlashMaterial = FlashMaterialFrom(mats.at("additiveRim"), "AdditiveRimFlash");
        m.alphaBlendedRimFlashMaterial = FlashMaterialFrom(mats.at("alphaBlendedRim"), "AlphaBlendedRimFlash");
        m.defaultFlashCurve = CurveFromKeys(j.at("defaultFlashCurve"));
        const json& s = j.at("scaleCurves");
        m.scaleIn = CurveFromKeys(s.at("scaleIn"));
        m.scaleInBounce = CurveFromKeys(s.at("scaleInBounce"));
        m.scaleInWobbly = CurveFromKeys(s.at("scaleInWobbly"));
        m.bounce = CurveFromKeys(s.at("bounce"));
        m.bounceHard = CurveFromKeys(s.at("bounceHard"));
        m.bounceSoft = CurveFromKeys(s.at("bounceSoft"));
        m.bounceWobbly = CurveFromKeys(s.at("bounceWobbly"));
        m.scaleOut = CurveFromKeys(s.at("scaleOut"));
        m.slowmotionEaseIn = CurveFromKeys(j.at("slowmotionEaseIn"));
        m.slowmotionEaseOut = CurveFromKeys(j.at("slowmotionEaseOut"));
        m.customFlashSetups.clear();
        for (const json& p : j.value("customFlashSetups", json::array())) {
            CustomFlash f;
            f.name = p.at("name").get<std::string>();
            f.flashAnimation = CurveFromKeys(p.at("flashAnimation"));
            const std::string mat = p.value("flashMaterial", "additive");
            f.flashMaterial = mat == "alphaBlended"      ? m.alphaBlendedFlashMaterial
                              : mat == "additiveRim"     ? m.additiveRimFlashMaterial
                              : mat == "alphaBlendedRim" ? m.alphaBlendedRimFlashMaterial
                                                         : m.additiveFlashMaterial;
            f.flashColor = ColorFrom(p.value("flashColor", json("#FFFFFFFF")));
            f.duration = p.value("duration", 0.3f);
            f.applyToChildren = p.value("applyToChildren", false);
            m.customFlashSetups.push_back(std::move(f));
        }
    } catch (const std::exception& e) {
        Log::Error(Resources::ContentDir() + "/feedback/FeedbackManager.json: " + e.what());
        return false;
    }
    return true;
}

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
    json effects;
    std::string error;
    if (Resources::ReadJson("feedback/EffectManager.json", effects, &error)) {
        for (const json& e : effects.value("effects", json::array())) {
            if (!e.contains("particles") || !e.contains("effectName")) continue;
            const std::string name = e["effectName"].get<std::string>();
            const json particles = e["particles"];
            Resources::RegisterTemplate(EffectTemplatePath(name), [name, particles](Scene& scene) {
                GameObject* go = GameObject::Create(name, &scene);
                BuildParticles(*go, particles);
                return go;
            });
        }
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
