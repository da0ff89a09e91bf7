/*
 * Connects enemy health changes to pooled bars. The installed link receives SetFill for an enemy,
 * finds its bar or borrows one through CombatReadout, and forwards the numbers, while deaths and
 * weapon updates reach it through subscriptions. The pools belong to the singleton holder and the
 * enemy-to-bar pairs to the link, so a bar shows only when both are in place.
 */
#include "game/readout/CombatReadout.h"

#include <algorithm>
#include <vector>
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLinks.h"
#include "game/hero/PlayerController.h"
#include "game/readout/FloatingText.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/HeroReadout.h"
#include "game/readout/ReadoutBuilders.h"

namespace tl {

namespace {

// The enemies' bars, per engine (kept by the installed link).
struct EnemyBarList {
    std::vector<std::pair<Ref<Enemy>, Ref<HealthbarCanvas>>> bars;

    HealthbarCanvas* Find(const Enemy& enemy) {
        // Pairs whose enemy or bar is gone are dropped at each lookup, so the list doesn't grow
        // with every enemy fought.
        bars.erase(std::remove_if(bars.begin(), bars.end(), [](const auto& e) { return !e.first || !e.second; }), bars.end());
        for (const auto& [e, bar] : bars)
            if (e.get() == &enemy) return bar.get();
        return nullptr;
    }
};

// How high the bar floats over an enemy: just over the top of its figure.
float BarHeight(const Enemy& enemy) {
    const GameObject* go = enemy.gameObject();
    const float base = go->node().position().y;
    float top = base;
    for (const MeshRenderer* mr : go->GetComponentsInChildren<MeshRenderer>(true)) top = std::max(top, mr->worldBounds().max().y);
    // The height is given in the enemy's own units because the bar multiplies it by the figure's
    // scale again. A figure 2 units tall at scale 2 gives 2 / 2 + 0.45 = 1.45. The floor keeps a
    // flattened figure from dividing by zero.
    const float scale = std::max(go->node().lossyScale().y, 1e-3f);
    return top > base ? (top - base) / scale + 0.45f : CombatReadout::kEnemyBarHeight;
}

class ReadoutEnemyBars : public EnemyHealthBar {
public:
    ReadoutEnemyBars() {
        died_ = Enemy::OnEnemyDied.SubscribeScoped([this](Enemy& e) {
            // Hides the bar's body and not its whole object, whose LateUpdate still has to send it
            // back to the pool.
            if (HealthbarCanvas* bar = list_.Find(e))
                if (GameObject* body = bar->normalHealthBar.get()) body->SetActive(false);
        });
        dress_ = PlayerController::OnWeaponsUpdate.SubscribeScoped([] {
            if (PlayerController* hero = FindObjectOfType<PlayerController>()) DressHero(*hero);
        });
    }

    void SetFill(Enemy& enemy, float fill, float number, float damage, bool isDot, bool wasCrit) override {
        HealthbarCanvas* bar = list_.Find(enemy);
        if (!bar) {
            bar = CombatReadout::LendBar(enemy.gameObject(), BarHeight(enemy));
            // With no bar to lend, this change is dropped and the next one tries again.
            if (!bar) return;
            list_.bars.emplace_back(&enemy, bar);
        }
        bar->SetFill(fill, number, damage, isDot, wasCrit);
    }

    HealthbarCanvas* Find(const Enemy& enemy) { return list_.Find(enemy); }

private:
    EnemyBarList list_;
    ScopedSubscription died_, dress_;
};

}  // namespace

void CombatReadout::Awake() {
    SingletonCreate<CombatReadout>::Awake();
    // A holder already marked for destruction gets no pools, which is why the lending methods
    // check for null.
    if (gameObject()->IsDestroyRequested()) return;
    bars_ = std::make_unique<Generics::ObjectPool<HealthbarCanvas>>(
        Generics::ObjectPool<HealthbarCanvas>::Params{kEnemyHealthBarTemplate, kBarStartCount, gameObject(), true});
    texts_ = std::make_unique<Generics::ObjectPool<FloatingText>>(
        Generics::ObjectPool<FloatingText>::Params{kFloatingTextTemplate, kFloatingTextStartCount, gameObject(), true});
}

void CombatReadout::OnDestroy() {
    bars_.reset();
    texts_.reset();
}

HealthbarCanvas* CombatReadout::LendBar(GameObject* target, float heightAbove) {
    CombatReadout* holder = Instance();
    HealthbarCanvas* bar = holder && holder->bars_ ? holder->bars_->GetObject() : nullptr;
    if (bar) bar->Follow(target, heightAbove);
    return bar;
}

FloatingText* CombatReadout::LendFloatingText(const Vec3& position) {
    CombatReadout* holder = Instance();
    FloatingText* text = holder && holder->texts_ ? holder->texts_->GetObject() : nullptr;
    if (!text) return nullptr;
    // The position comes before any Play, which takes it as the start of the path. The text stays
    // still, and is not returned, until the caller uses SetText or Play.
    text->node().SetPosition(position);
    text->Init([text] { text->ReturnToPool(); });
    return text;
}

HealthbarCanvas* CombatReadout::BarOf(const Enemy& enemy) {
    // Another kind of link may be installed, and then there is no bar to report.
    auto* link = dynamic_cast<ReadoutEnemyBars*>(&EnemyHealthBar::Get());
    return link ? link->Find(enemy) : nullptr;
}

void InstallCombatReadout() {
    RegisterReadoutTemplates();
    EnemyHealthBar::Install(std::make_shared<ReadoutEnemyBars>());
}

}  // namespace tl
