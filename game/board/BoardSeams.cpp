/*
 * Supplies the default answers of the board's links to player data, perks, hero, arena, feedback
 * and level assets, used while nothing is installed in their place. The player data calls go
 * straight to PlayerData; most others report their link's name once and return zero, false, null
 * or no value. The record of reported names lives in the current engine's context, so a new engine
 * starts reporting afresh.
 */
#include "game/board/BoardSeams.h"

#include <set>
#include <string>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "game/board/BoardScreens.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {
// A type of its own, because the engine context looks its storage up by type.
struct ToldLinks {
    std::set<std::string> names;
};
std::set<std::string>& Told() { return EngineContext::Current().Get<ToldLinks>().names; }
}  // namespace

// A missing piece is worth one line, not one on every hop.
void ReportUnconnectedBoardLink(const char* name) {
    // insert().second is true only when the name was not yet in the set, so a second "health"
    // report logs nothing.
    if (Told().insert(name).second) Log::Warning(std::string("Board link not connected: ") + name);
}
void ForgetUnconnectedBoardLinks() { Told().clear(); }

// Sets, adds and reads all work on the same Coins balance in PlayerData, so nothing is cached
// here.
int BoardPlayerData::Coins() { return PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins); }
void BoardPlayerData::SetCoins(int amount) { PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, amount); }
void BoardPlayerData::AddCoins(int amount) { PlayerData::Currency::ModifyCurrencyAmount(CurrencyType::Coins, amount); }
void BoardPlayerData::SetSoundEnabled(bool on) { PlayerData::Settings::SoundEnabled.value(on); }
void BoardPlayerData::SetMusicEnabled(bool on) { PlayerData::Settings::MusicEnabled.value(on); }

void BoardPerks::ResetPerks() { ReportUnconnectedBoardLink("resetPerks"); }
int BoardPerks::WeaponPerkCount() {
    ReportUnconnectedBoardLink("weaponPerkCount");
    return 0;
}
// An empty optional means there is no multiplier to apply, which a caller can tell apart from a
// real value such as 0 or 1.
std::optional<float> BoardPerks::PassGoMultiplier() {
    ReportUnconnectedBoardLink("passGoMultiplier");
    return std::nullopt;
}
std::optional<float> BoardPerks::HoarderMultiplier() {
    ReportUnconnectedBoardLink("hoarderMultiplier");
    return std::nullopt;
}
void BoardPerks::RecomputePerkEffects() { ReportUnconnectedBoardLink("recomputePerkEffects"); }
void BoardPerks::RecomputeTalentEffects() { ReportUnconnectedBoardLink("recomputeTalentEffects"); }
// Null when there is no event to subscribe to, so callers must test the pointer first.
Event<>* BoardPerks::PerksUpdated() {
    ReportUnconnectedBoardLink("perksUpdatedEvent");
    return nullptr;
}

void BoardHero::PrepHealth() { ReportUnconnectedBoardLink("prepHealth"); }
void BoardHero::MarkHealthReset() { ReportUnconnectedBoardLink("markHealthReset"); }
void BoardHero::IncreaseHealth(float) { ReportUnconnectedBoardLink("increaseHealth"); }
float BoardHero::Health() {
    ReportUnconnectedBoardLink("health");
    return 0.f;
}
// Zero here as in Health, so a bar fill worked out as health / max would be 0 / 0, which is NaN;
// test the maximum before dividing.
float BoardHero::MaxHealth() {
    ReportUnconnectedBoardLink("maxHealth");
    return 0.f;
}
float BoardHero::ShieldValue() {
    ReportUnconnectedBoardLink("shieldValue");
    return 0.f;
}

// Logs on each call, since it bypasses the once-per-name record, and returns null, so callers must
// test the result before subscribing.
Event<>* BoardArena::AllEnemiesDied() {
    // What the enemy controller's own lookup says when it is not in the scene.
    Log::Error("Could not find singleton of type: tl::EnemyController");
    return nullptr;
}
void BoardArena::CleanupEnemies() { ReportUnconnectedBoardLink("cleanupEnemies"); }
void BoardArena::ForceReturnPickups() { ReportUnconnectedBoardLink("forceReturnPickups"); }
bool BoardArena::HasActivePickups() {
    ReportUnconnectedBoardLink("hasActivePickups");
    return false;
}
void BoardArena::CollectAllPickups() { ReportUnconnectedBoardLink("collectAllPickups"); }
bool BoardArena::IsHeroDead() {
    ReportUnconnectedBoardLink("heroIsDead");
    return false;
}
void BoardArena::ResetCoinsCollected() { ReportUnconnectedBoardLink("resetCoinsCollected"); }

// Cosmetic: nothing to say when absent.
void BoardFeedback::BounceTile(GameObject&) {}
void BoardFeedback::FlashTile(GameObject&, Color) {}

void BoardLevelAssets::InitLevelAssets() { ReportUnconnectedBoardLink("initLevelAssets"); }

// Puts these seams back on their defaults. Each Install(nullptr) releases the seam's shared
// ownership, so an implementation is destroyed here unless something else still holds it.
void UninstallBoardSeams() {
    BoardScreens::Install(nullptr);
    BoardPlayerData::Install(nullptr);
    BoardPerks::Install(nullptr);
    BoardHero::Install(nullptr);
    BoardArena::Install(nullptr);
    BoardFeedback::Install(nullptr);
    BoardLevelAssets::Install(nullptr);
    // Comes last, so that names reported while the implementations are being released are cleared
    // too.
    ForgetUnconnectedBoardLinks();
}

}  // namespace tl
