#pragma once
// Builds the perk choice and the armory from content/screens/PerkSelect.json and Armory.json:
// the card with its ribbon, three perk cards, the reroll and skip buttons. Each returns its
// popup, inactive, as a child of the canvas root; add its object to the controller's popups.
#include "engine/scene/SceneNode.h"

namespace tl {

class PerkSelectPopup;
class ArmoryPopup;

PerkSelectPopup* BuildPerkSelectPopup(SceneNode& canvasRoot);
ArmoryPopup* BuildArmoryPopup(SceneNode& canvasRoot);

}  // namespace tl
