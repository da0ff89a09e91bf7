#include "game/bot/AutoplayBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiModule.h"
#include "game/analytics/AdsSdk.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardSeams.h"
#include "game/board/GameManager.h"
#include "game/board/MainBoard.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"
#include "game/islands/IslandsManager.h"
#include "game/perks/Perks.h"
#include "game/popups/GameOverPopup.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/CanvasController.h"

namespace tl {

namespace {

// How the shops say what they were paid (PerkShopPopup).
constexpr const char* kSpentPrefix = "Spent coins: ";

double WallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// What a person taps less often: leaving the run, the settings, the map that does nothing yet.
// The home panel's two ways to play: the bot takes the one its mode names.
float WeightOf(const std::string& name, const std::string& mode) {
    if (name == "PlayButton") return mode == "board" ? 1.f : 0.f;
    if (name == "IslandsButton") return mode == "islands" ? 1.f : 0.f;
    if (name == "HomeButton" || name == "GoHomeButton") return 0.1f;
    if (name == "MapButton" || name == "SettingsButton" || name.ends_with("Toggle")) return 0.25f;
    if (name == "PauseButton") return 0.2f;
    // In the tile popups: mostly take what is offered, now and then reroll, refuse or skip.
    if (name == "SkipButton") return 0.15f;
    if (name == "RerollButton" || name == "RejectButton") return 0.35f;
    if (name.starts_with("Advert")) return 0.5f;  // the rewarded advert buttons
    // Between runs: now and then a look at the talent cards, a pull when it is affordable.
    if (name == "CardsButton" || name == "SkillsButton") return 0.4f;
    if (name == "PullButton") return 2.f;
    if (name == "CharacterButton" || name == "UpgradesButton" || name == "TrophyRoadButton") return 0.1f;
    return 1.f;
}

// A card's stats show for two seconds; now and then the bot skips them.
constexpr float kSkipRevealChancePerLook = 0.2f;
constexpr const char* kPulledPrefix = "Talent card pulled: ";

// While an advert plays the bot mostly watches; now and then it gives up and closes it (about
// one advert in four at the default think time).
constexpr float kAdvertCloseChancePerLook = 1.f / 40;

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

// Reads the log as a player reads the screen: coins paid in the shops, and the game asking for a screen
// this build does not have.
class AutoplayBot::Watcher : public LogSink {
public:
    int coinsSpent = 0;
    int fightsWon = 0;
    int cardsPulled = 0;
    std::string waitingFor;
    void Write(const LogRecord& r) override {
        const std::string& m = r.msg;
        if (m == "Combat complete, zoom out!") ++fightsWon;
        if (m.starts_with(kPulledPrefix)) ++cardsPulled;
        if (m.starts_with(kSpentPrefix)) coinsSpent += std::atoi(m.c_str() + std::char_traits<char>::length(kSpentPrefix));
        for (const char* prefix : {"No Popup with name: ", "No panel with name: "})
            if (m.starts_with(prefix)) waitingFor = m.substr(std::char_traits<char>::length(prefix));
        if (m.starts_with("No arena template to enter: ")) waitingFor = "the arena (" + m.substr(28) + ")";
    }
};

AutoplayBot::AutoplayBot(Settings settings) : settings_(settings), rng_(settings.seed) {
    auto watcher = std::make_unique<Watcher>();
    watcher_ = watcher.get();
    Log::AddSink(std::move(watcher));
    print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    wallStart_ = WallNow();
}

AutoplayBot::~AutoplayBot() {
    if (watcher_) Log::RemoveSink(watcher_);
}

bool AutoplayBot::AllEndedNormally() const {
    if (results_.empty()) return false;
    return std::all_of(results_.begin(), results_.end(), [](const BotRunResult& r) { return r.endedNormally; });
}

std::string AutoplayBot::Line(int index, int total, const BotRunResult& r) {
    const std::string reached = r.island ? "islands, island " + std::to_string(*r.island) : "loop " + std::to_string(r.loops);
    return "Run " + std::to_string(index) + "/" + std::to_string(total) + ": " + r.result + "; " + reached + ", fights " + std::to_string(r.fights) + " (won " + std::to_string(r.fightsWon) +
           "), perks " + std::to_string(r.perksTaken) + ", tiles landed " + std::to_string(r.tilesLanded) + ", rolls " +
           std::to_string(r.rolls) + ", cards pulled " + std::to_string(r.cardsPulled) + ", coins " + std::to_string(r.coins) +
           " (spent " + std::to_string(r.coinsSpent) + "), game time " + Fixed(r.gameTime, 1) +
           " s, wall time " + Fixed(r.wallTime, 2) + " s";
}

std::string AutoplayBot::Summary() const {
    int normal = 0, cut = 0, rolls = 0, landed = 0;
    double game = 0, wall = 0;
    for (const BotRunResult& r : results_) {
        normal += r.endedNormally ? 1 : 0;
        cut += r.cutShort ? 1 : 0;
        rolls += r.rolls;
        landed += r.tilesLanded;
        game += r.gameTime;
        wall += r.wallTime;
    }
    const int total = static_cast<int>(results_.size());
    return "Autoplay: " + std::to_string(total) + " runs, " + std::to_string(normal) + " ended normally, " +
           std::to_string(total - normal - cut) + " failed" + (cut ? ", " + std::to_string(cut) + " cut short" : "") +
           "; " + std::to_string(rolls) + " rolls, " + std::to_string(landed) +
           " tiles landed, " + Fixed(game, 1) + " s of game time in " + Fixed(wall, 2) + " s (" +
           Fixed(wall > 0 ? game / wall : 0, 0) + "x)";
}

std::vector<AutoplayBot::Candidate> AutoplayBot::Tappable() const {
    std::vector<Candidate> out;
    UiModule* ui = UiModule::Find();
    if (!ui) return out;
    std::vector<Button*> live;
    std::vector<Vec2> centres;
    // Buttons live on canvases: only the UI trees are searched, not the whole world.
    std::vector<Button*> buttons;
    for (Canvas* canvas : Canvas::All()) {
        GameObject* go = canvas->gameObject();
        const SceneNode* parent = go->node().parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // inside another canvas: walked with it
        for (Button* b : go->GetComponentsInChildren<Button>()) buttons.push_back(b);
    }
    for (Button* b : buttons) {
        if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        live.push_back(b);
        centres.push_back(UiAutomation::ScreenCenter(*b->gameObject()));
    }
    // Only what a tap would reach: nothing over it (a popup, the interaction blocker).
    const std::vector<Button*> reached = ui->ButtonsAt(centres);
    for (size_t i = 0; i < live.size(); ++i) {
        if (reached[i] != live[i]) continue;
        const std::string& name = live[i]->gameObject()->name();
        if (name == "CardsButton" && current_.rolls > 0) continue;  // the cards only between runs
        if (const float w = WeightOf(name, settings_.mode); w > 0) out.push_back({live[i], w});
    }
    return out;
}

std::string AutoplayBot::TopScreen() const {
    if (!CanvasController::HasInstance()) return "no screen";
    CanvasController* cc = CanvasController::Instance();
    for (auto* list : {&cc->popups, &cc->panels})
        for (const Ref<GameObject>& r : *list)
            if (GameObject* go = r.get(); go && go->activeSelf()) return go->name();
    return "no screen";
}

std::string AutoplayBot::Signature(const std::vector<Candidate>& tappable) const {
    std::ostringstream s;
    s << TopScreen() << '|';
    if (MainBoard* b = MainBoard::Instance()) s << b->tilesLanded << '|' << b->playerCurrentTile << '/' << b->loopCount << '|';
    for (const Candidate& c : tappable) s << c.button->gameObject()->name() << ',';
    if (Islands()) s << '|' << steering_.Signature() << '|' << IslandReached();
    return s.str();
}

void AutoplayBot::Tap(Button* b) {
    const std::string name = b->gameObject()->name();
    if (name == "RollButton") ++current_.rolls;
    watcher_->waitingFor.clear();
    Input::InjectTap(UiAutomation::ScreenCenter(*b->gameObject()));
    waitFrames_ = 3;  // down, up, and the frame the click lands in
}

void AutoplayBot::BeginRun() {
    current_ = BotRunResult{};
    watcher_->coinsSpent = 0;
    watcher_->fightsWon = 0;
    watcher_->cardsPulled = 0;
    watcher_->waitingFor.clear();
    lastArena_.Reset();
    steering_.Release();
    steerNow_ = false;
    enemiesPresent_ = false;
    islandFightsWon_ = 0;
    runStartGame_ = Time::time();
    runStartWall_ = WallNow();
    tally_.Begin(Islands());
    lastChange_ = Time::unscaledTime();
    lastSignature_.clear();
}

void AutoplayBot::Record(const std::string& result) {
    current_.result = result;
    if (MainBoard* b = MainBoard::Instance()) {
        current_.loops = b->loopCount;
        current_.tilesLanded = b->tilesLanded;
    }
    current_.coins = BoardPlayerData::Get().Coins();
    current_.coinsSpent = watcher_->coinsSpent;
    current_.cardsPulled = watcher_->cardsPulled;
    current_.fightsWon = watcher_->fightsWon + (current_.won ? 1 : 0);  // the boss's fight
    current_.mode = settings_.mode;
    if (Islands()) {
        current_.fightsWon = islandFightsWon_;
        current_.island = IslandReached();
    }
    // The rock every run starts with is not one the player took.
    current_.perksTaken = std::max(0, static_cast<int>(Perks::selectedPerks.size()) - 1);
    if (!Perks::selectedPerks.empty())
        current_.perks.assign(Perks::selectedPerks.begin() + 1, Perks::selectedPerks.end());
    current_.seed = settings_.seed;
    tally_.End(current_.won);
    current_.figures = tally_.figures();
    current_.gameTime = Time::time() - runStartGame_;
    current_.wallTime = WallNow() - runStartWall_;
    results_.push_back(current_);
    if (print) print(Line(static_cast<int>(results_.size()), settings_.runs, current_));
    if (onRunEnded) onRunEnded(current_);
}

void AutoplayBot::CutShort(const std::string& by) {
    if (finished_) return;
    if (!started_) BeginRun();
    current_.cutShort = true;
    Record("cut short by " + by + " on " + TopScreen());
    finished_ = true;
    if (print) print(Summary());
}

void AutoplayBot::EndRun(bool normally, const std::string& result, bool goHome) {
    current_.endedNormally = normally;
    Record(result);
    if (static_cast<int>(results_.size()) >= settings_.runs) {
        finished_ = true;
        if (print) print(Summary());
        return;
    }
    // The next run starts as after the game-over popup: home, and the board afresh.
    if (GameManager* gm = GameManager::Instance(); gm && goHome) gm->GoHome();
    waitFrames_ = 3;
    BeginRun();
}

bool AutoplayBot::EndAtGameOver() {
    if (TopScreen() != BoardScreens::PopupName(BoardScreens::Popup::GameOver)) return false;
    GameOverPopup* popup = FindObjectOfType<GameOverPopup>();
    TextLabel* banner = popup ? popup->bannerTitle.get() : nullptr;
    if (!banner) return false;
    std::vector<Candidate> tappable = Tappable();
    if (tappable.empty()) return false;  // still opening
    current_.won = banner->text == "VICTORY";
    const bool last = static_cast<int>(results_.size()) + 1 >= settings_.runs;
    EndRun(true, current_.won ? "ended normally: won" : "ended normally: lost", /*goHome=*/false);
    // Its button goes home and the next run begins on the fresh board.
    if (!last) Tap(tappable.front().button);
    return true;
}

int AutoplayBot::IslandReached() {
    const IslandsManager* m = IslandsManager::IfPresent();
    return m && !m->islands.empty() ? static_cast<int>(m->islands.size()) - 1 : 0;
}

void AutoplayBot::SampleIslandFights() {
    const bool present = Damageable::ActiveCount() > 0;
    if (present && !enemiesPresent_) ++current_.fights;
    if (!present && enemiesPresent_ && PlayerController::HasInstance() && !PlayerController::IsDead()) ++islandFightsWon_;
    enemiesPresent_ = present;
}

void AutoplayBot::LateUpdate() {
    if (finished_) return;
    if (!started_) {
        started_ = true;
        BeginRun();
    }
    tally_.Sample();
    if (Islands()) SampleIslandFights();
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // The hero walks between two looks at the screen, while no screen asks for a tap.
    if (Islands() && steerNow_) steering_.Step();
    // Bot time runs on the real clock: a paused game still lets it tap "resume".
    const double now = Time::unscaledTime();
    if (now < nextLook_) return;
    nextLook_ = now + settings_.thinkSeconds;

    // Every arena entered is a fight, the boss's too.
    if (MainBoard* b = MainBoard::Instance(); b && b->combatArena && b->combatArena.get() != lastArena_.get()) {
        lastArena_ = b->combatArena;
        ++current_.fights;
    }
    if (EndAtGameOver()) return;
    const std::vector<Candidate> tappable = Tappable();
    if (Islands()) {
        // The pause button waits on every screen of play: it asks for nothing.
        steerNow_ = std::all_of(tappable.begin(), tappable.end(),
                                [](const Candidate& c) { return c.button->gameObject()->name() == "PauseButton"; });
        // A tap needs the primary pointer the stick holds: let go first, tap at the next look.
        if (!steerNow_ && steering_.holding()) {
            steering_.Release();
            waitFrames_ = 2;
            return;
        }
    }
    const std::string signature = Signature(tappable);
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        lastChange_ = now;
    }
    const double quiet = now - lastChange_;
    if (AdsSdk::IsShowingRewardedVideo() && std::uniform_real_distribution<float>(0, 1)(rng_) >= kAdvertCloseChancePerLook)
        return;  // watching
    if (tappable.empty()) {
        if (!watcher_->waitingFor.empty() && quiet >= settings_.settleSeconds) {
            EndRun(true, "ended normally: waiting for " + watcher_->waitingFor);
            return;
        }
    } else {
        float total = 0;
        for (const Candidate& c : tappable) total += c.weight;
        std::uniform_real_distribution<float> pick(0, total);
        float x = pick(rng_);
        const Candidate* chosen = &tappable.back();
        for (const Candidate& c : tappable) {
            if (x < c.weight) {
                chosen = &c;
                break;
            }
            x -= c.weight;
        }
        const bool watching = chosen->button->gameObject()->name() == "SkipRevealButton" &&
                              std::uniform_real_distribution<float>(0, 1)(rng_) >= kSkipRevealChancePerLook;
        if (!watching) Tap(chosen->button);
    }
    if (quiet >= settings_.stuckSeconds) EndRun(false, "stuck on " + TopScreen() + " (nothing changed for " +
                                                           Fixed(settings_.stuckSeconds, 0) + " s)");
}

}  // namespace tl
