/*
 * Names each talent card with a string constant, gathers the constants in one array and lets
 * IsKnown test a text against it. A constant that is left out of the array counts as unknown.
 */
#pragma once
// The ids of the talent cards, in the order the game lists them. There is no common
// regeneration card.
#include <array>
#include <string_view>

namespace tl::TalentCardIds {

inline constexpr const char* Common_Health = "Common_Health";
inline constexpr const char* Common_Damage = "Common_Damage";
inline constexpr const char* Common_AttackSpeed = "Common_AttackSpeed";
inline constexpr const char* Common_Crit = "Common_Crit";
inline constexpr const char* Common_MoveSpeed = "Common_MoveSpeed";
inline constexpr const char* Rare_Health = "Rare_Health";
inline constexpr const char* Rare_Damage = "Rare_Damage";
inline constexpr const char* Rare_AttackSpeed = "Rare_AttackSpeed";
inline constexpr const char* Rare_Crit = "Rare_Crit";
inline constexpr const char* Rare_MoveSpeed = "Rare_MoveSpeed";
inline constexpr const char* Rare_Regen = "Rare_Regen";
inline constexpr const char* Epic_Health = "Epic_Health";
inline constexpr const char* Epic_Damage = "Epic_Damage";
inline constexpr const char* Epic_AttackSpeed = "Epic_AttackSpeed";
inline constexpr const char* Epic_Crit = "Epic_Crit";
inline constexpr const char* Epic_MoveSpeed = "Epic_MoveSpeed";
inline constexpr const char* Epic_Regen = "Epic_Regen";

// The count is written out: 5 common, 6 rare and 6 epic cards make 17. A new card needs both an
// entry and a higher count. Too low a count does not compile, but too high a one does and leaves
// empty views at the end, which would make IsKnown accept an empty id.
inline constexpr std::array<std::string_view, 17> allTalentCardIds = {
    Common_Health, Common_Damage, Common_AttackSpeed, Common_Crit, Common_MoveSpeed,
    Rare_Health,   Rare_Damage,   Rare_AttackSpeed,   Rare_Crit,   Rare_MoveSpeed,   Rare_Regen,
    Epic_Health,   Epic_Damage,   Epic_AttackSpeed,   Epic_Crit,   Epic_MoveSpeed,   Epic_Regen};

// Compares whole ids, case included: "Rare_Regen" is known, "rare_regen" and "Common_Regen" are
// not.
inline bool IsKnown(std::string_view id) {
    for (std::string_view known : allTalentCardIds)
        if (known == id) return true;
    return false;
}

}  // namespace tl::TalentCardIds
