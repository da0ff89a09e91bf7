#pragma once
// A small scene that proves the drawing path: a lit, turning cube. Played until the board
// scenes are registered.
namespace tl {
void RegisterDemoScene();
}
