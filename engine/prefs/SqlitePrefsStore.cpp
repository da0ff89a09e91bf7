#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tl {
namespace {

enum class OpenResult { Ok, Damaged, Failed };

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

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
OpenResult OpenChecked(const fs::path& file, sqlite3** out, std::string* reason) {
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
    OpenResult result = OpenChecked(file, &db, &reason);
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
        result = OpenChecked(file, &db, &reason);
    }
    if (result != OpenResult::Ok) {
        if (error) *error = "could not open preferences file " + file.string() + ": " + reason;
        return nullptr;
    }
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db, file));
    if (!store->Prepare(&reason)) {
        if (error) *error = "could not use preferences file " + file.string() + ": " + reason;
        return nullptr;
    }
    return store;
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    for (sqlite3_stmt* s : {select_, upsert_, deleteAll_, checkpoint_}) sqlite3_finalize(s);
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

bool SqlitePrefsStore::Finish(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Log::Error("Could not " + std::string(what) + " preference '" + std::string(key) + "' in " +
                        path_.string() + ": " + ErrorText(db_, rc));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool SqlitePrefsStore::Lookup(std::string_view key, PrefValue& out) {
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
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
        Log::Error("Could not read preference '" + std::string(key) + "' from " + path_.string() + ": " +
                   ErrorText(db_, rc));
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

template <typename Bind>
bool SqlitePrefsStore::Write(std::string_view key, Bind bindValue) {
    BindText(upsert_, 1, key);
    bindValue(upsert_);
    return Finish(upsert_, "save", key);
}

bool SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
    return Write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

bool SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite itself stores a NaN as NULL; binding NULL says so plainly.
    return Write(key, [&](sqlite3_stmt* s) {
        if (std::isnan(value)) sqlite3_bind_null(s, 2);
        else sqlite3_bind_double(s, 2, value);
    });
}

bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, [&](sqlite3_stmt* s) {
        BindText(s, 2, value);
    });
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
    PrefValue v;
    return Lookup(key, v);
}

void SqlitePrefsStore::DeleteAll() { Finish(deleteAll_, "delete", "*"); }

void SqlitePrefsStore::Flush() { Finish(checkpoint_, "flush", "*"); }

}  // namespace tl
