#pragma once
// The combat read-outs built in code (the low-poly look has no authored UI files): the bars,
// the floating text, the chain line, the range ring; registered as templates for the pools.
#include "engine/core/Math.h"

namespace tl {

class GameObject;

// A bar's look, in canvas units.
struct HealthBarLook {
    Vec2 size{120, 15};                        ///< 20..400 x 4..80
    Color fillColor{1, 0.55f, 0.2f, 1};        ///< the health (an enemy's: orange)
    Color redColor{0.85f, 0.08f, 0.08f, 1};    ///< the damage just taken
    Color backColor{0.1f, 0.08f, 0.12f, 0.85f};
    bool number = false;         ///< a health number beside the bar
    bool damageNumbers = true;   ///< the two rings of damage numbers
    bool stretchWithHealth = false;  ///< widened with the hero's health multiplier
    float damageFontSize = 30;   ///< 6..120
    float canvasScale = 0.012f;  ///< world units per canvas unit at model scale 1 (0.0005..1)
};

inline constexpr const char* kEnemyHealthBarTemplate = "Readout/EnemyHealthBar";
inline constexpr const char* kFloatingTextTemplate = "Readout/FloatingText";
inline constexpr const char* kLightningChainTemplate = "Readout/LightningChain";

// A bar object (canvas, body, red and main fill, optional number and number rings) with its
// HealthbarCanvas, active, as a root of the active scene.
GameObject* BuildHealthBar(const HealthBarLook& look);
GameObject* BuildFloatingText();
GameObject* BuildLightningChain();
// A flat ring on the ground under `parent` (local XZ), with its RangeCircle.
GameObject* BuildRangeCircle(GameObject& parent, const Color& color);

// Registers the templates above.
void RegisterReadoutTemplates();

}  // namespace tl
