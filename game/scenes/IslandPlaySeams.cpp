/*
 * Connects the home panel, the die popup and the joystick to the island manager through function
 * hooks. Each hook asks for the manager when it is called and falls back to doing nothing, an
 * empty list, -1 or false when there is none. The stick goes the other way: the manager announces
 * a hero, which then gets a mover and a joystick of its own.
 */
#include "game/scenes/IslandPlaySeams.h"

#include <optional>
#include "engine/scene/GameObject.h"
#include "game/board/GameManager.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandsManager.h"
#include "game/joystick/HeroMover.h"
#include "game/joystick/JoystickUI.h"
#include "game/panels/HomeUI.h"
#include "game/popups/DiceRollPopup.h"
#include "game/screens/CanvasController.h"

namespace tl {

namespace {

// A side of the die as the popup draws it: the pips of the island behind it, or its mark.
DiceRollSide SideLook(const IslandsManager& m, int i) {
    DiceRollSide side;
    // On a boss level the function returns before it reads the side arrays, so each side shows the
    // boss mark whatever they hold.
    if (m.bossLevel) {
        side.mark = DiceRollSide::Mark::Boss;
        return side;
    }
    // The index is used as it comes, so diceSides needs an entry for each side the popup draws.
    switch (m.diceSides[static_cast<size_t>(i)].diceSideType) {
        case DiceSideType::EliteCombat: side.mark = DiceRollSide::Mark::Elite; return side;
        case DiceSideType::Campfire: side.mark = DiceRollSide::Mark::Campfire; return side;
        case DiceSideType::BossCombat: side.mark = DiceRollSide::Mark::Boss; return side;
        case DiceSideType::StartTile: side.mark = DiceRollSide::Mark::Start; return side;
        default: break;
    }
    auto content = IslandContent::Loaded();
    // A side without a mark shows its island's spawn count: a template with 3 spawns gives 3 pips.
    // With no content or no such island the pips keep their default.
    if (const IslandTemplate* t = content ? content->Find(m.rolledIslandsOnDice[static_cast<size_t>(i)]) : nullptr)
        side.pips = t->spawns;
    return side;
}

bool APopupIsOpen() {
    if (!CanvasController::HasInstance()) return false;
    // Looks at the popup's own active flag, so one that is still animating while active already
    // blocks the hero.
    for (const Ref<GameObject>& p : CanvasController::Instance()->popups)
        if (p && p->activeSelf()) return true;
    return false;
}

// The hero of the mode walks with the stick; its view lives and dies with it.
void GiveTheHeroTheStick(GameObject& hero) {
    // A hero announced twice keeps its first mover and gets no second joystick.
    if (hero.GetComponent<HeroMover>()) return;
    auto* mover = hero.AddComponent<HeroMover>();
    mover->view = JoystickUI::Create()->gameObject();
}

}  // namespace

void InstallIslandPlaySeams() {
    HomeUI::loadFirstIsland = [] {
        if (IslandsManager* m = IslandsManager::IfPresent()) m->LoadFirstIsland();
    };
    DiceRollPopup::island.faces = [] {
        std::vector<DiceRollSide> sides;
        if (const IslandsManager* m = IslandsManager::IfPresent())
            for (int i = 0; i < DiceRollPopup::kSides; ++i) sides.push_back(SideLook(*m, i));
        return sides;
    };
    DiceRollPopup::island.selectedSide = [] {
        const IslandsManager* m = IslandsManager::IfPresent();
        // -1 tells the popup that no side is selected, as 0 is already a valid side.
        return m ? m->selectedDieFaceIdx : -1;
    };
    DiceRollPopup::island.roll = [] {
        if (IslandsManager* m = IslandsManager::IfPresent()) m->RollDice();
    };
    DiceRollPopup::island.confirm = [] {
        if (IslandsManager* m = IslandsManager::IfPresent()) m->ConfirmIsland();
    };
    // Every engine's manager announces its hero; the subscription stays for the process.
    static ScopedSubscription heroSpawned;
    heroSpawned = IslandsManager::OnHeroSpawned.SubscribeScoped([](GameObject& hero) { GiveTheHeroTheStick(hero); });
    HeroMover::inputBlocked = [] { return APopupIsOpen(); };
    GameManager::runWasOnIslands = [] {
        const IslandsManager* m = IslandsManager::IfPresent();
        return m && !m->islands.empty();
    };
}

}  // namespace tl
