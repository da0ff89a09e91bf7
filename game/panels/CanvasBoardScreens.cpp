#include "game/panels/CanvasBoardScreens.h"

#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "game/panels/IngameUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/MoveCounterCanvas.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenNames.h"

namespace tl {

namespace {
using CC = CanvasController;
CC::Panels ToCanvas(BoardScreens::Panel p) { return static_cast<CC::Panels>(static_cast<int>(p)); }
CC::Popups ToCanvas(BoardScreens::Popup p) { return static_cast<CC::Popups>(static_cast<int>(p)); }
CC::Overlays ToCanvas(BoardScreens::Overlay o) { return static_cast<CC::Overlays>(static_cast<int>(o)); }

GameObject* FindScreen(const std::vector<Ref<GameObject>>& list, const std::string& name) {
    for (const Ref<GameObject>& r : list)
        if (GameObject* go = r.get(); go && SameScreenName(go->name(), name)) return go;
    return nullptr;
}
MoveCounterCanvas* Counter() { return FindObjectOfType<MoveCounterCanvas>(true); }
}  // namespace

void CanvasBoardScreens::OpenPanel(Panel panel) { CC::Open(ToCanvas(panel)); }
void CanvasBoardScreens::ClosePanel(Panel panel, Callback cb) { CC::ClosePanel(ToCanvas(panel), std::move(cb)); }

bool CanvasBoardScreens::IsPanelActive(Panel panel) const {
    GameObject* go = FindScreen(CC::Instance()->panels, canvas_screens::ScreenEnumName(ToCanvas(panel)));
    return go && go->activeSelf();
}

void CanvasBoardScreens::OpenPopup(Popup popup, Callback onCloseAction) {
    const CC::Popups p = ToCanvas(popup);
    if (GameObject* go = FindScreen(CC::Instance()->popups, canvas_screens::ScreenEnumName(p)))
        if (UI_ElementBase* e = go->GetComponent<UI_ElementBase>()) e->onCloseAction = std::move(onCloseAction);
    CC::Open(p);  // a popup that is not there logs "No Popup with name: ..."
}

void CanvasBoardScreens::OpenOverlay(Overlay overlay) { CC::Open(ToCanvas(overlay)); }
void CanvasBoardScreens::CloseOverlay(Overlay overlay, Callback cb) { CC::CloseOverlay(ToCanvas(overlay), std::move(cb)); }

void CanvasBoardScreens::SetCanvasCamera(Camera* uiCamera) {
    if (Canvas* canvas = CC::Instance()->GetComponent<Canvas>()) canvas->worldCamera = uiCamera;
}

void CanvasBoardScreens::PlayPanelAnimation(Panel panel, const std::string& state) {
    if (panel != Panel::Ingame) return;
    if (IngameUI* ui = CC::GetPanel<IngameUI>()) ui->PanelAnimation(state);
}

void CanvasBoardScreens::ReadyToRoll() {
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

}  // namespace tl
