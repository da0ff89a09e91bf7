/*
 * Gives perk tests a clean world and small tools to build one. Perk state sits in statics, in the
 * Resources cache and in the prefs store, so Fresh wipes all three both before and after a test. A
 * test then calls LoadShipped for the real catalogue, or Install with perks made by P, before it
 * uses anything that reads Perks::Instance().
 */
#pragma once
// Each test runs the engine headless and starts with no run perks, a fresh in-memory store and no catalogue; it installs
// either the shipped content or a small catalogue built in code.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "support/EngineFixture.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/progression/CurrencyIcons.h"
#include "game/progression/PersistentData.h"
#include "game/progression/PlayerData.h"

namespace tl::test {

inline Cost Coins(int amount) { return Cost{std::vector<CurrencyCost>{{CurrencyType::Coins, amount}}}; }

class PerksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        // The engine ends first, so whatever is written while it shuts down is wiped by the Fresh
        // that follows.
        EngineTest::TearDown();
        Fresh();
    }

    static void Fresh() {
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        // Both the cached asset and the instance pointer (reset below) must go, or the old
        // catalogue would live on through the other one.
        Resources::Forget<Perks>("Perks");
        Resources::Forget<CurrencyIcons>("CurrencyIcons");
        CurrencyIcons::ResetInstance();
        Perks::ResetInstance();
        // Cleared by hand, since ResetPerks would hand out the starting weapon and notify
        // listeners.
        Perks::selectedPerks.clear();
        Perks::perkLevels.clear();
        Perks::killedElite = false;
    }

    static void LoadShipped() {
        std::string error;
        ASSERT_TRUE(LoadPerkContent(&error)) << error;
    }

    // A perk of the test catalogue.
    static PerkAsset P(const std::string& id, PerkRarity rarity, PerkType type = PerkType::Stat, int maxLevel = -1) {
        // maxLevel is the last level counted from 0: 0 allows one take, 2 allows three, -1 sets no
        // cap.
        PerkAsset a;
        a.perkId = id;
        a.displayName = id;
        a.perkRarity = rarity;
        a.perkType = type;
        a.maxLevel = maxLevel;
        return a;
    }
    // Installs the catalogue with prices Fine 0, Super 10, Epic 20, Legendary 30 coins.
    static void Install(std::vector<PerkAsset> perks) {
        auto c = std::make_shared<Perks>();
        c->perks = std::move(perks);
        // Indexed by the rarity's numeric value, so the order must match the PerkRarity enum.
        const int prices[] = {0, 10, 20, 30};
        for (int r = 0; r < 4; ++r)
            c->perkPurchaseCosts.push_back({static_cast<PerkRarity>(r), Coins(prices[r])});
        Resources::Put<Perks>("Perks", c);
        // Must follow Put, so that the next Instance() call picks up the new catalogue. This lets
        // one test install several in turn.
        Perks::ResetInstance();
        ASSERT_NE(Perks::Instance(), nullptr);
    }
    static void SetCoins(int coins) { PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, coins); }
    static int CoinsHeld() { return PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins); }

    // Keeps the order of the offers, which tests compare.
    static std::vector<std::string> Ids(const std::vector<Perk>& offers) {
        std::vector<std::string> ids;
        for (const Perk& p : offers) ids.push_back(p.perkId);
        return ids;
    }
};

}  // namespace tl::test
