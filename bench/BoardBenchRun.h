#pragma once
// A stand-in run for the board benchmarks: popups close on the next frame (as if the player
// tapped straight through them), no coins, no perks, a hero at full health; fights end as soon
// as they start and the boss sends the hero round again.
#include <memory>
#include <optional>
#include <vector>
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
    void EnterArenaSimple(MainBoard& b) override {
        b.playerCurrentTile = (b.playerCurrentTile + 1) % b.TileCount();
        screens_->ready = true;
    }
    void EnterBossArena(MainBoard& b) override {
        b.loopCount = 0;
        screens_->ready = true;
    }

private:
    TapThroughScreens* screens_;
};

// Installs a fresh stand-in run and `screens` as the board's seams.
inline std::shared_ptr<BenchRun> InstallBenchRun(const std::shared_ptr<TapThroughScreens>& screens) {
    UninstallBoardSeams();
    auto run = std::make_shared<BenchRun>(screens.get());
    BoardPlayerData::Install(run);
    BoardPerks::Install(run);
    BoardHero::Install(run);
    BoardArena::Install(run);
    BoardScreens::Install(screens);
    return run;
}

}  // namespace tl::bench
