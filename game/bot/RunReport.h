#pragma once
// The bot's run report: one JSON object per line and run, for soak and balance tools.
// Figures a run has no system for are null, not 0: "island" in a board run. "cardsPulled"
// counts the talent cards pulled during the run.
#include <cstdio>
#include <memory>
#include <string>
#include "game/bot/AutoplayBot.h"

namespace tl {

// One line (no newline) describing run `index` (1-based).
std::string RunReportLine(int index, const BotRunResult& r);

class RunReportFile {
public:
    // Null, and the reason in `error`, when the file can't be created.
    static std::unique_ptr<RunReportFile> Create(const std::string& path, std::string* error);
    ~RunReportFile();
    RunReportFile(const RunReportFile&) = delete;
    RunReportFile& operator=(const RunReportFile&) = delete;
    // Appends the run's line and flushes it, so a run already ended survives a crash of a later one.
    void Write(const BotRunResult& r);

private:
    explicit RunReportFile(std::FILE* file) : file_(file) {}
    std::FILE* file_;
    int written_ = 0;
};

}  // namespace tl
