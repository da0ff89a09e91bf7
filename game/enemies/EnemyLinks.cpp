#include "game/enemies/EnemyLinks.h"

#include <set>
#include <string>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace tl {

namespace {
struct ToldEnemyLinks {
    std::set<std::string> names;
};
}  // namespace

void ReportUnconnectedEnemyLink(const char* name) {
    if (EngineContext::Current().Get<ToldEnemyLinks>().names.insert(name).second)
        Log::Warning(std::string("Enemy link not connected: ") + name);
}

bool EnemyHero::Present() {
    ReportUnconnectedEnemyLink("hero");
    return false;
}
Vec3 EnemyHero::Position() { return Vec3(0); }
bool EnemyHero::IsDead() { return false; }
GameObject* EnemyHero::HeroObject() { return nullptr; }
void EnemyHero::Hit(float, Enemy*) { ReportUnconnectedEnemyLink("hero.Hit"); }
void EnemyHero::Lifesteal(float) { ReportUnconnectedEnemyLink("hero.Lifesteal"); }
int EnemyHero::MissingExperienceToLevelUp() { return 0; }
float EnemyHero::TalentCritChance() { return 0.f; }

void EnemyRewards::SpawnPickup(const Vec3&, const Reward&) { ReportUnconnectedEnemyLink("pickups"); }
void EnemyRewards::CoinHitFx(const Vec3&, const Vec3&) { ReportUnconnectedEnemyLink("coinHitFx"); }

void EnemyHealthBar::SetFill(Enemy&, float, float, float, bool, bool) {}

}  // namespace tl
