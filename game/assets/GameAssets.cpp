#include "game/assets/GameAssets.h"

#include <nlohmann/json.hpp>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace tl {

namespace {

constexpr const char* kLevelsFolder = "assets/Levels";

// Reads an optional list of strings; throws with the field's name when it is malformed.
std::vector<std::string> StringList(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key)) return out;
    const auto& list = j.at(key);
    if (!list.is_array()) throw std::runtime_error(std::string(key) + ": expected a list of names");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) throw std::runtime_error(std::string(key) + "[" + std::to_string(i) + "]: expected a name");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

std::string OptionalString(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return {};
    if (!j.at(key).is_string()) throw std::runtime_error(std::string(key) + ": expected a text");
    return j.at(key).get<std::string>();
}

void CheckObject(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an object");
}

}  // namespace

const std::string* GameAssets::GetRandomEnemySprite() const {
    if (enemySprites.empty()) {
        Log::Error("GameAssets has no enemy sprites");
        return nullptr;
    }
    return &enemySprites[static_cast<size_t>(Random::Range(0, static_cast<int>(enemySprites.size())))];
}

LevelPtr LevelFunnel::GetLevel(int aLevel) const {
    if (aLevel < 0 || aLevel >= GetAmountOfLevels()) return nullptr;
    return LevelsObjects[static_cast<size_t>(aLevel)];
}

LevelPtr LevelFunnel::GetLevel(const std::string& aLevelName) const {
    for (const LevelPtr& l : LevelsObjects)
        if (l && l->name == aLevelName) return l;
    return nullptr;
}

void LevelAssets::OnValueChanged() {
    hasFunnelList = true;
    hasLevelList = true;
    levelFunnelNames.clear();
    for (const LevelFunnelData& f : funnelDataList)
        if (!f.funnelName.empty()) levelFunnelNames.push_back(f.funnelName);
    levels.clear();
    for (const std::string& name : Resources::List(kLevelsFolder)) {
        nlohmann::json j;
        std::string error;
        if (!Resources::ReadJson(std::string(kLevelsFolder) + "/" + name + ".json", j, &error)) {
            Log::Error(error);
            continue;
        }
        auto level = std::make_shared<LevelInfo>();
        try {
            from_json(j, *level);
        } catch (const std::exception& e) {
            Log::Error(std::string(kLevelsFolder) + "/" + name + ".json: " + e.what());
            continue;
        }
        if (level->name.empty()) level->name = name;
        levels.push_back(std::move(level));
    }
}

const LevelFunnelData* LevelAssets::CurrentLevelFunnelData() const {
    for (const LevelFunnelData& f : funnelDataList)
        if (f.funnelName == SelectedLevelFunnelId) return &f;
    return nullptr;
}

LevelPtr LevelAssets::GetLevel(int aLevelIndex) const {
    const LevelFunnelData* data = CurrentLevelFunnelData();
    if (!data || !data->funnel) return nullptr;
    const int count = data->funnel->GetAmountOfLevels();
    // An empty sequence has no level to give, whatever the index.
    if (count == 0) return nullptr;
    int i = aLevelIndex % count;
    if (i < 0) i += count;
    return data->funnel->GetLevel(i);
}

LevelPtr LevelAssets::GetLevel(const std::string& aLevelName) const {
    const LevelFunnelData* data = CurrentLevelFunnelData();
    if (!data || !data->funnel) return nullptr;
    return data->funnel->GetLevel(aLevelName);
}

int LevelAssets::GetAmountOfLevels() const {
    const LevelFunnelData* data = CurrentLevelFunnelData();
    return data && data->funnel ? data->funnel->GetAmountOfLevels() : 0;
}

LevelPtr LevelAssets::GetLevelFromResources(const std::string& aName) const {
    for (const LevelPtr& l : levels)
        if (l && l->name == aName) return l;
    return nullptr;
}

std::vector<std::string> LevelAssets::levelNames() {
    OnValueChanged();
    std::vector<std::string> out;
    for (const LevelPtr& l : levels) out.push_back(l->name);
    return out;
}

std::vector<std::string> LevelAssets::levelNamesWithGroups() {
    OnValueChanged();
    std::vector<std::string> out;
    for (const LevelPtr& l : levels) out.push_back(l->groupName.empty() ? l->name : l->groupName + "/" + l->name);
    return out;
}

void from_json(const nlohmann::json& j, LevelInfo& l) {
    CheckObject(j);
    l.name = OptionalString(j, "name");
    l.groupName = OptionalString(j, "groupName");
}

void from_json(const nlohmann::json& j, GameAssets& a) {
    CheckObject(j);
    a.enemySprites = StringList(j, "enemySprites");
}

void from_json(const nlohmann::json& j, PlayerWeaponAssets& a) {
    CheckObject(j);
    a.weaponTemplates = StringList(j, "weapons");
}

// Funnels name their levels; each name must be a level of the level folder.
void from_json(const nlohmann::json& j, LevelAssets& a) {
    CheckObject(j);
    a.levelTemplate = OptionalString(j, "levelTemplate");
    a.SelectedLevelFunnelId = OptionalString(j, "SelectedLevelFunnelId");
    a.funnelDataList.clear();
    if (!j.contains("funnelDataList")) return;
    const auto& list = j.at("funnelDataList");
    if (!list.is_array()) throw std::runtime_error("funnelDataList: expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "funnelDataList[" + std::to_string(i) + "]";
        if (!list[i].is_object()) throw std::runtime_error(at + ": expected an object");
        LevelFunnelData data;
        try {
            data.funnelName = OptionalString(list[i], "funnelName");
            if (list[i].contains("funnel") && !list[i].at("funnel").is_null()) {
                data.funnel = std::make_shared<LevelFunnel>();
                for (const std::string& name : StringList(list[i], "funnel"))
                    data.funnel->LevelsObjects.push_back(std::make_shared<LevelInfo>(LevelInfo{name, {}}));
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(at + "." + e.what());
        }
        a.funnelDataList.push_back(std::move(data));
    }
}

bool LoadGameAssets(std::string* error) {
    auto load = [error](const char* file, auto& asset) {
        nlohmann::json j;
        const std::string path = std::string("assets/") + file + ".json";
        if (!Resources::ReadJson(path, j, error)) return false;
        try {
            from_json(j, asset);
        } catch (const std::exception& e) {
            if (error) *error = Resources::ContentDir() + "/" + path + ": " + e.what();
            return false;
        }
        return true;
    };
    auto game = std::make_shared<GameAssets>();
    auto weapons = std::make_shared<PlayerWeaponAssets>();
    auto levels = std::make_shared<LevelAssets>();
    if (!load("GameAssets", *game) || !load("PlayerWeaponAssets", *weapons) || !load("LevelAssets", *levels)) return false;
    // Every level file must read, and every level a funnel names must exist.
    for (const std::string& name : Resources::List(kLevelsFolder)) {
        LevelInfo info;
        if (!load(("Levels/" + name).c_str(), info)) return false;
    }
    const auto known = Resources::List(kLevelsFolder);
    for (size_t f = 0; f < levels->funnelDataList.size(); ++f) {
        const auto& data = levels->funnelDataList[f];
        if (!data.funnel) continue;
        for (size_t i = 0; i < data.funnel->LevelsObjects.size(); ++i) {
            const std::string& name = data.funnel->LevelsObjects[i]->name;
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                if (error)
                    *error = Resources::ContentDir() + "/assets/LevelAssets.json: funnelDataList[" + std::to_string(f) +
                             "].funnel[" + std::to_string(i) + "]: no level named \"" + name + "\" in assets/Levels";
                return false;
            }
        }
    }
    GameAssets::ResetInstance();
    PlayerWeaponAssets::ResetInstance();
    LevelAssets::ResetInstance();
    Resources::Put("GameAssets", game);
    Resources::Put("PlayerWeaponAssets", weapons);
    Resources::Put("LevelAssets", levels);
    return true;
}

}  // namespace tl
