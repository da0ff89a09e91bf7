/*
 * Throws the pieces out of a crate and brings them in. EmitLoot spreads EmitOne calls over time,
 * and each piece made gets its own delayed Collect, which flies it and destroys it. Callbacks hold
 * Refs and check them, since a crate or piece may go first.
 */
#include "game/arena/LootEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/arena/ArenaLinks.h"
#include "game/framework/RoutineHelper.h"
#include "game/progression/PlayerData.h"

namespace tl {

void Loot::Collect() {
    // Kinematic first, so physics doesn't pull against the positions set by the flight.
    if (auto* rb = GetComponent<Rigidbody>()) rb->SetKinematic(true);
    // Starts as the piece's own position: if no hero is found, it stays put and still goes after
    // 0.35 s.
    Vec3 hero = node().position();
    ArenaLinks::Get().HeroPosition(hero);
    const Vec3 from = node().position();
    Ref<Loot> self(this);
    RoutineHelper::Lerp(
        0.35f,
        [self, from, hero](float t) {
            if (self) self->node().SetPosition(from + (hero - from) * math::Clamp01(self->movementCurve.Evaluate(t)));
        },
        [self] {
            if (self) GameObject::Destroy(self->gameObject());
        },
        {.owner = this});
}

void LootEmitter::EmitLoot() {
    if (count > 0) {
        Ref<LootEmitter> self(this);
        for (int i = 0; i < count; ++i) {
            // Six pieces leave at 0, 0.11, 0.22 and so on up to 0.54 s.
            RoutineHelper::DelayedCall(0.65f / static_cast<float>(count) * static_cast<float>(i), [self] {
                if (self) self->EmitOne();
            }, {.owner = this});
        }
    }
    // Credited at once, whatever `count` is and whether or not pieces appear.
    PlayerData::Currency::ModifyCurrencyAmount(lootIsCoins ? CurrencyType::Coins : CurrencyType::Gems, kCrateReward);
}

void LootEmitter::EmitOne() {
    const Vec3 at = node().position() + Random::InsideUnitSphere() * 0.5f;
    GameObject* piece = Resources::Instantiate(lootToEmit, at, Quat(1, 0, 0, 0), &node());
    Loot* loot = piece ? piece->GetComponent<Loot>() : nullptr;
    if (!loot) {
        if (piece) GameObject::Destroy(piece);
        Log::Error("No loot template: " + lootToEmit);
        return;
    }
    piece->SetActive(true);
    if (auto* rb = piece->GetComponent<Rigidbody>()) {
        rb->SetAngularVelocity(Random::InsideUnitSphere() * 360.f * math::kDeg2Rad);
        rb->SetVelocity(node().forward() * (20.f * Random::Range(0.75f, 1.f)));
    }
    coins.push_back(loot);
    Ref<Loot> ref(loot);
    RoutineHelper::DelayedCall(1.f, [ref] {
        if (ref) ref->Collect();
    }, {.owner = loot});
}

}  // namespace tl
