/*
 * Carries the board's calls to whatever callback is connected, and picks the fallback when the
 * std::function is empty. The two macros cover the plain cases, one for calls and one for values,
 * and report through Missing; the coin, sound, arena and tile feedback methods spell out their own
 * fallback. The shared links live in the single object behind Get, and the connection is tested on
 * each call, so a link may be connected or replaced between calls.
 */
#include "game/board/BoardLinks.h"

#include <set>
#include <string>
#include "engine/core/Log.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {
// Once per link: a missing piece is worth one line, not one on every hop.
void Missing(const char* name) {
    // Kept for the whole run and untouched by Reset, so a name reported once stays quiet even
    // after the links are cleared.
    static std::set<std::string> told;
    if (told.insert(name).second) Log::Warning(std::string("Board link not connected: ") + name);
}
}  // namespace

// The do/while wrapper makes the macro one statement, and #member prints the field's name, such as
// resetPerks, not the method's.
#define TL_LINK_CALL(member, ...)        \
    do {                                 \
        if (member) member(__VA_ARGS__); \
        else Missing(#member);           \
    } while (0)
// Returns from the enclosing method on both paths, so it has to be the last statement there.
#define TL_LINK_VALUE(member, fallback)   \
    do {                                  \
        if (member) return member();      \
        Missing(#member);                 \
        return fallback;                  \
    } while (0)

// Each coin link falls back by itself: with only getCoins connected, writes would still go to
// PlayerData, so the three belong together.
int BoardLinks::Coins() const {
    return getCoins ? getCoins() : PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins);
}
void BoardLinks::SetCoins(int amount) const {
    if (setCoins) setCoins(amount);
    else PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, amount);
}
void BoardLinks::AddCoins(int amount) const {
    if (addCoins) addCoins(amount);
    else PlayerData::Currency::ModifyCurrencyAmount(CurrencyType::Coins, amount);
}
void BoardLinks::SetSoundAndMusic(bool on) const {
    if (setSoundEnabled) setSoundEnabled(on);
    else PlayerData::Settings::SoundEnabled.value(on);
    if (setMusicEnabled) setMusicEnabled(on);
    else PlayerData::Settings::MusicEnabled.value(on);
}
void BoardLinks::ResetPerks() const { TL_LINK_CALL(resetPerks); }
int BoardLinks::WeaponPerkCount() const { TL_LINK_VALUE(weaponPerkCount, 0); }
std::optional<float> BoardLinks::PassGoMultiplier() const { TL_LINK_VALUE(passGoMultiplier, std::nullopt); }
std::optional<float> BoardLinks::HoarderMultiplier() const { TL_LINK_VALUE(hoarderMultiplier, std::nullopt); }
float BoardLinks::ShieldValue() const { TL_LINK_VALUE(shieldValue, 0.f); }
// Perks come before talents, and a missing perk link does not keep the talent link from running.
void BoardLinks::RecomputeEffects() const {
    TL_LINK_CALL(recomputePerkEffects);
    TL_LINK_CALL(recomputeTalentEffects);
}
// Null when unconnected, so test it before subscribing.
Event<>* BoardLinks::PerksUpdated() const { TL_LINK_VALUE(perksUpdatedEvent, nullptr); }
void BoardLinks::PrepHealth() const { TL_LINK_CALL(prepHealth); }
void BoardLinks::MarkHealthReset() const { TL_LINK_CALL(markHealthReset); }
void BoardLinks::IncreaseHealth(float fraction) const { TL_LINK_CALL(increaseHealth, fraction); }
float BoardLinks::Health() const { TL_LINK_VALUE(health, 0.f); }
float BoardLinks::MaxHealth() const { TL_LINK_VALUE(maxHealth, 0.f); }
Event<>* BoardLinks::AllEnemiesDied() const {
    if (allEnemiesDiedEvent) return allEnemiesDiedEvent();
    // What the enemy controller's own lookup says when it is not in the scene.
    Log::Error("Could not find singleton of type: tl::EnemyController");
    return nullptr;
}
void BoardLinks::CleanupEnemies() const { TL_LINK_CALL(cleanupEnemies); }
void BoardLinks::ForceReturnPickups() const { TL_LINK_CALL(forceReturnPickups); }
bool BoardLinks::HasActivePickups() const { TL_LINK_VALUE(hasActivePickups, false); }
void BoardLinks::CollectAllPickups() const { TL_LINK_CALL(collectAllPickups); }
void BoardLinks::EnterArenaSimple(MainBoard& board) const {
    if (enterArenaSimple) enterArenaSimple(board);
    else Log::Error("No arena template to enter: arena");
}
void BoardLinks::EnterBossArena(MainBoard& board) const {
    if (enterBossArena) enterBossArena(board);
    else Log::Error("No arena template to enter: bossArena");
}
// With no link connected, onComplete is dropped without being called.
void BoardLinks::ExitArena(MainBoard& board, Callback onComplete) const {
    if (exitArena) exitArena(board, std::move(onComplete));
    else Log::Error("No arena to exit");
}
void BoardLinks::BounceTile(GameObject& tile) const {
    if (bounceTile) bounceTile(tile);  // cosmetic: nothing to say when absent
}
void BoardLinks::FlashTile(GameObject& tile, Color c) const {
    if (flashTile) flashTile(tile, c);
}
void BoardLinks::InitLevelAssets() const { TL_LINK_CALL(initLevelAssets); }

#undef TL_LINK_CALL
#undef TL_LINK_VALUE

BoardLinks& BoardLinks::Get() {
    static BoardLinks links;
    return links;
}

// Assigns over the same object, so references taken from Get stay valid.
void BoardLinks::Reset() { Get() = BoardLinks{}; }

}  // namespace tl
