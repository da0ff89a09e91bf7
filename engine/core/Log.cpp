/*
 * Stamps a message with its level, frame and game time, then hands the record to the installed
 * sinks in the order they were added. The sinks, verbose flag and clock functions sit in one
 * process-wide state behind a single mutex, held from stamping until the last sink returns, so
 * lines from different threads do not interleave. Sinks differ in what they do with a record:
 * format it for stderr or a file, or keep it in memory for queries. Sinks taken out of the list
 * are destroyed only after the mutex is released.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>

#include <nlohmann/json.hpp>

namespace tl {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::unique_ptr<LogSink>> sinks;
    bool verbose = false;
    std::function<long long()> frame;
    std::function<double()> gameTime;

    LogState() { sinks.push_back(std::make_unique<StderrSink>()); }
};

// Function-local so that logging from other static initialisers is safe.
LogState& State() {
    static LogState state;
    return state;
}

// A sink that logs would re-enter the lock; such nested lines are dropped.
thread_local bool t_writing = false;

// The result carries its own surrounding quotes and escapes line breaks, so a multi-line message
// still fills one line of the JSON log.
std::string JsonString(std::string_view s) {
    // Invalid UTF-8 is replaced rather than thrown on: logging must never fail.
    return nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FormatFloat(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "info";
}

void Log::Info(std::string_view msg) { Write(LogLevel::Info, msg); }
void Log::Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
void Log::Error(std::string_view msg) { Write(LogLevel::Error, msg); }

void Log::Debug(std::string_view msg) {
    if (Verbose()) Write(LogLevel::Info, msg);
}

void Log::Write(LogLevel level, std::string_view msg) {
    // Tested before locking, since std::mutex must not be locked twice by one thread. The flag is
    // per thread, so other threads wait for their turn instead of losing lines.
    if (t_writing) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    t_writing = true;
    // The flag is already set here, so a line written by a clock function is dropped too. Without
    // a clock, frame and time are 0.
    const LogRecord record{level, std::string(msg), s.frame ? s.frame() : 0,
                           s.gameTime ? s.gameTime() : 0.0};
    for (auto& sink : s.sinks) sink->Write(record);
    t_writing = false;
}

bool Log::Verbose() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.verbose;
}

void Log::SetVerbose(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = on;
}

LogSink* Log::AddSink(std::unique_ptr<LogSink> sink) {
    if (!sink) return nullptr;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
    // The log keeps ownership; the pointer serves as the handle for RemoveSink and dangles once
    // the sink is removed by any route.
    return s.sinks.back().get();
}

void Log::RemoveSink(LogSink* sink) {
    LogState& s = State();
    std::unique_ptr<LogSink> removed;  // destroyed after the lock is released
    {
        std::lock_guard lock(s.mutex);
        // Only addresses are compared, so a null or already removed sink simply finds no match.
        auto it = std::find_if(s.sinks.begin(), s.sinks.end(),
                               [&](const auto& p) { return p.get() == sink; });
        if (it == s.sinks.end()) return;
        removed = std::move(*it);
        s.sinks.erase(it);
    }
}

void Log::ClearSinks() {
    LogState& s = State();
    // Declared before the lock and therefore destroyed after it, so a sink's destructor runs with
    // the mutex free. Swapping these two lines would run it under the lock.
    std::vector<std::unique_ptr<LogSink>> removed;
    std::lock_guard lock(s.mutex);
    removed.swap(s.sinks);
}

void Log::RemoveTerminalSinks() {
    LogState& s = State();
    std::vector<std::unique_ptr<LogSink>> removed;  // destroyed after the lock is released
    std::lock_guard lock(s.mutex);
    for (auto it = s.sinks.begin(); it != s.sinks.end();) {
        // The cast also matches classes derived from StderrSink.
        if (dynamic_cast<StderrSink*>(it->get())) {
            removed.push_back(std::move(*it));
            it = s.sinks.erase(it);
        } else {
            ++it;
        }
    }
}

// The clock functions stay installed; only the sinks and the verbose flag are reset.
void Log::ResetToDefault() {
    LogState& s = State();
    std::vector<std::unique_ptr<LogSink>> removed;
    std::lock_guard lock(s.mutex);
    removed.swap(s.sinks);
    s.sinks.push_back(std::make_unique<StderrSink>());
    s.verbose = false;
}

// Both functions run under the log's mutex, on whichever thread is logging. Once this returns, the
// previous pair is no longer called; passing empty functions brings back zero stamps.
void Log::SetClock(std::function<long long()> frame, std::function<double()> gameTime) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.frame = std::move(frame);
    s.gameTime = std::move(gameTime);
}

namespace {
// Frame 12 at 1.5 seconds gives "[12 1.500] warning: text". The message is appended outside the
// fixed buffer, so its length is not limited.
std::string TextLine(const LogRecord& r) {
    char head[64];
    std::snprintf(head, sizeof head, "[%lld %.3f] ", r.frame, r.gameTime);
    return head + std::string(LogLevelName(r.level)) + ": " + r.msg + "\n";
}
}  // namespace

void StderrSink::Write(const LogRecord& r) {
    if (r.level < minLevel_) return;
    const std::string line = TextLine(r);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::FILE* FileSink::OpenFile(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f && error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return f;
}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::Write(const LogRecord& r) {
    const std::string line = Line(r);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);  // a crash must not lose the last lines
}

std::unique_ptr<TextFileSink> TextFileSink::Open(const std::string& path, std::string* error) {
    std::FILE* f = OpenFile(path, error);
    // The constructor is not public, so make_unique could not call it. A sink is built only around
    // an open file, which lets Write and the destructor's owner rely on the handle.
    return f ? std::unique_ptr<TextFileSink>(new TextFileSink(f)) : nullptr;
}

std::string TextFileSink::Line(const LogRecord& r) const { return TextLine(r); }

std::unique_ptr<JsonFileSink> JsonFileSink::Open(const std::string& path, std::string* error) {
    std::FILE* f = OpenFile(path, error);
    return f ? std::unique_ptr<JsonFileSink>(new JsonFileSink(f)) : nullptr;
}

std::string JsonFileSink::Line(const LogRecord& r) const {
    // Built by hand to keep the field order fixed.
    return "{\"frame\":" + std::to_string(r.frame) + ",\"t\":" + nlohmann::json(r.gameTime).dump() + ",\"level\":\"" +
           LogLevelName(r.level) + "\",\"msg\":" + JsonString(r.msg) + "}\n";
}

bool CaptureSink::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.level == level && r.msg.find(text) != std::string::npos;
    });
}

bool CaptureSink::Contains(std::string_view text) const {
    return std::any_of(records.begin(), records.end(),
                       [&](const LogRecord& r) { return r.msg.find(text) != std::string::npos; });
}

// Counts records, not occurrences: a message holding the text twice adds one. Empty text matches
// every record.
int CaptureSink::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.msg.find(text) != std::string::npos;
    }));
}

int CaptureSink::CountExact(std::string_view msg) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [&](const LogRecord& r) { return r.msg == msg; }));
}

ScopedLogCapture::ScopedLogCapture()
    : sink_(static_cast<CaptureSink*>(Log::AddSink(std::make_unique<CaptureSink>()))) {}

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(float v) { return FormatFloat(v, 7); }
std::string ToText(double v) { return FormatFloat(v, 15); }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }

}  // namespace tl
