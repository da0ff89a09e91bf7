/*
 * Turns the JSON files under content/assets into the three asset singletons and answers level
 * lookups on them. LoadGameAssets reads everything into fresh objects, checks that the funnels
 * name real level files, and installs the objects only when no new problem was added. Lookups by
 * index or name go from the selected funnel id to its entry in funnelDataList, then to that
 * funnel's sequence. The level folder feeds a separate list, `levels`, which OnValueChanged
 * refills, so a funnel's LevelInfo and the folder's LevelInfo of the same name are different
 * objects.
 */
#include "game/assets/GameAssets.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"

namespace tl {

namespace {

constexpr const char* kLevelsFolder = "assets/Levels";

// An entry that yields no string is left out, so the result can be shorter than the list.
std::vector<std::string> Names(const std::vector<ContentNode>& list) {
    std::vector<std::string> out;
    for (const ContentNode& n : list) {
        std::string name;
        if (n.Get(name)) out.push_back(std::move(name));
    }
    return out;
}

}  // namespace

const std::string* GameAssets::GetRandomEnemySprite() const {
    if (enemySprites.empty()) {
        Log::Error("GameAssets has no enemy sprites");
        return nullptr;
    }
    // The pointer goes into enemySprites itself and dangles once that vector is changed or its
    // asset is destroyed.
    return &enemySprites[static_cast<size_t>(Random::Range(0, static_cast<int>(enemySprites.size())))];
}

// No wrapping here: with 3 levels, both 3 and -1 give null. LevelAssets::GetLevel wraps the index
// before it calls this.
LevelPtr LevelFunnel::GetLevel(int aLevel) const {
    if (aLevel < 0 || aLevel >= GetAmountOfLevels()) return nullptr;
    return LevelsObjects[static_cast<size_t>(aLevel)];
}

// Exact match; when a sequence repeats a name, the first entry is returned.
LevelPtr LevelFunnel::GetLevel(const std::string& aLevelName) const {
    for (const LevelPtr& l : LevelsObjects)
        if (l && l->name == aLevelName) return l;
    return nullptr;
}

// Reads every level file again on each call. The old LevelInfo objects leave `levels`, but a
// LevelPtr held elsewhere keeps its own alive. funnelDataList itself is left as it is.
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
        // from_json reports a bad file by throwing; catching it inside the loop costs that one
        // level and lets the rest load.
        try {
            from_json(j, *level);
        } catch (const std::exception& e) {
            Log::Error(std::string(kLevelsFolder) + "/" + name + ".json: " + e.what());
            continue;
        }
        // A level without a name of its own takes its file name, so lookups by name can still find
        // it.
        if (level->name.empty()) level->name = name;
        levels.push_back(std::move(level));
    }
}

// The result points into funnelDataList, so don't keep it across a change to that list. If no
// funnel has the selected id, it is null and the lookups built on it find nothing.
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
    // In C++ the remainder takes the sign of the index, hence the correction below. With 5 levels,
    // 7 gives 2, while -1 gives -1 and then 4.
    int i = aLevelIndex % count;
    if (i < 0) i += count;
    return data->funnel->GetLevel(i);
}

LevelPtr LevelAssets::GetLevel(const std::string& aLevelName) const {
    const LevelFunnelData* data = CurrentLevelFunnelData();
    if (!data || !data->funnel) return nullptr;
    return data->funnel->GetLevel(aLevelName);
}

// Gives 0 alike for no selected funnel, a selected one without a sequence, and an empty sequence.
int LevelAssets::GetAmountOfLevels() const {
    const LevelFunnelData* data = CurrentLevelFunnelData();
    return data && data->funnel ? data->funnel->GetAmountOfLevels() : 0;
}

// Searches the folder's levels, not the selected funnel, so it finds nothing until OnValueChanged
// has filled `levels`.
LevelPtr LevelAssets::GetLevelFromResources(const std::string& aName) const {
    for (const LevelPtr& l : levels)
        if (l && l->name == aName) return l;
    return nullptr;
}

// Refreshes from the folder first, so the call costs a read of every level file and replaces
// `levels`.
std::vector<std::string> LevelAssets::levelNames() {
    OnValueChanged();
    std::vector<std::string> out;
    for (const LevelPtr& l : levels) out.push_back(l->name);
    return out;
}

// A level "Dune" in group "Desert" is listed as "Desert/Dune"; without a group it is just "Dune".
std::vector<std::string> LevelAssets::levelNamesWithGroups() {
    OnValueChanged();
    std::vector<std::string> out;
    for (const LevelPtr& l : levels) out.push_back(l->groupName.empty() ? l->name : l->groupName + "/" + l->name);
    return out;
}

void ReadLevelInfo(const ContentNode& j, LevelInfo& l) {
    if (!j.IsObject()) return;
    j.Optional("name", l.name);
    j.Optional("groupName", l.groupName);
}

void ReadGameAssets(const ContentNode& j, GameAssets& a) {
    // The fly-out draws one at random, so there must be one to draw.
    if (j.IsObject()) a.enemySprites = Names(j.List("enemySprites", Limits<size_t>{1, 64}));
}

void ReadPlayerWeaponAssets(const ContentNode& j, PlayerWeaponAssets& a) {
    if (j.IsObject()) a.weaponTemplates = Names(j.List("weapons", Limits<size_t>{0, 64}, true));
}

// Funnels name their levels; each name must be a level of the level folder.
void ReadLevelAssets(const ContentNode& j, LevelAssets& a) {
    // Cleared before the type check, so reading into a used object never appends to old funnels,
    // and a node that is no object leaves the list empty.
    a.funnelDataList.clear();
    if (!j.IsObject()) return;
    j.Optional("levelTemplate", a.levelTemplate);
    j.Optional("SelectedLevelFunnelId", a.SelectedLevelFunnelId);
    for (const ContentNode& f : j.List("funnelDataList", Limits<size_t>{0, 64}, true)) {
        LevelFunnelData data;
        if (!f.IsObject()) continue;
        f.Optional("funnelName", data.funnelName);
        // A missing or null "funnel" leaves the pointer null, while an empty array makes a
        // sequence with no levels.
        if (f.Has("funnel") && !f.value()->at("funnel").is_null()) {
            data.funnel = std::make_shared<LevelFunnel>();
            // These entries carry just a name, with an empty groupName. Whether the level exists
            // is checked later, in LoadGameAssets.
            for (const std::string& name : Names(f.List("funnel", Limits<size_t>{0, 1000})))
                data.funnel->LevelsObjects.push_back(std::make_shared<LevelInfo>(LevelInfo{name, {}}));
        }
        a.funnelDataList.push_back(std::move(data));
    }
}

void from_json(const nlohmann::json& j, LevelInfo& l) { ReadOrThrow(j, l, ReadLevelInfo); }
void from_json(const nlohmann::json& j, GameAssets& a) { ReadOrThrow(j, a, ReadGameAssets); }
void from_json(const nlohmann::json& j, PlayerWeaponAssets& a) { ReadOrThrow(j, a, ReadPlayerWeaponAssets); }
void from_json(const nlohmann::json& j, LevelAssets& a) { ReadOrThrow(j, a, ReadLevelAssets); }

bool LoadGameAssets(ContentProblems& problems, std::vector<TemplateRef>* templates) {
    // Compared with the count at the end, so problems the caller had already collected don't fail
    // this load.
    const size_t before = problems.size();
    auto game = std::make_shared<GameAssets>();
    auto weapons = std::make_shared<PlayerWeaponAssets>();
    auto levels = std::make_shared<LevelAssets>();
    const ContentFile gameFile(Resources::ContentPath("assets/GameAssets.json"), problems);
    ReadGameAssets(gameFile.root(), *game);
    const ContentFile weaponsFile(Resources::ContentPath("assets/PlayerWeaponAssets.json"), problems);
    ReadPlayerWeaponAssets(weaponsFile.root(), *weapons);
    const ContentFile levelsFile(Resources::ContentPath("assets/LevelAssets.json"), problems);
    ReadLevelAssets(levelsFile.root(), *levels);
    if (templates) {
        // The lists are read again because the name vectors don't keep where in the file each name
        // stood, which Where() supplies.
        const auto sprites = gameFile.root().List("enemySprites", Limits<size_t>{0, 64}, true);
        for (size_t i = 0; i < sprites.size() && i < game->enemySprites.size(); ++i)
            templates->push_back({sprites[i].Where(), game->enemySprites[i]});
        const auto list = weaponsFile.root().List("weapons", Limits<size_t>{0, 64}, true);
        for (size_t i = 0; i < list.size() && i < weapons->weaponTemplates.size(); ++i)
            templates->push_back({list[i].Where(), weapons->weaponTemplates[i]});
        if (!levels->levelTemplate.empty())
            templates->push_back({levelsFile.root().Where("levelTemplate"), levels->levelTemplate});
    }
    // Every level file must read, and every level a funnel names must exist.
    const auto known = Resources::List(kLevelsFolder);
    // These reads are there for the problems they add; `info` is dropped. The ContentFile is a
    // temporary that lives until the whole statement ends, long enough for ReadLevelInfo to use
    // its root.
    for (const std::string& name : known) {
        LevelInfo info;
        ReadLevelInfo(ContentFile(Resources::ContentPath(std::string(kLevelsFolder) + "/" + name + ".json"), problems).root(),
                      info);
    }
    const auto funnels = levelsFile.root().List("funnelDataList", Limits<size_t>{0, 64}, true);
    for (size_t f = 0; f < levels->funnelDataList.size() && f < funnels.size(); ++f) {
        const auto& data = levels->funnelDataList[f];
        if (!data.funnel) continue;
        const auto entries = funnels[f].List("funnel", Limits<size_t>{0, 1000}, true);
        for (size_t i = 0; i < data.funnel->LevelsObjects.size() && i < entries.size(); ++i) {
            const std::string& name = data.funnel->LevelsObjects[i]->name;
            // Compared with file names, not with the "name" field inside a level file.
            if (std::find(known.begin(), known.end(), name) == known.end())
                entries[i].Fail("no level named \"" + Excerpt(name) + "\" in assets/Levels");
        }
    }
    // Returning before the resets and Puts leaves the assets already installed in place after a
    // failed reload. `templates` may have been added to by then.
    if (problems.size() != before) return false;
    GameAssets::ResetInstance();
    PlayerWeaponAssets::ResetInstance();
    LevelAssets::ResetInstance();
    Resources::Put("GameAssets", game);
    Resources::Put("PlayerWeaponAssets", weapons);
    Resources::Put("LevelAssets", levels);
    return true;
}

bool LoadGameAssets(std::string* error) {
    ContentProblems problems;
    if (LoadGameAssets(problems)) return true;
    // `error` may be null, and is left untouched on success.
    if (error) *error = problems.First();
    return false;
}

}  // namespace tl
