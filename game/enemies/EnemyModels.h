#pragma once
// The enemy figures, built in code in the board's low-poly style: each kind reads by its shape
// from across the arena and takes its body colour from content. Figures stand on y = 0 and
// face -Z, like the hero's.
#include <memory>
#include <string>
#include "engine/core/Math.h"

namespace tl {

class Mesh;

namespace enemy_models {

// The figure names content may give.
bool IsFigure(const std::string& name);
// "Walker", "Archer", "Jumper", "Spawner", "Minion", "Elite", "Boss"; an unknown name gives
// the walker.
std::shared_ptr<Mesh> Figure(const std::string& name, const Color& body);
// A glowing ball (the ranged shot), an arrow along +Z, a flat arrow on the ground along +Z
// (where a jump will land), a ring of little stars (stunned).
std::shared_ptr<Mesh> Shot(const Color& color);
std::shared_ptr<Mesh> Arrow();
std::shared_ptr<Mesh> GroundArrow(const Color& color);
std::shared_ptr<Mesh> StunStars();

}  // namespace enemy_models
}  // namespace tl
