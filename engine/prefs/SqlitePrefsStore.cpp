#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <variant>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PersistFiles.h"
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace tl {
namespace {

// With --verbose, every committed change is said once it is in the file, so tools can tell what
// the game has saved: "Saved: <key> = <value as JSON>" and "Saved: every key deleted".
void AnnounceSaved(std::string_view key, const PrefValue& value) {
    if (!Log::Verbose()) return;
    nlohmann::json v;
    if (const auto* i = std::get_if<int64_t>(&value)) v = *i;
    else if (const auto* d = std::get_if<double>(&value)) v = *d;
    else if (const auto* t = std::get_if<std::string>(&value)) v = *t;
    Log::Debug("Saved: " + std::string(key) + " = " + v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnnounceAllDeleted() { Log::Debug("Saved: every key deleted"); }


enum class OpenResult { Ok, Damaged, Failed };

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Another connection holds the lock this statement needs.
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How long a read may wait for a busy file (reads in WAL mode almost never are), and how long
// the last try before closing may wait: neither happens during play's writes.
constexpr int kReadWaitMs = 250;
constexpr int kClosingWaitMs = 1000;

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// Runs `sql` (no parameters, no user data) and calls `row` with the first column of each row.
template <typename Row>
int RunPragma(sqlite3* db, const char* sql, Row row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        row(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens `file` and checks it. Damaged: the file is not a healthy database (move it aside).
// Failed: it could not be used for another reason (leave it alone).
OpenResult OpenChecked(const fs::path& file, sqlite3** out, bool* readOnly, std::string* reason) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        *reason = ErrorText(db, code);
        sqlite3_close(db);
        return IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Until the file has passed its check, closing must not checkpoint: that would write the
    // WAL into a damaged file and delete the WAL, and both are to be kept as they are.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string firstRow;
    int rows = 0;
    rc = RunPragma(db, "PRAGMA integrity_check", [&](const char* text) {
        if (rows++ == 0) firstRow = text;
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (firstRow != "ok") {
        *reason = "integrity check failed: " + firstRow;
        sqlite3_close(db);
        return OpenResult::Damaged;
    }

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A file we may only read is used as it is: its journal mode and table can't be changed.
    *readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (*readOnly) {
        *out = db;
        return OpenResult::Ok;
    }
    std::string mode;
    rc = RunPragma(db, "PRAGMA journal_mode=WAL", [&](const char* text) { mode = text; });
    if (rc != SQLITE_OK) return fail(rc);
    // In WAL, NORMAL keeps every commit across a killed process; in any other journal mode
    // (a file system without shared memory) only FULL gives the same promise.
    rc = RunPragma(db, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL",
                   [](const char*) {});
    if (rc != SQLITE_OK) return fail(rc);
    rc = RunPragma(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
                   [](const char*) {});
    if (rc != SQLITE_OK) return fail(rc);
    *out = db;
    return OpenResult::Ok;
}

bool MoveIfPresent(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    fs::rename(from, to, ec);
    if (ec) {
        *error = "could not move " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.string() + suffix);
}

}  // namespace

fs::path SqlitePrefsStore::AsideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".corrupt-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& file, std::string* error) {
    std::string reason;
    sqlite3* db = nullptr;
    bool readOnly = false;
    OpenResult result = OpenChecked(file, &db, &readOnly, &reason);
    if (result == OpenResult::Damaged) {
        // Keep the damaged file for inspection; the -wal/-shm go with it, named the way SQLite
        // looks for them, so the set can still be opened together.
        const fs::path aside = AsideName(file);
        std::string moveError;
        if (!MoveIfPresent(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), &moveError) ||
            !MoveIfPresent(WithSuffix(file, "-shm"), WithSuffix(aside, "-shm"), &moveError) ||
            !MoveIfPresent(WithSuffix(file, "-journal"), WithSuffix(aside, "-journal"), &moveError) ||
            !MoveIfPresent(file, aside, &moveError)) {
            if (error) *error = "preferences file " + file.string() + " is damaged (" + reason +
                                ") and " + moveError;
            return nullptr;
        }
        Log::Warning("Preferences file " + file.string() + " was damaged (" + reason +
                     "); moved it to " + aside.string() + " and started a fresh store");
        result = OpenChecked(file, &db, &readOnly, &reason);
    }
    if (result != OpenResult::Ok) {
        if (error) *error = "could not open preferences file " + file.string() + ": " + reason;
        return nullptr;
    }
    // From here on nothing waits for a busy file: writes are held instead (see the header).
    sqlite3_busy_timeout(db, 0);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db, file, readOnly));
    if (!store->Prepare(&reason)) {
        if (error) *error = "could not use preferences file " + file.string() + ": " + reason;
        return nullptr;
    }
    if (readOnly)
        Log::Warning("Preferences file " + file.string() +
                     " is read-only: saved values are read, but changes will not be saved");
    return store;
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, fs::path path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!readOnly_ && !held_.empty() && !WriteHeldWaiting(kClosingWaitMs))
        Log::Warning((held_.changeCount() == 1 ? std::string("1 change was")
                                               : std::to_string(held_.changeCount()) + " changes were") +
                     " not saved: " + path_.string() + " stayed locked by another program");
    for (sqlite3_stmt* s : {select_, upsert_, deleteAll_, checkpoint_, begin_, commit_, rollback_})
        sqlite3_finalize(s);
    sqlite3_close(db_);  // the last connection checkpoints and removes the WAL
}

bool SqlitePrefsStore::Prepare(std::string* error) {
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&select_, "SELECT value FROM prefs WHERE key = ?1"},
        {&upsert_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&checkpoint_, "PRAGMA wal_checkpoint(PASSIVE)"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) {
            *error = ErrorText(db_, rc);
            return false;
        }
    }
    return true;
}

namespace {

// Steps a statement to its end and makes it ready for the next use; SQLITE_OK when it ran.
int Run(sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
    if (auto i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(stmt, index, *i);
    else if (auto d = std::get_if<double>(&value)) sqlite3_bind_double(stmt, index, *d);
    else if (auto t = std::get_if<std::string>(&value)) BindText(stmt, index, *t);
    else sqlite3_bind_null(stmt, index);
}

}  // namespace

void SqlitePrefsStore::LogFailure(std::string_view what, std::string_view key, int rc) {
    Log::Error("Could not " + std::string(what) + " preference '" + std::string(key) + "' in " + path_.string() +
               ": " + ErrorText(db_, rc));
}

void SqlitePrefsStore::AnnounceDelay() {
    if (delayAnnounced_) return;
    delayAnnounced_ = true;
    Log::Warning("Saving is delayed: " + path_.string() +
                 " is locked by another program; changes are kept and saved as soon as it is free");
}

bool SqlitePrefsStore::Lookup(std::string_view key, PrefValue& out) {
    switch (held_.Find(key, out)) {
        case HeldWrites::Found::Held: return true;
        case HeldWrites::Found::Deleted: return false;
        case HeldWrites::Found::NotHeld: break;
    }
    BindText(select_, 1, key);
    int rc = sqlite3_step(select_);
    if (IsBusy(rc)) {  // rare in WAL mode; a read is worth a short wait, a wrong default is not
        sqlite3_reset(select_);
        sqlite3_busy_timeout(db_, kReadWaitMs);
        rc = sqlite3_step(select_);
        sqlite3_busy_timeout(db_, 0);
    }
    bool found = false;
    if (rc == SQLITE_ROW) {
        found = true;
        switch (sqlite3_column_type(select_, 0)) {
            case SQLITE_INTEGER: out = int64_t{sqlite3_column_int64(select_, 0)}; break;
            case SQLITE_FLOAT: out = sqlite3_column_double(select_, 0); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select_, 0));
                out = std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
                break;
            }
            default: out = std::monostate{}; break;
        }
    } else if (rc != SQLITE_DONE) {
        LogFailure("read", key, rc);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return found;
}

int32_t SqlitePrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    PrefValue v;
    return Lookup(key, v) ? PrefValueAsInt(v, defaultValue) : defaultValue;
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) {
    PrefValue v;
    return Lookup(key, v) ? PrefValueAsFloat(v, defaultValue) : defaultValue;
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    PrefValue v;
    return Lookup(key, v) ? PrefValueAsString(v, defaultValue) : std::string(defaultValue);
}

int SqlitePrefsStore::Upsert(std::string_view key, const PrefValue& value) {
    BindText(upsert_, 1, key);
    BindValue(upsert_, 2, value);
    return Run(upsert_);
}

bool SqlitePrefsStore::Write(std::string_view key, PrefValue value) {
    if (readOnly_) {  // said once at open
        held_.Set(key, std::move(value));
        return false;
    }
    if (held_.empty()) {
        const int rc = Upsert(key, value);
        if (rc == SQLITE_OK) {
            AnnounceSaved(key, value);
            PersistFileChanges();
            return true;
        }
        // Held either way: a busy file frees up, and a full disk may too.
        held_.Set(key, std::move(value));
        if (IsBusy(rc)) {
            AnnounceDelay();
            return true;
        }
        LogFailure("save", key, rc);
        heldErrorLogged_ = true;  // the retries stay quiet
        return false;
    }
    // Behind earlier held changes, so that the file receives them in the order they were made.
    held_.Set(key, std::move(value));
    WriteHeld();
    return true;
}

bool SqlitePrefsStore::WriteHeld() {
    if (held_.empty()) return true;
    if (readOnly_) return false;
    int rc = Run(begin_);
    if (rc == SQLITE_OK && held_.deletesAll()) rc = Run(deleteAll_);
    for (const auto& [key, value] : held_.values())
        if (rc == SQLITE_OK) rc = Upsert(key, value);
    if (rc == SQLITE_OK) rc = Run(commit_);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        if (IsBusy(rc)) AnnounceDelay();
        else if (!heldErrorLogged_) {  // kept held and tried again later; said once
            heldErrorLogged_ = true;
            LogFailure("save", held_.values().empty() ? "*" : held_.values().front().first, rc);
        }
        return false;
    }
    if (held_.deletesAll()) AnnounceAllDeleted();
    for (const auto& [key, value] : held_.values()) AnnounceSaved(key, value);
    held_.Clear();
    PersistFileChanges();
    if (delayAnnounced_ && !resumeAnnounced_) {
        resumeAnnounced_ = true;
        Log::Info("Saving resumed: the delayed changes are in " + path_.string());
    }
    return true;
}

bool SqlitePrefsStore::WriteHeldWaiting(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
    const bool done = WriteHeld();
    sqlite3_busy_timeout(db_, 0);
    return done;
}

bool SqlitePrefsStore::SetInt(std::string_view key, int32_t value) { return Write(key, int64_t{value}); }

bool SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite itself stores a NaN as NULL; holding "no value" says so plainly.
    return Write(key, std::isnan(value) ? PrefValue() : PrefValue(double{value}));
}

bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
    PrefValue v;
    return Lookup(key, v);
}

void SqlitePrefsStore::DeleteAll() {
    if (!readOnly_ && held_.empty()) {
        const int rc = Run(deleteAll_);
        if (rc == SQLITE_OK) {
            AnnounceAllDeleted();
            PersistFileChanges();
            return;
        }
        if (IsBusy(rc)) {
            AnnounceDelay();
        } else {
            LogFailure("delete", "*", rc);
            heldErrorLogged_ = true;
        }
        held_.DeleteAll();
        return;
    }
    held_.DeleteAll();
    WriteHeld();
}

bool SqlitePrefsStore::SaveDelayed() { return held_.empty() || WriteHeld(); }

void SqlitePrefsStore::Flush() {
    if (readOnly_) return;
    WriteHeldWaiting(kClosingWaitMs);
    const int rc = Run(checkpoint_);
    if (rc != SQLITE_OK && !IsBusy(rc)) LogFailure("flush", "*", rc);
}

}  // namespace tl
