#pragma once
// Small data assets that hand out templates and level lists, loaded by their class name from
// content/assets/<Class>.json (LoadGameAssets puts them where SingletonAsset finds them).
//   GameAssets          templates of the enemies that fly off the board when a fight starts
//   PlayerWeaponAssets  the hero's weapon templates
//   LevelAssets         the levels in content/assets/Levels/ and the level sequences (funnels)
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "game/framework/Singleton.h"

namespace tl {

class ContentNode;
class ContentProblems;

class GameAssets : public SingletonAssetCustom<GameAssets> {
public:
    std::vector<std::string> enemySprites;  ///< template names

    void Init() override {}
    void OnValueChanged() override {}
    // One entry drawn uniformly; null (and an error) when the list is empty.
    const std::string* GetRandomEnemySprite() const;
};

class PlayerWeaponAssets : public SingletonAssetCustom<PlayerWeaponAssets> {
public:
    std::vector<std::string> weaponTemplates;  ///< from the content file
    std::vector<Ref<Component>> weapons;       ///< the templates' weapon components, filled by their builder

    void Init() override {}
    void OnValueChanged() override {}
    // The first weapon that is a T (or derives from it); null when none is.
    template <typename T> T* GetWeapon() const {
        for (const Ref<Component>& w : weapons)
            if (T* t = dynamic_cast<T*>(w.get())) return t;
        return nullptr;
    }
};

// A level as the asset lists know it.
struct LevelInfo {
    std::string name;
    std::string groupName;
};
using LevelPtr = std::shared_ptr<const LevelInfo>;

// A sequence of levels.
class LevelFunnel {
public:
    std::vector<LevelPtr> LevelsObjects;
    bool levelsFolded = false;

    void Init() {}
    // The level at that index; null outside the list.
    LevelPtr GetLevel(int aLevel) const;
    LevelPtr GetLevel(const std::string& aLevelName) const;
    int GetAmountOfLevels() const { return static_cast<int>(LevelsObjects.size()); }
};

struct LevelFunnelData {
    std::string funnelName;
    std::shared_ptr<LevelFunnel> funnel;  ///< may be none
};

class LevelAssets : public SingletonAssetCustom<LevelAssets> {
public:
    std::string levelTemplate;  ///< not read by the game
    std::vector<LevelPtr> levels;
    std::string SelectedLevelFunnelId;
    std::vector<LevelFunnelData> funnelDataList;
    std::vector<std::string> levelFunnelNames;
    bool hasLevelList = false;      ///< whether `levels` was created
    bool hasFunnelList = false;     ///< whether `funnelDataList` was created

    void Init() override { OnValueChanged(); }
    // Creates the lists when missing, names the non-empty funnels, and refills `levels` from
    // the data folder "assets/Levels".
    void OnValueChanged() override;

    const LevelFunnelData* CurrentLevelFunnelData() const;
    // Levels repeat in a loop: the index is taken modulo the sequence's length. Null without a
    // current sequence, without its funnel, and for an empty sequence.
    LevelPtr GetLevel(int aLevelIndex) const;
    LevelPtr GetLevel(const std::string& aLevelName) const;
    int GetAmountOfLevels() const;
    LevelPtr GetLevelFromResources(const std::string& aName) const;
    std::vector<std::string> levelNames();
    std::vector<std::string> levelNamesWithGroups();
};

void from_json(const nlohmann::json& j, GameAssets& a);
void from_json(const nlohmann::json& j, PlayerWeaponAssets& a);
void from_json(const nlohmann::json& j, LevelAssets& a);
void from_json(const nlohmann::json& j, LevelInfo& l);

void ReadGameAssets(const ContentNode& j, GameAssets& a);
void ReadPlayerWeaponAssets(const ContentNode& j, PlayerWeaponAssets& a);
void ReadLevelAssets(const ContentNode& j, LevelAssets& a);
void ReadLevelInfo(const ContentNode& j, LevelInfo& l);

// Reads and checks content/assets/*.json (and the level folder), adding every problem, each
// naming the file and the field, and the template names the files give to `templates`. On
// success the assets are where their Instance() looks.
bool LoadGameAssets(ContentProblems& problems, std::vector<TemplateRef>* templates = nullptr);
// The same, keeping the first problem only.
bool LoadGameAssets(std::string* error);

}  // namespace tl
