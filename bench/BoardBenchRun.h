#pragma once
// A stand-in run for the board benchmarks: popups close on the next frame (as if the player
// tapped straight through them), no coins, no perks, a hero at full health; fights end as soon
// as they start (BenchArena) and the boss sends the hero round again.
#include <memory>
#include <optional>
#include <vector>
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/board/ArenaSite.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardSeams.h"
#include "game/board/MainBoard.h"

namespace tl::bench {

class TapThroughScreens : public BoardScreens {
public:
    std::vector<Callback> pending;
    void OpenPanel(Panel) override {}
    void OpenPopup(Popup, Callback onClose) override { pending.push_back(std::move(onClose)); }
    void OpenOverlay(Overlay) override {}
    void ReadyToRoll() override { ready = true; }
    void Flush() {
        auto now = std::move(pending);
        pending.clear();
        for (auto& cb : now)
            if (cb) cb();
    }
    bool ready = true;
};

class BenchRun : public BoardPlayerData, public BoardPerks, public BoardHero, public BoardArena {
public:
    explicit BenchRun(TapThroughScreens* screens) : screens_(screens) {}
    int Coins() override { return 0; }
    void SetCoins(int) override {}
    void AddCoins(int) override {}
    void ResetPerks() override {}
    int WeaponPerkCount() override { return 1; }
    std::optional<float> PassGoMultiplier() override { return std::nullopt; }
    std::optional<float> HoarderMultiplier() override { return std::nullopt; }
    void RecomputePerkEffects() override {}
    void RecomputeTalentEffects() override {}
    Event<>* PerksUpdated() override { return nullptr; }
    void PrepHealth() override {}
    void IncreaseHealth(float) override {}
    float Health() override { return 100.f; }
    float MaxHealth() override { return 100.f; }
    float ShieldValue() override { return 0.f; }
private:
    TapThroughScreens* screens_;
};

// An arena whose fight is over as soon as it starts: the board exits at once (the perk choice
// closes on the next frame); the boss sends the hero round again.
class BenchArena : public ArenaSite {
public:
    void Load(int difficulty) override {
        MainBoard* b = MainBoard::Instance();
        if (!b) return;
        if (difficulty < 0) b->loopCount = 0;
        b->ExitArena([] {
            if (auto* s = dynamic_cast<TapThroughScreens*>(&BoardScreens::Get())) s->ready = true;
        });
    }
    void LootArena(Callback done) override {
        if (done) done();
    }
};

// The bench arena under the names the board content gives its arenas.
inline void RegisterBenchArenas() {
    const BoardTuning names;
    for (const std::string& name : {names.arena, names.bossArena})
        Resources::RegisterTemplate(name, [](Scene& scene) {
            GameObject* root = GameObject::Create("BenchArena", &scene);
            auto* site = root->AddComponent<BenchArena>();
            site->arenaGraphics = GameObject::CreateChild(root->node(), "arenaGraphics");
            site->tile = GameObject::CreateChild(site->arenaGraphics->node(), "tile");
            site->playerSpawn = GameObject::CreateChild(root->node(), "playerSpawn");
            return root;
        });
}

// Installs a fresh stand-in run and `screens` as the board's seams.
inline std::shared_ptr<BenchRun> InstallBenchRun(const std::shared_ptr<TapThroughScreens>& screens) {
    UninstallBoardSeams();
    auto run = std::make_shared<BenchRun>(screens.get());
    BoardPlayerData::Install(run);
    BoardPerks::Install(run);
    BoardHero::Install(run);
    BoardArena::Install(run);
    BoardScreens::Install(screens);
    RegisterBenchArenas();
    return run;
}

}  // namespace tl::bench
