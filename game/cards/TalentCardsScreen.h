#pragma once
// Builds the talent cards panel (under the bottom bar) and its reveal layer (in front of the
// bar) on the game's canvas; a CanvasPart for BuildGameCanvas.
namespace tl {

class CanvasController;
class GameObject;
class TalentCardsUI;

TalentCardsUI* BuildTalentCardsScreen(GameObject& root, CanvasController& cc, GameObject& bottomBar);

}  // namespace tl
