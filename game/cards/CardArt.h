#pragma once
// The talent cards' pictures, drawn in code in the game's bright casual look: a card face per
// rarity (steel for common, blue for rare, purple with a gold rim for epic), the card's back, a
// coloured icon per statistic with a dark outline, the gold level star and the soft glow of a
// card being revealed. Each is baked once on first use and shared.
#include "engine/ui/Sprite.h"
#include "game/talents/TalentCards.h"

namespace tl::card_art {

// Card pictures are baked at the size they show zoomed in, so the reveal stays sharp.
inline constexpr int kCardWidth = 420;
inline constexpr int kCardHeight = 570;

SpritePtr CardFace(TalentCardRarity rarity);
SpritePtr CardBack();
SpritePtr StatIcon(TalentStat stat);
SpritePtr LevelStar();
SpritePtr Glow();
// The colour of a rarity's frame (titles and badges use it too).
Color RarityColor(TalentCardRarity rarity);

}  // namespace tl::card_art
