#pragma once
// The game's scenes and the links between its parts:
//   0 "Preloader"          the preloader, which waits for the SDK and loads index 1
//   1 "BoardGame_Concept"  the board, the hero's move counter, and (once per process) the UI
//                          canvas and the game manager, which opens the home panel
#include <string>

namespace tl {

class Scene;

inline constexpr const char* kPreloaderSceneName = "Preloader";

// Registers both scenes in build order; false (with an error) when other scenes already took
// their indexes.
bool RegisterGameScenes();
void BuildPreloaderScene(Scene& scene);
void BuildGameScene(Scene& scene);

// Plugs the parts together: the board's screens go to the canvas, the pause popup's home
// button to the game manager, the screens' sounds to the sound manager.
void ConnectGameParts();

}  // namespace tl
