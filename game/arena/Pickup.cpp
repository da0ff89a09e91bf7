/*
 * Moves a dropped reward out of an enemy, lets it rest, then flies it to the hero and claims it.
 * Setup places the pickup and FlyOut lists it as active; Update then drives it through flying out,
 * resting and flying in, told apart by three flags. It flies in once no enemy is registered or
 * when CollectAllPickups calls it. Arrive claims the reward, while ForceReturn gives the object
 * back to its pool without claiming.
 */
#include "game/arena/Pickup.h"

#include <algorithm>
#include <cmath>
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/arena/ArenaLinks.h"
#include "game/popups/GameOverPopup.h"

namespace tl {

namespace {
struct ActivePickups {
    std::vector<Ref<Pickup>> list;
};
bool NoEnemyLeft() { return ArenaLinks::Get().RegisteredEnemyCount() == 0; }
}  // namespace

// The list belongs to the current EngineContext, so all pickups of one context share it.
std::vector<Ref<Pickup>>& Pickup::activePickups() { return EngineContext::Current().Get<ActivePickups>().list; }

bool Pickup::HasActivePickups() {
    auto& list = activePickups();
    // A pickup whose object went with its pool is no longer about.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Pickup>& p) { return !p; }), list.end());
    return !list.empty();
}

void Pickup::CollectAllPickups() {
    const std::vector<Ref<Pickup>> snapshot = activePickups();
    // Pickups still flying out are passed over; Update sends them in on landing if no enemy is
    // left.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (Pickup* p = it->get(); p && p->flyOutComplete && !p->isFlyingToPlayer) p->FlyToPlayer();
}

void Pickup::ForceReturnPickups() {
    // A copy is needed because ForceReturn takes each pickup off the live list during the loop.
    const std::vector<Ref<Pickup>> snapshot = activePickups();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (Pickup* p = it->get()) p->ForceReturn();
    activePickups().clear();
}

void Pickup::Setup(const Vec3& pos, const Reward& r) {
    flyOutComplete = false;
    if (const Camera* cam = Camera::Main()) node().SetRotation(cam->node().rotation());
    node().SetPosition(pos);
    reward = r;
    // It comes to rest half a unit above the feet of the enemy that dropped it (one unit under
    // the drop point).
    endY = pos.y - 0.5f;
    const bool currency = reward.type == RewardType::Currency;
    if (expVisual) expVisual->SetActive(reward.type == RewardType::Experience);
    if (coinVisual) coinVisual->SetActive(currency && reward.currencyType == CurrencyType::Coins);
    if (gemVisual) gemVisual->SetActive(currency && reward.currencyType == CurrencyType::Gems);
    FlyOut();
}

void Pickup::FlyOut() {
    flyOutComplete = false;
    isFlyingToPlayer = false;
    activePickups().push_back(this);
    const float angle = Random::Range(0.f, 360.f) * math::kDeg2Rad;
    // The integer Range gives exactly 1 or 2 units.
    const float distance = static_cast<float>(Random::Range(1, 3));
    const Vec3 from = node().position();
    Vec3 target = from + Vec3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
    // Not through a rock or over the rim: the walkable surface stops it (where there is one).
    if (NavHit hit; !NavMesh::Surfaces().empty() && NavMesh::Raycast(from, target, &hit)) target = hit.position;
    target.y = endY;
    flyFrom_ = from;
    flyTo_ = target;
    flyOutTime_ = 0;
    // Measured after `endY` is set, so the drop counts too: 2 units out and 0.5 down is about 2.06
    // units. The floor on `speed` prevents a division by zero.
    flyOutDuration_ = math::Distance(target, from) / std::max(speed, 1e-3f);
    flyingOut_ = true;
}

void Pickup::FlyToPlayer() {
    if (isFlyingToPlayer) return;
    isFlyingToPlayer = true;
    flyingOut_ = false;
    currentSpeed_ = flyToPlayerSpeed;
}

void Pickup::Update() {
    if (flyingOut_) {
        flyOutTime_ += Time::deltaTime();
        const float t = flyOutDuration_ > 0 ? math::Clamp01(flyOutTime_ / flyOutDuration_) : 1.f;
        node().SetPosition(flyFrom_ + (flyTo_ - flyFrom_) * t);
        if (t >= 1.f) {
            flyingOut_ = false;
            flyOutComplete = true;
            if (NoEnemyLeft()) FlyToPlayer();
        }
        return;
    }
    if (!isFlyingToPlayer) {
        // Resting: in as soon as the last enemy is gone.
        if (flyOutComplete && NoEnemyLeft()) FlyToPlayer();
        return;
    }
    Vec3 hero = node().position();
    // Without a hero the pickup waits where it is, still marked as flying, and goes on once there
    // is one.
    if (!ArenaLinks::Get().HeroPosition(hero)) return;
    const Vec3 goal = hero + math::Up();
    const Vec3 p = node().position();
    const Vec3 d = goal - p;
    const float step = currentSpeed_ * Time::deltaTime();
    const float len = math::Magnitude(d);
    // Landing on the goal when it is within one step prevents overshooting, and also a division by
    // a zero length.
    const Vec3 next = len <= step ? goal : p + d * (step / len);
    node().SetPosition(next);
    const float dx = next.x - hero.x, dz = next.z - hero.z;
    // Only the horizontal distance counts, since the goal is a unit above the hero's position. The
    // limit is squared: 0.1 means about 0.32 units.
    if (dx * dx + dz * dz < 0.1f) {
        Arrive();
        return;
    }
    // Compounds with each update in flight: after 14 updates the speed has about doubled.
    currentSpeed_ *= 1.05f;
}

void Pickup::Arrive() {
    // With all three flags off, Update leaves the pickup alone until the next Setup.
    flyOutComplete = false;
    isFlyingToPlayer = false;
    if (reward.type == RewardType::Currency && reward.currencyType == CurrencyType::Coins)
        GameOverPopup::coinsCollected += kCoinsPerPickup;
    reward.Claim();
    Unlist();
    ReturnToPool();
}

void Pickup::ForceReturn() {
    flyingOut_ = false;
    Unlist();
    ReturnToPool();
}

void Pickup::OnReturnedPoolObj() {
    flyOutComplete = false;
    isFlyingToPlayer = false;
    flyingOut_ = false;
    PooledObject::OnReturnedPoolObj();
}

void Pickup::Unlist() {
    auto& list = activePickups();
    // Sweeps out Refs to vanished pickups along with this one.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Pickup>& p) { return !p || p.get() == this; }),
               list.end());
}

}  // namespace tl
