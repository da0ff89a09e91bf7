#pragma once
// The preferences store in an SQLite file: one table `prefs` (key TEXT PRIMARY KEY, value),
// ints stored as INTEGER, floats as REAL, strings as TEXT.
//
// Durability: every write runs in autocommit through a cached prepared statement, so (unless
// the file is busy, below) it is committed when it returns. The journal is WAL with
// synchronous=NORMAL: a commit is then in the WAL file (the OS holds it even if the process is
// killed), and only an OS crash or power loss can drop the last commits; the file itself never
// becomes corrupt through that.
//
// Opening checks the file (PRAGMA integrity_check). A file that is not a healthy database is
// moved aside with its -wal/-shm, renamed "<file>.corrupt-YYYYMMDD-HHMMSS", a warning names both
// paths, and a fresh store is opened. A file that can't be opened for other reasons (locked
// for longer than 2 s, unreadable) is left alone and the open fails.
//
// A write never waits for the file. While another program holds it (SQLITE_BUSY), changes are
// held in memory (HeldWrites), reads see them, and one warning says saving is delayed; they are
// written in order, in one transaction, by the next write or SaveDelayed (the game calls it
// every frame) once the file is free. Reads of the file wait at most 250 ms; Flush and closing
// wait up to 1 s for a last try, and closing says what it could not save.
//
// With verbose logging each change is logged once it is committed ("Saved: <key> = <value as
// JSON>", "Saved: every key deleted"); a held change only once it reaches the file. Tools that
// kill the game trust these lines as what it has saved.
//
// A file this process may only read (whatever its journal mode) is opened as it is: saved values
// are read, changes live in memory for the session, and one warning says they will not be saved.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/HeldWrites.h"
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
    bool SaveDelayed() override;
    // Writes what was held back (waiting a little for a busy file), then copies the WAL back
    // into the database file (a passive checkpoint).
    void Flush() override;

    const std::filesystem::path& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    size_t delayedChangeCount() const { return held_.changeCount(); }

    // The name a damaged file is moved to: "<file>.corrupt-YYYYMMDD-HHMMSS" in local time, with
    // "-2", "-3", ... appended while that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);

private:
    SqlitePrefsStore(sqlite3* db, std::filesystem::path path, bool readOnly);
    bool Prepare(std::string* error);
    bool Lookup(std::string_view key, PrefValue& out);
    int Upsert(std::string_view key, const PrefValue& value);
    bool Write(std::string_view key, PrefValue value);
    // One transaction for everything held; false while the file is still busy.
    bool WriteHeld();
    bool WriteHeldWaiting(int milliseconds);
    void LogFailure(std::string_view what, std::string_view key, int rc);
    void AnnounceDelay();

    sqlite3* db_;
    std::filesystem::path path_;
    bool readOnly_;
    HeldWrites held_;
    bool delayAnnounced_ = false;
    bool resumeAnnounced_ = false;
    bool heldErrorLogged_ = false;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* checkpoint_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace tl
