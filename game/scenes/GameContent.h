#pragma once
// Every content file the game reads, read and checked before the first frame:
//   board/*.json, assets/*.json and assets/Levels/*.json, anim/*.json, panels/RollButton.json,
//   feedback/*.json, screens/*.json, perks/*.json, enemies/*.json, CurrencyIcons.json
// and every name they give of something else: templates (an enemy sprite, an effect, the audio
// source) and the animation controllers and states a screen plays. What reads is cached where
// the game looks for it; the templates the content builds are registered.
#include <string>

namespace tl {

class ContentProblems;

// Reads and checks everything, adding every problem found, each one line naming the file and
// the field. True when there is none.
bool CheckGameContent(ContentProblems& problems);
// The same, keeping the first problem: what stops the game at start.
bool LoadGameContent(std::string* error);

}  // namespace tl
