/*
 * Default answers for a seam nobody has installed: each call reports its link name, the queries
 * return false, and HeroPosition leaves the caller's vector as it was.
 */
#include "game/arena/ArenaFighters.h"

namespace tl {

void ArenaFighters::StartHero(GameObject&) { ReportUnconnectedBoardLink("arena.startHero"); }
void ArenaFighters::StartEnemy(GameObject&) { ReportUnconnectedBoardLink("arena.startEnemy"); }
bool ArenaFighters::IsEnemyDead(GameObject&) {
    ReportUnconnectedBoardLink("arena.isEnemyDead");
    return false;
}
bool ArenaFighters::HeroPosition(Vec3&) {
    ReportUnconnectedBoardLink("arena.heroPosition");
    return false;
}
void ArenaFighters::BakeNavigation(GameObject&) { ReportUnconnectedBoardLink("arena.bakeNavigation"); }

}  // namespace tl
