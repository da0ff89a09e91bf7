/*
 * Turns a run's result and its tallied figures into one JSON object, and writes such objects line
 * by line to a file that stays open as long as its owner object lives. Formatting keeps no state;
 * only the file object does, in its handle and its count of lines written.
 */
#include "game/bot/RunReport.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace tl {

std::string RunReportLine(int index, const BotRunResult& r) {
    const RunFigures& f = r.figures;
    // Starts as an explicit array so that a run without fights gives [] and not null.
    nlohmann::json fights = nlohmann::json::array();
    for (const FightFigures& fight : f.fights)
        fights.push_back({{"loop", fight.loop},
                          {"tile", fight.tile},
                          {"seconds", fight.seconds},
                          {"damageTaken", fight.damageTaken},
                          {"damageDealt", fight.damageDealt},
                          {"enemies", fight.enemies},
                          {"kinds", fight.kinds},
                          {"won", fight.won}});
    // The fight counts come from the tally's figures, not from r.fights and r.fightsWon. A run
    // that closed no fight as lost leaves diedOn empty, which becomes null.
    nlohmann::json j = {
        {"run", index},
        {"seed", r.seed},
        {"mode", r.mode},
        {"result", r.result},
        {"endedNormally", r.endedNormally},
        {"cutShort", r.cutShort},
        {"loop", r.loops},
        {"island", r.island ? nlohmann::json(*r.island) : nlohmann::json(nullptr)},
        {"tilesLanded", r.tilesLanded},
        {"rolls", r.rolls},
        {"fightsFought", f.fightsFought},
        {"fightsWon", f.fightsWon},
        {"perks", r.perks},
        {"weapons", f.weapons},
        {"coinsEarned", f.coinsEarned},
        {"coinsSpent", r.coinsSpent},
        {"coins", r.coins},
        {"gemsEarned", f.gemsEarned},
        {"gemsSpent", f.gemsSpent},
        {"cardsPulled", r.cardsPulled},
        {"damageDealt", f.damageDealt},
        {"damageTaken", f.damageTaken},
        {"damageBySource", f.damageBySource},
        {"fights", fights},
        {"offers", f.offers},
        {"talentLevel", f.talentLevel},
        {"diedOn", f.diedOn.empty() ? nlohmann::json(nullptr) : nlohmann::json(f.diedOn)},
        {"gameTime", r.gameTime},
        {"wallTime", r.wallTime},
    };
    // Without an indent argument dump() puts in no line breaks, and it escapes those inside
    // strings, so the record stays on one line.
    return j.dump();
}

std::unique_ptr<RunReportFile> RunReportFile::Create(const std::string& path, std::string* error) {
    // Mode "w" empties a file already at this path.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        if (error) *error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RunReportFile>(new RunReportFile(file));
}

// Create builds the object only around an opened file, so file_ is not null here.
RunReportFile::~RunReportFile() { std::fclose(file_); }

void RunReportFile::Write(const BotRunResult& r) {
    // Counted up before use: the first run written gets 1.
    const std::string line = RunReportLine(++written_, r) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace tl
