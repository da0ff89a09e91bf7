/*
 * Default answers while no real links are installed: each call reports its name. The enemy count
 * of 0 reads as "no enemy left" to the pickups.
 */
#include "game/arena/ArenaLinks.h"

namespace tl {

void ArenaLinks::StartHero(GameObject&) { ReportUnconnectedBoardLink("arena.startHero"); }
void ArenaLinks::StartEnemy(GameObject&) { ReportUnconnectedBoardLink("arena.startEnemy"); }
bool ArenaLinks::IsEnemyDead(GameObject&) {
    ReportUnconnectedBoardLink("arena.isEnemyDead");
    return false;
}
bool ArenaLinks::HeroPosition(Vec3&) {
    ReportUnconnectedBoardLink("arena.heroPosition");
    return false;
}
int ArenaLinks::RegisteredEnemyCount() {
    ReportUnconnectedBoardLink("arena.registeredEnemyCount");
    return 0;
}


}  // namespace tl
