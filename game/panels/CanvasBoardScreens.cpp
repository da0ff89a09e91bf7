/*
 * Carries the board's screen requests over to the canvas controller and the panels on it. Board
 * enum values are cast to the controller's by number, so opening and closing a panel or overlay
 * goes straight through. Opening a popup and testing a panel first look the screen object up by
 * name, because they need its element: one to hang the close callback on, the other to read its
 * phase. The remaining calls find their target afresh each time and, ReadyToRoll aside, do nothing
 * when it is absent.
 */
#include "game/panels/CanvasBoardScreens.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "game/panels/IngameUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/MoveCounterCanvas.h"
#include "game/readout/HeroReadout.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenNames.h"

namespace tl {

namespace {
using CC = CanvasController;
using BP = BoardScreens::Popup;
using CP = CanvasController::Popups;

// The board's screen enums mirror the canvas controller's by value.
constexpr bool SameValue(BP b, CP c) { return static_cast<int>(b) == static_cast<int>(c); }
// ToCanvas converts by plain cast, so a value inserted or moved in one enum alone would open the
// wrong screen. These checks turn such a mismatch into a build error; a screen added to both enums
// needs its own line here.
static_assert(SameValue(BP::DiceRoll, CP::DiceRoll) && SameValue(BP::PerkSelect, CP::PerkSelect) &&
              SameValue(BP::GameOver, CP::GameOver) && SameValue(BP::Campfire, CP::Campfire) &&
              SameValue(BP::OuijaWheelOfFate, CP::OuijaWheelOfFate) && SameValue(BP::Armory, CP::Armory) &&
              SameValue(BP::DevilDeal, CP::DevilDeal) && SameValue(BP::AngelSpirit, CP::AngelSpirit) &&
              SameValue(BP::PiggyBank, CP::PiggyBank) && SameValue(BP::TreasureChest, CP::TreasureChest) &&
              SameValue(BP::RaceBonus, CP::RaceBonus) && SameValue(BP::FightBoss, CP::FightBoss) &&
              SameValue(BP::Pause, CP::Pause) && SameValue(BP::Settings, CP::Settings));
static_assert(static_cast<int>(BoardScreens::Panel::Home) == static_cast<int>(CC::Panels::Home) &&
              static_cast<int>(BoardScreens::Panel::Main) == static_cast<int>(CC::Panels::Main) &&
              static_cast<int>(BoardScreens::Panel::Ingame) == static_cast<int>(CC::Panels::Ingame) &&
              static_cast<int>(BoardScreens::Panel::TalentCards) == static_cast<int>(CC::Panels::TalentCards));
static_assert(static_cast<int>(BoardScreens::Overlay::BottomBar) == static_cast<int>(CC::Overlays::BottomBar));

CC::Panels ToCanvas(BoardScreens::Panel p) { return static_cast<CC::Panels>(static_cast<int>(p)); }
CC::Popups ToCanvas(BoardScreens::Popup p) { return static_cast<CC::Popups>(static_cast<int>(p)); }
CC::Overlays ToCanvas(BoardScreens::Overlay o) { return static_cast<CC::Overlays>(static_cast<int>(o)); }

// Returns the first object whose name matches, or null. Unset references in the list are skipped.
// Inactive screens are found too, so a caller that cares has to test activeSelf itself.
GameObject* FindScreen(const std::vector<Ref<GameObject>>& list, const std::string& name) {
    for (const Ref<GameObject>& r : list)
        if (GameObject* go = r.get(); go && SameScreenName(go->name(), name)) return go;
    return nullptr;
}
// The counter stands in the world rather than on the canvas, so it is searched for instead of
// being asked of the controller.
MoveCounterCanvas* Counter() { return FindObjectOfType<MoveCounterCanvas>(true); }
}  // namespace

void CanvasBoardScreens::OpenPanel(Panel panel) { CC::Open(ToCanvas(panel)); }
void CanvasBoardScreens::ClosePanel(Panel panel, Callback cb) { CC::ClosePanel(ToCanvas(panel), std::move(cb)); }

bool CanvasBoardScreens::IsPanelActive(Panel panel) const {
    GameObject* go = FindScreen(CC::Instance()->panels, canvas_screens::ScreenEnumName(ToCanvas(panel)));
    if (!go || !go->activeSelf()) return false;
    // A panel playing its closing is on its way out: it is not there to roll from.
    const UI_ElementBase* e = go->GetComponent<UI_ElementBase>();
    // With no element there is no phase to ask, and the active flag tested above decides alone. A
    // panel still playing its opening counts as active.
    return !e || e->phase() != UI_ElementBase::Phase::Closing;
}

void CanvasBoardScreens::OpenPopup(Popup popup, Callback onCloseAction) {
    const CC::Popups p = ToCanvas(popup);
    GameObject* go = FindScreen(CC::Instance()->popups, canvas_screens::ScreenEnumName(p));
    UI_ElementBase* e = go ? go->GetComponent<UI_ElementBase>() : nullptr;
    if (!e) {
        // Nothing would ever close: the event is over at once instead of holding the board.
        Log::Error("No Popup with name: " + canvas_screens::ScreenEnumName(p) + " (the event completes)");
        // An empty std::function throws when called, hence the test. The callback runs inside
        // OpenPopup here, so callers must cope with the event ending before this call returns.
        if (onCloseAction) onCloseAction();
        return;
    }
    // Set before the open, so it is in place even if the popup should close during that call. It
    // replaces a callback left from an earlier opening.
    e->onCloseAction = std::move(onCloseAction);
    CC::Open(p);
}

void CanvasBoardScreens::OpenOverlay(Overlay overlay) { CC::Open(ToCanvas(overlay)); }
void CanvasBoardScreens::CloseOverlay(Overlay overlay, Callback cb) { CC::CloseOverlay(ToCanvas(overlay), std::move(cb)); }

void CanvasBoardScreens::SetCanvasCamera(Camera* uiCamera) {
    if (Canvas* canvas = CC::Instance()->GetComponent<Canvas>()) canvas->worldCamera = uiCamera;
}

void CanvasBoardScreens::PlayPanelAnimation(Panel panel, const std::string& state) {
    // The in-fight panel is the one that takes animation states from the board; requests for other
    // panels are dropped.
    if (panel != Panel::Ingame) return;
    if (IngameUI* ui = CC::GetPanel<IngameUI>()) ui->PanelAnimation(state);
}

void CanvasBoardScreens::ReadyToRoll() {
    // Without a main panel the base class answers instead, so the call still gets a response.
    if (MainUI* ui = CC::GetPanel<MainUI>()) ui->ReadyToRoll();
    else BoardScreens::ReadyToRoll();
}
void CanvasBoardScreens::ShowGoalText() {
    if (MainUI* ui = CC::GetPanel<MainUI>()) ui->ShowGoalText();
}
void CanvasBoardScreens::HideGoalText() {
    if (MainUI* ui = CC::GetPanel<MainUI>()) ui->HideGoalText();
}

void CanvasBoardScreens::ShowMoveCounter(int moves) {
    if (MoveCounterCanvas* c = Counter()) c->ShowText(moves);
}
void CanvasBoardScreens::HideMoveCounter() {
    if (MoveCounterCanvas* c = Counter()) c->Hide();
}

void CanvasBoardScreens::SetHealthBar(float fill, float number) {
    if (BoardHeroBars* bars = FindObjectOfType<BoardHeroBars>(true)) bars->SetHealth(fill, number);
}
void CanvasBoardScreens::SetShieldBar(bool visible, float fill, float number) {
    if (BoardHeroBars* bars = FindObjectOfType<BoardHeroBars>(true)) bars->SetShield(visible, fill, number);
}

}  // namespace tl
