#pragma once
// A player stand-in that plays through the UI only, like a person: every so often it looks at
// what the top screen offers (the interactable buttons that a tap at their centre would reach),
// picks one by a seeded draw and taps it through injected input. While nothing is tappable it
// waits; while a rewarded advert plays it mostly watches and sometimes taps its close button. A run ends
//   - normally when the game waits for a screen this build does not have yet (the board asked
//     for a popup, panel or arena that is missing, and nothing is tappable for a few seconds):
//     "ended normally: waiting for <screen>"
//   - as a failure when nothing changes for `stuckSeconds`: "stuck on <screen>"
//   - cut short when the process stops it first (CutShort): "cut short by --frames 50 on <screen>"
//   - normally at the game-over popup: "ended normally: won" or "... lost"; the bot then taps
//     its button, which
//     goes home and starts the next run on a fresh board
// Fights play themselves: the bot waits through them (nothing is tappable but the pause
// button, which it rarely takes), then takes the perk choice like any popup. Each run prints
// one line with the loop reached, the fights fought and won and the perks taken.
// In the island mode (Settings::mode "islands") it starts runs with the home panel's islands
// button, walks the hero with the joystick (IslandSteering) toward the enemies and then the
// island's exit, throws the island die like any popup, and its lines say the island reached.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/board/ArenaSite.h"
#include "game/bot/IslandSteering.h"
#include "game/bot/RunTally.h"

namespace tl {

class ArenaSite;
class Button;
class LogSink;

struct BotRunResult {
    bool endedNormally = false;
    bool cutShort = false;  ///< stopped from outside before it ended (neither normal nor failed)
    std::string result;    ///< "ended normally: waiting for Armory", "stuck on Main"
    bool won = false;      ///< ended at the game-over popup with a victory
    int loops = 0;
    int fights = 0;        ///< arenas entered, the boss's included
    int fightsWon = 0;
    int tilesLanded = 0;
    int rolls = 0;
    int perksTaken = 0;  ///< the starting rock not counted
    std::vector<std::string> perks;  ///< ids taken, in order (the starting rock not counted)
    int coins = 0;
    int coinsSpent = 0;  ///< on perks and rerolls
    int cardsPulled = 0;  ///< talent cards pulled during the run (its start included)
    double gameTime = 0;   ///< seconds
    double wallTime = 0;   ///< seconds
    uint64_t seed = 0;     ///< the bot's seed (run k of a seed plays the same after runs 1..k-1)
    std::string mode = "board";  ///< or "islands"
    std::optional<int> island;   ///< islands: how many islands were reached
    RunFigures figures;    ///< fights, damage, weapons, currencies earned and spent
};

class AutoplayBot : public EngineModule {
public:
    struct Settings {
        int runs = 1;
        uint64_t seed = 1;
        float stuckSeconds = 120;   ///< nothing changed this long: the game is stuck
        float settleSeconds = 3;    ///< quiet this long while waiting for a missing screen: the run ends
        float thinkSeconds = 0.35f; ///< between two looks at the screen
        std::string mode = "board"; ///< what a run plays: "board" or "islands"
    };

    // Islands reached in the island mode's run under way (the start island not counted).
    static int IslandReached();

    explicit AutoplayBot(Settings settings);
    ~AutoplayBot() override;

    void LateUpdate() override;

    bool Finished() const { return finished_; }
    // Ends the run in play as cut short `by` what stopped it ("--frames 50"), prints its line
    // and the summary; the runs not begun are not played. Nothing once finished.
    void CutShort(const std::string& by);
    const std::vector<BotRunResult>& results() const { return results_; }
    // Every run ended normally (and at least one ran).
    bool AllEndedNormally() const;
    std::string Summary() const;
    static std::string Line(int index, int total, const BotRunResult& r);

    // Where run lines and the summary go (default: stdout).
    std::function<void(const std::string&)> print;
    // Called with every run as it ends (after its line), e.g. to write the run report.
    std::function<void(const BotRunResult&)> onRunEnded;

private:
    class Watcher;
    struct Candidate {
        Button* button;
        float weight;
    };
    std::vector<Candidate> Tappable() const;
    std::string TopScreen() const;
    std::string Signature(const std::vector<Candidate>& tappable) const;
    void Tap(Button* b);
    void EndRun(bool normally, const std::string& result, bool goHome = true);
    // At the game-over popup: the run's line, then its button (the next run) unless it was the last.
    bool EndAtGameOver();
    void Record(const std::string& result);  // fills in the run's figures, keeps and prints it
    void BeginRun();
    bool Islands() const { return settings_.mode == "islands"; }
    // Islands: fights start when enemies appear and are won when they are gone and the hero lives.
    void SampleIslandFights();

    Settings settings_;
    std::mt19937_64 rng_;
    Watcher* watcher_ = nullptr;  // owned by the log
    RunTally tally_;
    std::vector<BotRunResult> results_;
    BotRunResult current_;
    bool finished_ = false;
    bool started_ = false;
    double nextLook_ = 0;
    double lastChange_ = 0;
    double runStartGame_ = 0;
    double runStartWall_ = 0;
    double wallStart_ = 0;
    int waitFrames_ = 0;  ///< frames to let an injected tap or a scene load land
    std::string lastSignature_;
    Ref<ArenaSite> lastArena_;  ///< the arena of the fight counted last
    IslandSteering steering_;
    bool steerNow_ = false;       ///< no screen asks for a tap: the hero may walk
    bool enemiesPresent_ = false;
    int islandFightsWon_ = 0;
};

}  // namespace tl
