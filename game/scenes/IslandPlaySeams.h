#pragma once
// The island mode as the player meets it: the home panel's islands button, the island die
// popup, and the joystick on the island hero (standing still while a popup is up).
namespace tl {
void InstallIslandPlaySeams();
}
