/*
 * Helpers for enemy attacks, in which FindHero matches overlap results to the hero's node and
 * HitHeroOnce turns a match into damage.
 */
#include "game/enemies/EnemyCombat.h"

#include "engine/physics/PhysicsModule.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/EnemyLinks.h"

namespace tl::enemy_combat {

bool HeroPosition(Vec3* out) {
    EnemyHero& hero = EnemyHero::Get();
    if (!hero.Present()) return false;
    *out = hero.Position();
    return true;
}

Vec3 FlatDirection(const Vec3& from, const Vec3& to) {
    Vec3 d = to - from;
    d.y = 0;
    const float len = glm::length(d);
    // The threshold avoids dividing by a near-zero length. From (0, 0, 0) to (3, 5, 4) the height
    // drops out, giving (0.6, 0, 0.8).
    return len < 0.00001f ? Vec3(0) : d / len;
}

PhysicsWorld* WorldOf(const Component& c) {
    PhysicsScene* s = PhysicsModule::For(c.gameObject()->scene());
    return s ? &s->world() : nullptr;
}

int FindHero(const std::vector<OverlapHit>& hits) {
    const GameObject* hero = EnemyHero::Get().HeroObject();
    if (!hero) return -1;
    for (size_t i = 0; i < hits.size(); ++i) {
        // The cast relies on a body's userData holding a Component pointer.
        const auto* owner = hits[i].body ? static_cast<const Component*>(hits[i].body->userData()) : nullptr;
        if (owner && owner->gameObject() && owner->node().IsChildOf(&hero->node())) return static_cast<int>(i);
    }
    return -1;
}

bool HitHeroOnce(const std::vector<OverlapHit>& hits, float damage, Enemy* attacker) {
    // Only the presence of a match counts, so three hero colliders in the list still cause one
    // Hit.
    if (FindHero(hits) < 0) return false;
    EnemyHero::Get().Hit(damage, attacker);
    return true;
}

}  // namespace tl::enemy_combat
