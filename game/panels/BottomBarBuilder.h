#pragma once
// Builds the bottom bar overlay and the tutorial's steps (the finger over the skills button) on
// the game's canvas.
namespace tl {

class BottomBarUI;
class CanvasController;
class GameObject;

BottomBarUI* BuildBottomBar(GameObject& canvasRoot, CanvasController& cc);
// The tutorial holder with its SkillsBottombar step pointing at the bar's skills button; it
// lies over every screen and, like the bar, fills the safe area. Returns the holder.
GameObject* BuildTutorial(GameObject& canvasRoot, BottomBarUI& bar);

}  // namespace tl
