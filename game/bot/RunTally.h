#pragma once
// What one bot run did, read from the game the way an onlooker keeps score: sampled once a
// frame, so it keeps working whatever system the figures come from. A fight is counted from
// the frame the living hero meets enemies until it falls (lost) or no enemy is left (won);
// damage dealt is the health the enemies lost (told by each hit), damage taken the hero's
// health lost in fights (what a shield or a dodge stopped is not damage taken).
#include <map>
#include <string>
#include <vector>
#include "engine/core/Event.h"

namespace tl {

class MainBoard;

// One fight, from the fighting hero's first frame to its last.
struct FightFigures {
    int loop = 0;              ///< the board's loop count when it began
    std::string tile;          ///< "Combat", "Elite" or "Boss"
    double seconds = 0;        ///< game time
    double damageTaken = 0;
    double damageDealt = 0;
    int enemies = 0;           ///< the most enemies alive at once (a spawner's calls included)
    std::vector<std::string> kinds;  ///< every enemy kind that fought ("Walker", ...), first seen first
    bool won = false;
};

struct RunFigures {
    int fightsFought = 0;
    int fightsWon = 0;
    int coinsEarned = 0;  ///< board coins gained (tiles, fights, adverts)
    int gemsEarned = 0;
    int gemsSpent = 0;
    double damageDealt = 0;
    double damageTaken = 0;
    std::vector<std::string> weapons;  ///< every weapon the hero held in a fight, first seen first
    std::vector<FightFigures> fights;
    // Health the enemies lost by what took it: the weapon that struck ("Rock", "Axe"), damage
    // over time (bleed, poison) under "DOT", any other hit under "Other".
    std::map<std::string, double> damageBySource;
    std::vector<std::vector<std::string>> offers;  ///< every perk offer drawn, in order
    int talentLevel = 0;  ///< the talent cards' levels summed at the start (a card at level 0 counts 1)
    std::string diedOn;   ///< the tile of the fight the hero fell in; empty when it did not
};

class RunTally {
public:
    RunTally();
    // Starts a new run's figures from what the game holds now; an island run's fights are
    // named by the island's kind and counted by its number.
    void Begin(bool islands = false);
    // Call once a frame.
    void Sample();
    // Closes the run's figures: a fight still open ends with the run (won when `won`: the
    // game-over popup of a boss victory opens while the hero still stands).
    void End(bool won);
    const RunFigures& figures() const { return figures_; }

private:
    void SampleCurrencies();
    void SampleFight();
    void CloseFight(bool won);
    FightFigures NewFight() const;
    static constexpr double kQuietSeconds = 0.5;

    RunFigures figures_;
    const MainBoard* board_ = nullptr;
    int coins_ = 0;
    int gems_ = 0;
    bool inFight_ = false;
    bool heroAlive_ = false;
    float heroHealth_ = 0;
    double fightStart_ = 0;
    bool oldHero_ = false;  ///< the hero standing at Begin is the last run's
    bool islands_ = false;
    double lastEnemySeen_ = 0;
    ScopedSubscription healthLost_;
    ScopedSubscription offerDrawn_;
};

}  // namespace tl
