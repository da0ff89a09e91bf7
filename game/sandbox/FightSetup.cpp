/*
 * Turns the two command-line lists into weapon picks and enemy kinds, then checks those names
 * against the loaded content. The parsers need nothing loaded, while CheckFightSetup looks into
 * the weapon catalogue, the registered templates and the perks, so these must be in place before
 * it is called. Each of the three stops at the first problem and reports it through Fail.
 */
#include "game/sandbox/FightSetup.h"

#include <algorithm>
#include <charconv>
#include "engine/scene/Resources.h"
#include "game/assets/GameAssets.h"
#include "game/enemies/EnemyContent.h"
#include "game/perks/Perks.h"

namespace tl {

namespace {

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element, which lets ParseWeaponList read parts[0]
// unchecked.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool Fail(std::string* error, const std::string& line) {
    if (error) *error = line;
    return false;
}

// Rejecting the empty string is what catches doubled or trailing separators, since Split passes
// them on. Spaces fail too, so "Spear, Club" stops at " Club".
bool IsName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

bool ParseWeaponList(const std::string& text, std::vector<WeaponPick>& out, std::string* error) {
    out.clear();
    for (const std::string& item : Split(text, ',')) {
        const std::vector<std::string> parts = Split(item, '+');
        if (!IsName(parts[0])) return Fail(error, "Bad weapon in --fight: '" + item + "' (e.g. Spear or Club+ClubStun)");
        WeaponPick pick{parts[0], {}};
        // Starts at 1 because parts[0] is the weapon. Repeated perks are kept, as the repetition
        // carries the level.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (!IsName(parts[i])) return Fail(error, "Bad perk in --fight: '" + item + "' (e.g. Club+ClubStun)");
            pick.perks.push_back(parts[i]);
        }
        out.push_back(std::move(pick));
    }
    return true;
}

bool ParseEnemyList(const std::string& text, std::vector<std::string>& out, std::string* error) {
    out.clear();
    for (const std::string& item : Split(text, ',')) {
        const size_t star = item.find('*');
        const std::string kind = item.substr(0, star);
        int count = 1;
        if (star != std::string::npos) {
            const std::string n = item.substr(star + 1);
            // The whole text after the star must be a number: "3x" stops early, "" and "x" do not
            // parse, and "0" is below 1. Each sets count to 0, which the next check turns into the
            // error.
            const auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
            if (ec != std::errc() || ptr != n.data() + n.size() || count < 1) count = 0;
        }
        // The limit is on the running total, not on one item: "Walker*150,Archer*60" fails at the
        // second, as 150 + 60 is over 200.
        if (!IsName(kind) || count < 1 || static_cast<int>(out.size()) + count > FightSetup::kMaxEnemies)
            return Fail(error, "Bad enemy in --enemies: '" + item + "' (e.g. Walker or Archer*3; at most " +
                                   std::to_string(FightSetup::kMaxEnemies) + " in all)");
        out.insert(out.end(), static_cast<size_t>(count), kind);
    }
    return true;
}

bool CheckFightSetup(const FightSetup& setup, std::string* error) {
    if (setup.weapons.empty()) return Fail(error, "A sandbox fight needs a weapon");
    if (setup.enemies.empty()) return Fail(error, "A sandbox fight needs an enemy");
    const PlayerWeaponAssets* catalogue = PlayerWeaponAssets::Instance();
    for (size_t i = 0; i < setup.weapons.size(); ++i) {
        const std::string path = setup.WeaponTemplate(i);
        const bool listed = catalogue && std::find(catalogue->weaponTemplates.begin(), catalogue->weaponTemplates.end(),
                                                   path) != catalogue->weaponTemplates.end();
        // Being listed is not enough, the template must be registered as well. Without a catalogue
        // every weapon counts as unknown.
        if (!listed || !Resources::HasTemplate(path)) {
            std::string known;
            if (catalogue)
                for (const std::string& t : catalogue->weaponTemplates) known += (known.empty() ? "" : ", ") + t.substr(t.find('/') + 1);
            return Fail(error, "Unknown weapon: " + setup.weapons[i].name + " (weapons: " + known + ")");
        }
        for (const std::string& perk : setup.weapons[i].perks)
            if (!Perks::GetPerkAsset(perk)) return Fail(error, "Unknown perk: " + perk + " (after " + setup.weapons[i].name + ")");
    }
    for (const std::string& kind : setup.enemies)
        if (!Resources::HasTemplate(EnemyTemplateName(kind))) return Fail(error, "Unknown enemy kind: " + kind);
    return true;
}

}  // namespace tl
