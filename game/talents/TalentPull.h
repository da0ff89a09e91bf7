#pragma once
// One pull of a talent card as a single step: check, pay the gems, draw, store the card's new
// level. The reveal on screen only shows a pull that is already paid and stored, so a game
// that quits (or is killed) in the middle of it loses neither the gems nor the card.
#include <optional>
#include <string>

namespace tl {

struct TalentPullResult {
    std::string talentCardId;
    int previousLevel = -1;  // -1: the card was locked and is now unlocked at level 0
    int newLevel = 0;
    int gemsPaid = 0;
    bool merged() const { return previousLevel >= 0; }
};

// A card is left to pull and the player holds the gems for it.
bool CanPullTalentCard();
// None (nothing changed, the pull counter included) when no card is left or the gems fall
// short; otherwise the paid and stored pull.
std::optional<TalentPullResult> PullTalentCard();

}  // namespace tl
