#pragma once
// The island mode's wiring: the main panel's start-level button reaches the island manager,
// and the end zone hears of the in-game panel's level-up.
namespace tl {
void InstallIslandSeams();
}
