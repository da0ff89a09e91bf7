#pragma once
// The catalogue as a Markdown table for designers (docs/perks.md): each perk's rarity, type,
// price, what level 0 gives and what the last level adds up to. Written by tools/perk_table.sh.
#include <string>

namespace tl {

class Perks;

std::string PerkTableMarkdown(const Perks& catalogue);

}  // namespace tl
