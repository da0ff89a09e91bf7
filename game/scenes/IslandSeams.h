#pragma once
// The island mode's wiring: the main panel's start-level button reaches the island manager.
namespace tl {
void InstallIslandSeams();
}
