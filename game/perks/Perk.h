#pragma once
// An owned perk or an offer: the id and the level (0 for the first copy; for an offer, the
// level the perk would have once taken).
#include <string>

namespace tl {

struct PerkAsset;

struct Perk {
    std::string perkId;
    int level = 0;

    // The catalogue's asset of this id; null when there is none.
    const PerkAsset* asset() const;
    bool operator==(const Perk&) const = default;
};

}  // namespace tl
