/*
 * Default answers for what enemies ask of their surroundings. Hero calls look up the
 * PlayerController each time, so no pointer to it is kept between calls; without one, HeroObject
 * gives null, the missing experience is 0, and hits and lifesteal do nothing. Pickups are only
 * reported as unconnected, and SetFill does nothing.
 */
#include "game/enemies/EnemyLinks.h"

#include <set>
#include <string>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerController.h"

namespace tl {

namespace {
// Held by the EngineContext, so another engine starts with an empty set.
struct ToldEnemyLinks {
    std::set<std::string> names;
};
}  // namespace

void ReportUnconnectedEnemyLink(const char* name) {
    // insert().second is true only when the name was not yet in the set, so a repeat stays quiet.
    if (EngineContext::Current().Get<ToldEnemyLinks>().names.insert(name).second)
        Log::Warning(std::string("Enemy link not connected: ") + name);
}

bool EnemyHero::Present() { return PlayerController::IfPresent() != nullptr; }
Vec3 EnemyHero::Position() { return PlayerController::Position(); }
bool EnemyHero::IsDead() { return PlayerController::IsDead(); }
GameObject* EnemyHero::HeroObject() {
    PlayerController* hero = PlayerController::IfPresent();
    return hero ? hero->gameObject() : nullptr;
}
void EnemyHero::Hit(float damage, Enemy* attacker) {
    if (PlayerController* hero = PlayerController::IfPresent()) hero->Hit(damage, attacker);
}
void EnemyHero::Lifesteal(float lifeStolen) {
    if (PlayerController* hero = PlayerController::IfPresent()) hero->Lifesteal(lifeStolen);
}
int EnemyHero::MissingExperienceToLevelUp() {
    PlayerController* hero = PlayerController::IfPresent();
    return hero ? hero->MissingExperienceToLevelUp() : 0;
}

void EnemyRewards::SpawnPickup(const Vec3&, const Reward&) { ReportUnconnectedEnemyLink("pickups"); }

void EnemyHealthBar::SetFill(Enemy&, float, float, float, bool, bool) {}

}  // namespace tl
