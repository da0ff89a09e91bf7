// A talent card pull is safe from a kill: the bot plays the real game binary with gems to spend,
// and the moment the game says it pulled a card (the reveal starts then and runs for seconds)
// the process is killed with SIGKILL. The store must hold the card at its new level, the pull
// counted and the gems as last saved: a kill during the reveal loses neither gems nor card.
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/Engine.h"
#include "game/progression/PlayerData.h"
#include "support/TempDir.h"

namespace tl::test {
namespace {

constexpr const char* kPulled = "Talent card pulled: ";
constexpr const char* kSaved = "Saved: ";

// Gives a fresh data folder the gems for several pulls, through the game's own saved values.
void GiveGems(const std::filesystem::path& dir, int gems) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    std::string error;
    auto store = SqlitePrefsStore::Open(dir / kPrefsFileName, &error);
    ASSERT_TRUE(store) << error;
    Prefs::Install(std::move(store), dir);
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, gems);
    Prefs::Reset();
}

// The text of a "Saved:" value (a JSON string holding the stored JSON text).
std::string JsonText(const std::string& savedValue) { return nlohmann::json::parse(savedValue).get<std::string>(); }

int GemsIn(const std::string& currencyList) {
    const auto j = nlohmann::json::parse(currencyList.empty() ? "{}" : currencyList);
    for (const auto& c : j.value("list", nlohmann::json::array()))
        if (c["currencyType"] == 1) return c["amount"].get<int>();
    return 0;
}

TEST(TalentKillTest, AKillDuringTheRevealLosesNeitherGemsNorTheCard) {
    TempDir dir;
    GiveGems(dir.path(), 5000);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        const std::string data = dir.path().string();
        execl(TILELOOP_BINARY, TILELOOP_BINARY, "--headless", "--autoplay", "--runs", "40", "--seed", "11", "--data-dir",
              data.c_str(), "--verbose", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    ASSERT_NE(out, nullptr);
    std::map<std::string, std::string> saved;  // the last value the game said it committed, by key
    std::string pulledLine, gemsBefore, gemsAtPull;  // the saved currency list before and after paying
    std::string previousGems;
    bool killed = false;
    char buf[8192];
    while (std::fgets(buf, sizeof buf, out)) {
        const std::string line = buf;
        if (const size_t at = line.find(kSaved); at != std::string::npos) {
            const std::string rest = line.substr(at + std::char_traits<char>::length(kSaved));
            const size_t eq = rest.find(" = ");
            if (eq != std::string::npos) {
                const std::string key = rest.substr(0, eq);
                if (key == "PlayerData:currencyContainers") previousGems = saved[key];
                saved[key] = rest.substr(eq + 3);
            }
        }
        if (!killed && line.find(kPulled) != std::string::npos) {
            kill(child, SIGKILL);
            killed = true;
            pulledLine = line;
            gemsBefore = previousGems;
            gemsAtPull = saved["PlayerData:currencyContainers"];
        }
    }
    std::fclose(out);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(killed) << "the bot pulled no card in 40 runs";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended by itself: " << status;

    // "Talent card pulled: <id> level <n> for <gems> gems"
    const std::string what = pulledLine.substr(pulledLine.find(kPulled) + std::char_traits<char>::length(kPulled));
    const std::string id = what.substr(0, what.find(' '));
    const int level = std::stoi(what.substr(what.find(" level ") + 7));
    std::string error;
    auto store = SqlitePrefsStore::Open(dir.path() / kPrefsFileName, &error);
    ASSERT_TRUE(store) << error;
    const auto cards = nlohmann::json::parse(store->GetString("PlayerData:UnlockedUnlockedTalentCardData", "{}"));
    bool found = false;
    for (const auto& c : cards.value("list", nlohmann::json::array()))
        if (c["talentCardId"] == id) found = c["level"].get<int>() >= level;
    EXPECT_TRUE(found) << id << " at level " << level << " in " << cards.dump();
    EXPECT_GE(store->GetInt("PlayerData:talentCardsPulledCount", 0), 1);
    for (const char* key : {"PlayerData:currencyContainers", "PlayerData:UnlockedUnlockedTalentCardData"}) {
        ASSERT_TRUE(saved.count(key)) << key << " was never said to be saved";
        EXPECT_EQ(store->GetString(key, ""), JsonText(saved[key])) << key;
    }
    const int price = std::stoi(what.substr(what.find(" for ") + 5));
    ASSERT_FALSE(gemsBefore.empty());
    EXPECT_EQ(GemsIn(store->GetString("PlayerData:currencyContainers", "")), GemsIn(JsonText(gemsAtPull)));
    EXPECT_EQ(GemsIn(JsonText(gemsBefore)) - GemsIn(JsonText(gemsAtPull)), price) << "paid once, at the draw";
}

}  // namespace
}  // namespace tl::test
