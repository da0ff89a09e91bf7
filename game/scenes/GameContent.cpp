#include "game/scenes/GameContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include "engine/anim/AnimationData.h"
#include "engine/core/ContentReader.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaContent.h"
#include "game/assets/GameAssets.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/enemies/EnemyContent.h"
#include "game/feedback/FeedbackContent.h"
#include "game/hero/HeroContent.h"
#include "game/islands/IslandBuilder.h"
#include "game/islands/IslandContent.h"
#include "game/panels/GameCanvas.h"
#include "game/perks/PerkContent.h"
#include "game/talents/TalentContent.h"
#include "game/popups/PopupRewards.h"
#include "game/pools/ObjectPool.h"
#include "game/progression/CurrencyIcons.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

namespace {

// The names in `folder` together with those the code asks for by name, each once.
std::vector<std::string> FilesOf(const std::string& folder, std::vector<std::string> required) {
    for (const std::string& name : Resources::List(folder))
        if (std::find(required.begin(), required.end(), name) == required.end()) required.push_back(name);
    return required;
}

// The controllers of anim/ by name; null for one that is broken (its problems added).
using Controllers = std::map<std::string, std::shared_ptr<const AnimationControllerData>>;

Controllers CheckAnimationControllers(ContentProblems& problems) {
    Controllers controllers;
    for (const std::string& name : FilesOf("anim", {"Island"})) controllers[name] = PreloadAnimationController("anim/" + name, problems);
    return controllers;
}

void CheckCurrencyIcons(ContentProblems& problems) {
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath("CurrencyIcons.json"), problems);
    auto icons = std::make_shared<CurrencyIcons>();
    ReadCurrencyIcons(file.root(), *icons);
    if (problems.size() != before) return;
    CurrencyIcons::ResetInstance();
    Resources::Put("CurrencyIcons", icons);
}

// A screen plays states of an animation controller: both must exist.
void CheckScreenAnimation(const ContentNode& root, const ScreenLayout& layout, const Controllers& controllers) {
    if (layout.animController.empty()) return;
    const ContentNode anim = root.Object("anim", true);
    const auto it = controllers.find(layout.animController);
    if (it == controllers.end()) {
        anim.Fail("controller", "no animation controller anim/" + Excerpt(layout.animController) + ".json");
        return;
    }
    const auto& data = it->second;
    if (!data) return;  // broken: already reported
    for (const auto& [key, state] : {std::pair{"open", &layout.animOpen}, std::pair{"close", &layout.animClose}})
        if (!state->empty() && data->FindState(*state) < 0)
            anim.Fail(key, "anim/" + Excerpt(layout.animController) + ".json has no state \"" + Excerpt(*state) + "\"");
}

void CheckScreenLayouts(ContentProblems& problems, const Controllers& controllers) {
    for (const std::string& name : FilesOf("screens", {"Pause", "Settings"})) {
        const size_t before = problems.size();
        const ContentFile file(Resources::ContentPath("screens/" + name + ".json"), problems);
        auto layout = std::make_shared<ScreenLayout>();
        ReadScreenLayout(file.root(), *layout);
        if (file.parsed()) CheckScreenAnimation(file.root(), *layout, controllers);
        if (problems.size() == before) Resources::Put<ScreenLayout>("screens/" + name, layout);
    }
}

// The states the islands play by name.
void CheckIslandAnimation(ContentProblems& problems, const Controllers& controllers) {
    const auto it = controllers.find("Island");
    const std::string where = Resources::ContentPath("anim/Island.json") + ": states: ";
    if (it == controllers.end() || !it->second) return;  // missing or broken: already reported
    for (const char* state : kIslandAnimationStates)
        if (it->second->FindState(state) < 0) problems.Add(where + "has no state \"" + state + "\"");
}

}  // namespace

bool CheckGameContent(ContentProblems& problems) {
    const size_t before = problems.size();
    std::vector<TemplateRef> templates;
    // The board's templates are registered also when its files are broken, so that a name that
    // is fine is not reported too.
    RegisterBoardTemplates(LoadBoardContent(problems) ? *BoardContent::Loaded() : BoardContent{});
    LoadGameAssets(problems, &templates);
    LoadPanelContent(problems);
    const Controllers controllers = CheckAnimationControllers(problems);
    CheckFeedbackContent(problems, templates);
    RegisterFeedbackTemplates();
    // The arenas, with the templates they name (checked below); the loot templates are there
    // also when the arena file is broken.
    if (LoadArenaContent(problems, &templates)) RegisterArenaTemplates();
    else RegisterLootTemplates();
    CheckPoolContent(problems, templates);
    RegisterPoolTemplates();
    CheckHeroContent(problems);
    RegisterHeroTemplates();
    CheckCurrencyIcons(problems);
    CheckScreenLayouts(problems, controllers);
    LoadPerkContent(problems);
    LoadTalentContent(problems);
    // The popup rewards stop at their first problem.
    if (std::string error; !LoadPopupRewards(&error)) problems.Add(error);
    LoadEnemyContent(problems, &templates);
    // The islands, with the hero and enemy templates they name (checked below).
    if (LoadIslandContent(problems, &templates)) RegisterIslandTemplates();
    CheckIslandAnimation(problems, controllers);
    Resources::CheckTemplates(templates, problems);
    return problems.size() == before;
}

bool LoadGameContent(std::string* error) {
    ContentProblems problems;
    if (CheckGameContent(problems)) return true;
    if (error) *error = problems.First();
    return false;
}

}  // namespace tl
