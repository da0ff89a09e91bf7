#pragma once
// The preferences store in an SQLite file: one table `prefs` (key TEXT PRIMARY KEY, value),
// ints stored as INTEGER, floats as REAL, strings as TEXT.
//
// Durability: every write runs in autocommit through a cached prepared statement, so it is
// committed when it returns. The journal is WAL with synchronous=NORMAL: a commit is then in
// the WAL file (the OS holds it even if the process is killed), and only an OS crash or power
// loss can drop the last commits; the file itself never becomes corrupt through that.
//
// Opening checks the file (PRAGMA integrity_check). A file that is not a healthy database is
// moved aside with its -wal/-shm, renamed "<file>.corrupt-YYYYMMDD-HHMMSS", a warning names both
// paths, and a fresh store is opened. A file that can't be opened for other reasons (locked,
// unreadable) is left alone and the open fails.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tl {

class SqlitePrefsStore : public PrefsStore {
public:
    // Null (and the reason in `error`) when no store could be opened at `file`.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file, std::string* error);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    // Copies the WAL back into the database file (a passive checkpoint).
    void Flush() override;

    const std::filesystem::path& path() const { return path_; }

    // The name a damaged file is moved to: "<file>.corrupt-YYYYMMDD-HHMMSS" in local time, with
    // "-2", "-3", ... appended while that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);

private:
    SqlitePrefsStore(sqlite3* db, std::filesystem::path path);
    bool Prepare(std::string* error);
    // Runs a prepared statement to its end; false (and an error log naming `what`) on failure.
    bool Finish(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
    bool Lookup(std::string_view key, PrefValue& out);
    template <typename Bind>
    bool Write(std::string_view key, Bind bindValue);

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* checkpoint_ = nullptr;
};

}  // namespace tl
