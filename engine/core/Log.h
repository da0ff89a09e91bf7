#pragma once
// The engine's log: three levels, a verbose flag for debug-only lines, and pluggable sinks.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };
const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogRecord {
    LogLevel level;
    std::string msg;
    long long frame;
    double gameTime;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    static void Info(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Error(std::string_view msg);
    // Debug-build-only traces: written at info level, only while Verbose() is on.
    static void Debug(std::string_view msg);
    static void Write(LogLevel level, std::string_view msg);

    static bool Verbose();
    static void SetVerbose(bool on);

    // Sinks are owned by the log. Default: one stderr sink.
    static LogSink* AddSink(std::unique_ptr<LogSink> sink);
    static void RemoveSink(LogSink* sink);
    static void ClearSinks();
    // Drops the stderr sinks: the log then goes only where the other sinks write.
    static void RemoveTerminalSinks();
    static void ResetToDefault();  // one stderr sink, verbose off

    // The frame clock stamped on each record; the engine sets it.
    static void SetClock(std::function<long long()> frame, std::function<double()> gameTime);
};

// Human-readable lines on stderr; `minLevel` filters.
class StderrSink : public LogSink {
public:
    explicit StderrSink(LogLevel minLevel = LogLevel::Info) : minLevel_(minLevel) {}
    void Write(const LogRecord& r) override;
private:
    LogLevel minLevel_;
};

// A log file, truncated when opened; each line is flushed as it is written, so a crash loses
// none. The kinds below say how a record reads.
class FileSink : public LogSink {
public:
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void Write(const LogRecord& r) final;

protected:
    explicit FileSink(std::FILE* f) : file_(f) {}
    // Opens `path` for writing; null (and why in `error`) when it can't be.
    static std::FILE* OpenFile(const std::string& path, std::string* error);
    virtual std::string Line(const LogRecord& r) const = 0;  // with its newline

private:
    std::FILE* file_;
};

// The stderr sink's lines: "[frame game-seconds] level: msg".
class TextFileSink final : public FileSink {
public:
    // Returns null (and says why in `error`) when the file can't be opened.
    static std::unique_ptr<TextFileSink> Open(const std::string& path, std::string* error);
private:
    using FileSink::FileSink;
    std::string Line(const LogRecord& r) const override;
};

// One JSON object per line: {"frame":N,"t":<game seconds>,"level":"error","msg":"..."}.
class JsonFileSink final : public FileSink {
public:
    // Returns null (and says why in `error`) when the file can't be opened.
    static std::unique_ptr<JsonFileSink> Open(const std::string& path, std::string* error);
private:
    using FileSink::FileSink;
    std::string Line(const LogRecord& r) const override;
};

// Keeps every record in memory, for tests. Contains and Count match records whose message
// contains `text`; CountExact counts messages equal to it.
class CaptureSink : public LogSink {
public:
    void Write(const LogRecord& r) override { records.push_back(r); }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int CountExact(std::string_view msg) const;
    void Clear() { records.clear(); }
    std::vector<LogRecord> records;
};

// Installs a capture sink for the lifetime of the object (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    CaptureSink& sink() { return *sink_; }
    CaptureSink* operator->() { return sink_; }
private:
    CaptureSink* sink_;
};

// Text forms used in log lines: bools as "True"/"False", floats in general format with up to
// seven significant digits (doubles fifteen); NaN and infinities as "NaN", "Infinity", "-Infinity".
std::string ToText(bool v);
std::string ToText(float v);
std::string ToText(double v);
std::string ToText(int v);
std::string ToText(long long v);
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s; }

}  // namespace tl
