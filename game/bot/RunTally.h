#pragma once
// What one bot run did, read from the game the way an onlooker keeps score: sampled once a
// frame, so it keeps working whatever system the figures come from. A fight is counted from
// the frame the fighting hero appears until it is gone (won when the hero was alive at the
// end); damage dealt is the health the enemies lost, damage taken the hero's health lost
// (what a shield or a dodge stopped is not damage taken).
#include <map>
#include <string>
#include <vector>
#include "engine/core/Event.h"

namespace tl {

class Enemy;
class MainBoard;

struct RunFigures {
    int fightsFought = 0;
    int fightsWon = 0;
    int coinsEarned = 0;  ///< board coins gained (tiles, fights, adverts)
    int gemsEarned = 0;
    int gemsSpent = 0;
    double damageDealt = 0;
    double damageTaken = 0;
    std::vector<std::string> weapons;  ///< every weapon the hero held in a fight, first seen first
};

class RunTally {
public:
    RunTally();
    // Starts a new run's figures from what the game holds now.
    void Begin();
    // Call once a frame.
    void Sample();
    const RunFigures& figures() const { return figures_; }

private:
    void SampleCurrencies();
    void SampleFight();
    void SampleEnemies();

    RunFigures figures_;
    const MainBoard* board_ = nullptr;
    int coins_ = 0;
    int gems_ = 0;
    bool inFight_ = false;
    bool heroAlive_ = false;
    float heroHealth_ = 0;
    std::map<const Enemy*, float> enemyHealth_;
    ScopedSubscription enemyDied_;
};

}  // namespace tl
