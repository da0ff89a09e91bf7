/*
 * Holds the text of each perk id once, so code that tests or grants a perk shares one spelling
 * with the saved and authored data. The constants are plain C strings that the lookups in Perks
 * turn into std::string and compare by content. The array gathers the same constants, and IsKnown
 * searches it to tell a known id from a misspelt one.
 */
#pragma once
// Every perk id the game knows. The catalogue must hold each of them, and nothing else.
#include <array>
#include <string_view>

namespace tl {

// A new perk needs a constant, an entry in allPerkIds and a higher array size. One entry too many
// does not compile, but a size larger than the list does, and fills the rest with empty views.
struct PerkIds {
    // The effect records do not test the stat ids, from here to ExtraShield_III, by name; those
    // perks act through the value lists wired in the content.
    static constexpr const char* CritChance_I = "CritChance_I";
    static constexpr const char* CritChance_II = "CritChance_II";
    static constexpr const char* CritChance_III = "CritChance_III";
    static constexpr const char* CritDamage_I = "CritDamage_I";
    static constexpr const char* CritDamage_II = "CritDamage_II";
    static constexpr const char* CritDamage_III = "CritDamage_III";
    static constexpr const char* DodgeChance_I = "DodgeChance_I";
    static constexpr const char* DodgeChance_II = "DodgeChance_II";
    static constexpr const char* DodgeChance_III = "DodgeChance_III";
    static constexpr const char* ExtraDMG_I = "ExtraDMG_I";
    static constexpr const char* ExtraDMG_II = "ExtraDMG_II";
    static constexpr const char* ExtraDMG_III = "ExtraDMG_III";
    static constexpr const char* ExtraHP_I = "ExtraHP_I";
    static constexpr const char* ExtraHP_II = "ExtraHP_II";
    static constexpr const char* ExtraHP_III = "ExtraHP_III";
    static constexpr const char* ExtraShield_I = "ExtraShield_I";
    static constexpr const char* ExtraShield_II = "ExtraShield_II";
    static constexpr const char* ExtraShield_III = "ExtraShield_III";
    // Separate from SpearBleed: the Bleed record tests this id, the Spear record the other.
    static constexpr const char* Bleed = "Bleed";
    static constexpr const char* Lifesteal = "Lifesteal";
    static constexpr const char* ExtraGoldKills = "ExtraGoldKills";
    static constexpr const char* ExtraGoldTiles = "ExtraGoldTiles";
    static constexpr const char* ExtraGoldPassGo = "ExtraGoldPassGo";
    static constexpr const char* Hoarder = "Hoarder";
    // Perks::ResetPerks grants this one at the start of a run, at level 0.
    static constexpr const char* Rock = "Rock";
    static constexpr const char* RockShatter = "RockShatter";
    static constexpr const char* RockStun = "RockStun";
    static constexpr const char* RockMultiShot = "RockMultishot";  // lower-case s, as saved and authored
    static constexpr const char* Club = "Club";
    static constexpr const char* ClubStun = "ClubStun";
    static constexpr const char* ClubDamage = "ClubDamage";
    static constexpr const char* Spear = "Spear";
    static constexpr const char* SpearPierce = "SpearPierce";
    static constexpr const char* SpearBleed = "SpearBleed";
    static constexpr const char* SpearDamage = "SpearDamage";
    static constexpr const char* BoneClub = "BoneClub";
    static constexpr const char* BoneClubKnockback = "BoneClubKnockback";
    static constexpr const char* BoneClubDamage = "BoneClubDamage";
    static constexpr const char* Boomerang = "Boomerang";
    static constexpr const char* BoomerangHoming = "BoomerangHoming";
    static constexpr const char* BoomerangKnockback = "BoomerangKnockback";
    static constexpr const char* BoomerangDamage = "BoomerangDamage";
    static constexpr const char* BlowPipe = "BlowPipe";
    static constexpr const char* BlowPipePoison = "BlowPipePoison";
    static constexpr const char* BlowPipeSpeed = "BlowPipeSpeed";
    static constexpr const char* BlowPipeDamage = "BlowPipeDamage";
    static constexpr const char* DevilDeal = "DevilDeal";

    // In declaration order (an aid for tools and pickers).
    static constexpr std::array<std::string_view, 47> allPerkIds{
        CritChance_I, CritChance_II, CritChance_III, CritDamage_I, CritDamage_II, CritDamage_III,
        DodgeChance_I, DodgeChance_II, DodgeChance_III, ExtraDMG_I, ExtraDMG_II, ExtraDMG_III,
        ExtraHP_I, ExtraHP_II, ExtraHP_III, ExtraShield_I, ExtraShield_II, ExtraShield_III,
        Bleed, Lifesteal, ExtraGoldKills, ExtraGoldTiles, ExtraGoldPassGo, Hoarder,
        Rock, RockShatter, RockStun, RockMultiShot, Club, ClubStun, ClubDamage,
        Spear, SpearPierce, SpearBleed, SpearDamage, BoneClub, BoneClubKnockback, BoneClubDamage,
        Boomerang, BoomerangHoming, BoomerangKnockback, BoomerangDamage,
        BlowPipe, BlowPipePoison, BlowPipeSpeed, BlowPipeDamage, DevilDeal,
    };

    // Compares whole strings and respects case: "RockMultishot" is known, "RockMultiShot" is not.
    // The linear search is short, at most 47 comparisons. An unused slot in the array would make
    // the empty id count as known.
    static bool IsKnown(std::string_view id) {
        for (std::string_view known : allPerkIds)
            if (known == id) return true;
        return false;
    }
};

}  // namespace tl
