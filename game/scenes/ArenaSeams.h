#pragma once
// The fights' links: the board's arena seam and the arena's links served by the fighting hero,
// the pickups and the game-over popup; the hero's death calls its pickups in and opens the
// lost game-over popup.
namespace tl {

void InstallArenaSeams();

}  // namespace tl
