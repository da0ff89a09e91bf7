#pragma once
// The game's UI canvas: the canvas controller with the home, main and in-game panels, the
// pause and settings popups, the interaction blocker and the fade image. Built once; it lives
// for the whole process (the controller keeps it across scene loads).
#include <functional>
#include <string>
#include <vector>

namespace tl {

class ContentProblems;
class GameObject;
class Scene;
class CanvasController;

// A screen built by a later module onto the canvas: it gets the canvas root, the controller and
// the bottom bar (a panel goes under the bar, a layer in front of it after it). A layer that
// should keep clear of notches and system bars joins the root's SafeAreaFit screens.
using CanvasPart = std::function<void(GameObject& root, CanvasController& cc, GameObject& bottomBar)>;

// Builds the canvas unless one exists; returns its root.
GameObject* BuildGameCanvas(const std::vector<CanvasPart>& parts = {});
// The number over the hero while it walks, a world-space canvas in the board scene.
GameObject* BuildMoveCounter(Scene& scene, GameObject* hero);
// Reads content/panels/*.json; false with every problem added, each naming the file and the field.
bool LoadPanelContent(ContentProblems& problems);
// The same, keeping the first problem.
bool LoadPanelContent(std::string* error);

}  // namespace tl
