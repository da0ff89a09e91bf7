#pragma once
// The board's perk and hero seams served by the perk catalogue, PlayerPerks and PlayerHealth;
// also has PlayerPerks recompute the hero's health on every perk change.
namespace tl {

void InstallPerkAndHeroSeams();

}  // namespace tl
