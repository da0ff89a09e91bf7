// The SQLite store's file: persistence, stored column types, damaged files, killed writers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "support/StoreFiles.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace tl {
namespace {

// Reads in binary so that bytes compare exactly. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed by the end of the statement, and the
// bytes are in the file before the caller goes on.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one query on a separate connection and returns the first column of each row.
std::vector<std::string> Query(const fs::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Without the create flag a missing file is not made by asking about it. A failed open returns
    // no rows at all.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // SQLite returns a null pointer for an SQL NULL, which can't be made into a
                // string, so it is shown as the word NULL.
                const unsigned char* t = sqlite3_column_text(stmt, 0);
                rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
        } else {
            // A bad statement comes back as a row, so the failed comparison in the test prints
            // SQLite's message.
            rows.push_back(std::string("error: ") + sqlite3_errmsg(db));
        }
        sqlite3_finalize(stmt);
    }
    // SQLite hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

// Sorting puts the database itself first: its name is a prefix of the names ending in -shm and
// -wal. Tests rely on this when they take element 0 as the moved file.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

// Each test works on one path in a folder of its own, and Open can be called again to act as the
// next session. The member dir has to come before file, which is built from it.
class SqlitePrefsFileTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefsStore> Open() {
        std::string error;
        auto store = SqlitePrefsStore::Open(file, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    test::TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
};

TEST_F(SqlitePrefsFileTest, ValuesSurviveReopeningWithTheirColumnTypes) {
    {
        // The store lives in an inner scope so that it is closed before the file is examined and
        // opened again.
        auto store = Open();
        store->SetInt("coins", 250);
        store->SetFloat("volume", 0.5f);
        store->SetString("name", "hero");
    }
    // WAL mode is recorded in the database file, so a separate connection reports it as well.
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(Query(file, "SELECT key || '=' || typeof(value) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"coins=integer", "name=text", "volume=real"}));
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins", 0), 250);
    EXPECT_EQ(store->GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(store->GetString("name", ""), "hero");
    EXPECT_TRUE(AsideFiles(dir.path()).empty()) << "a healthy file is never moved";
}

TEST_F(SqlitePrefsFileTest, AnotherConnectionSeesEachWriteAtOnce) {
    // The store stays open throughout, so what the second connection reads was committed by the
    // time SetInt returned, not on closing.
    auto store = Open();
    store->SetInt("coins", 1);
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'coins'"), std::vector<std::string>{"1"});
    store->SetInt("coins", 2);
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'coins'"), std::vector<std::string>{"2"});
}

// Bytes that are not a database, and a database cut short: both are kept aside, byte for byte,
// with their -wal, a warning names both paths, and a fresh store opens in their place.
TEST_F(SqlitePrefsFileTest, ADamagedFileIsMovedAsideAndAFreshStoreOpens) {
    std::string healthyCutShort;
    {
        auto store = Open();
        // 400 values of 200 bytes make at least 80,000 bytes, so cutting the file in half removes
        // real pages. Closing the store at the end of the scope matters too: SQLite then moves the
        // WAL into the main file, which is read next.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    }
    healthyCutShort = ReadBytes(file);
    healthyCutShort.resize(healthyCutShort.size() / 2);
    // The fixed seed gives the same garbage on each run.
    std::mt19937 rng(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());

    for (const std::string& bytes : {garbage, healthyCutShort}) {
        // The folder is emptied for each kind of damage, otherwise the files set aside in the
        // first round would be found again in the second.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteBytes(file, bytes);
        WriteBytes(dir / "prefs.sqlite3-wal", "stale wal");
        ScopedLogCapture log;
        auto store = Open();
        ASSERT_TRUE(store);
        const auto aside = AsideFiles(dir.path());
        ASSERT_GE(aside.size(), 2u);  // the file, its -wal, and the -shm when SQLite made one
        EXPECT_EQ(aside[0].filename().string().rfind("prefs.sqlite3.corrupt-", 0), 0u) << aside[0];
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
        EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "stale wal");
        // The new store may have made a -wal of its own under this name, so its existence is fine.
        // Only the old content must not be there.
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3-wal") && ReadBytes(dir / "prefs.sqlite3-wal") == "stale wal");
        EXPECT_TRUE(log->Contains(file.string(), LogLevel::Warning));
        EXPECT_TRUE(log->Contains(aside[0].string(), LogLevel::Warning));

        // The shortened database once held key1, so this shows that the new store starts empty and
        // does not take over what was still readable.
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("fresh", 1);
        EXPECT_EQ(store->GetInt("fresh", 0), 1);
    }
}

TEST_F(SqlitePrefsFileTest, AnEmptyFileIsAnEmptyStoreAndIsKept) {
    // SQLite treats a file of zero bytes as a new, empty database, so this must not count as
    // damage.
    WriteBytes(file, "");
    ScopedLogCapture log;
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    EXPECT_FALSE(log->Contains("damaged"));
}

TEST_F(SqlitePrefsFileTest, AsideNamesNeverCollide) {
    // AsideName only picks a name and creates nothing. The first name has to be occupied by a real
    // file before the second call can be expected to avoid it.
    const fs::path first = SqlitePrefsStore::AsideName(file);
    WriteBytes(first, "taken");
    const fs::path second = SqlitePrefsStore::AsideName(file);
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(SqlitePrefsFileTest, AFolderInTheWayFailsWithoutMovingAnything) {
    // A folder at the path can't be opened as a database, but it is not a damaged one either: the
    // error names the path and the folder stays.
    fs::create_directories(file);
    std::string error;
    EXPECT_FALSE(SqlitePrefsStore::Open(file, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
}

// Joining text with an SQL NULL gives NULL for the whole row, so ifnull is needed to keep the key
// visible. That is how a stored NaN shows up as "nan=NULL".
std::vector<std::string> Rows(const fs::path& file) {
    return Query(file, "SELECT key || '=' || ifnull(value, 'NULL') FROM prefs ORDER BY key");
}

// A locked file once froze every write for 2 s and then dropped it. Now writes return at once,
// reads see them, one warning says saving is delayed, and the file gets them once it is free.
using test::ReadOnlyFile;
using test::WriteLock;

TEST_F(SqlitePrefsFileTest, WritesToALockedFileAreHeldAndSavedInOrderOnceItIsFree) {
    auto store = Open();
    store->SetInt("gems", 5);
    store->SetString("old", "x");
    ScopedLogCapture log;
    WriteLock lock(file);
    ASSERT_TRUE(lock.locked());

    // While the file is locked, true means the change was accepted and is held, not that it is in
    // the file yet.
    EXPECT_TRUE(store->SetInt("gems", 6));
    EXPECT_TRUE(store->SetString("name", "hero"));
    EXPECT_TRUE(store->SetFloat("nan", std::nanf("")));
    EXPECT_TRUE(store->SetInt("gems", 7));
    EXPECT_FALSE(store->SaveDelayed()) << "still locked";
    EXPECT_EQ(store->GetInt("gems", 0), 7);
    EXPECT_EQ(store->GetString("name", ""), "hero");
    EXPECT_EQ(store->GetString("old", ""), "x") << "values not held come from the file";
    // Changes are counted by key: gems was written twice but only its last value is held, so gems,
    // name and nan make 3.
    EXPECT_EQ(store->delayedChangeCount(), 3u);
    // The lock stops writers but not readers, so the file can be seen to hold its old rows while
    // the store already answers with the new ones.
    EXPECT_EQ(Rows(file), (std::vector<std::string>{"gems=5", "old=x"}));
    EXPECT_EQ(log->records.size(), 1u);
    EXPECT_EQ(log->Count("Saving is delayed: " + file.string() + " is locked by another program"), 1);

    lock.Release();
    // The same call returned false under the lock. Now it writes out the held changes and returns
    // true because none is left.
    EXPECT_TRUE(store->SaveDelayed());
    EXPECT_EQ(Rows(file), (std::vector<std::string>{"gems=7", "name=hero", "nan=NULL", "old=x"}));
    EXPECT_EQ(store->delayedChangeCount(), 0u);
    EXPECT_TRUE(log->Contains("Saving resumed", LogLevel::Info));
    EXPECT_FALSE(log->Contains("Could not"));

    // A delete-all while locked hides the file's values at once and reaches the file first.
    WriteLock again(file);
    ASSERT_TRUE(again.locked());
    store->DeleteAll();
    EXPECT_TRUE(store->SetInt("fresh", 1));
    EXPECT_FALSE(store->HasKey("gems"));
    EXPECT_EQ(store->GetInt("fresh", 0), 1);
    again.Release();
    EXPECT_TRUE(store->SetInt("after", 2)) << "the next write takes the held ones with it";
    // The order shows in the result: had the delete been applied after the held write, fresh would
    // be missing, and had it been dropped, gems and the others would remain.
    EXPECT_EQ(Rows(file), (std::vector<std::string>{"after=2", "fresh=1"}));
    EXPECT_EQ(log->Count("Saving is delayed"), 1) << "said once";
}

// With verbose logging a change is said once it is committed, never while it is only held:
// the kill test trusts these lines as "saved".
TEST_F(SqlitePrefsFileTest, VerboseLogSaysEachChangeOnceItIsInTheFile) {
    auto store = Open();
    ScopedLogCapture log;
    // The destructor switches verbose logging off even when an ASSERT leaves the test early, so
    // the setting does not leak into later tests.
    struct Verbose {
        Verbose() { Log::SetVerbose(true); }
        ~Verbose() { Log::SetVerbose(false); }
    } verbose;
    store->SetInt("gems", 5);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "a \"hero\"");
    EXPECT_EQ(log->CountExact("Saved: gems = 5"), 1);
    EXPECT_EQ(log->CountExact("Saved: volume = 0.25"), 1);
    EXPECT_EQ(log->CountExact("Saved: name = \"a \\\"hero\\\"\""), 1);
    {
        WriteLock lock(file);
        ASSERT_TRUE(lock.locked());
        store->SetInt("gems", 6);
        store->DeleteAll();
        store->SetInt("coins", 1);
        EXPECT_EQ(log->Count("Saved: coins"), 0) << "held, not saved";
        EXPECT_EQ(log->Count("every key deleted"), 0);
    }
    // The lock ended with the scope above, so this call commits what was held, and only now may
    // the lines about it appear.
    EXPECT_TRUE(store->SaveDelayed());
    EXPECT_EQ(log->CountExact("Saved: every key deleted"), 1);
    EXPECT_EQ(log->CountExact("Saved: coins = 1"), 1);
    EXPECT_EQ(log->Count("Saved: gems = 6"), 0) << "deleted before it reached the file";
    Log::SetVerbose(false);
    store->SetInt("quiet", 1);
    EXPECT_EQ(log->Count("Saved: quiet"), 0) << "only with verbose logging";
}

TEST_F(SqlitePrefsFileTest, ClosingWhileStillLockedSaysWhatWasNotSaved) {
    auto store = Open();
    store->SetInt("gems", 5);
    WriteLock lock(file);
    store->SetInt("gems", 6);
    store->SetInt("coins", 1);
    // Capturing starts after the held writes, so the log holds what closing says. The count of 2
    // is for the keys gems and coins.
    ScopedLogCapture log;
    store.reset();
    EXPECT_EQ(log->Count("2 changes were not saved: " + file.string() + " stayed locked"), 1);
    lock.Release();
    EXPECT_EQ(Rows(file), std::vector<std::string>{"gems=5"});
}

// One rule for a file that can't be written, whatever its journal mode: the saved values are
// read, changes live for the session, and a single warning says they will not be saved.
TEST_F(SqlitePrefsFileTest, AReadOnlyFileIsReadAndChangesStayInMemory) {
    // Both rounds use the same file. The writes made while it is read-only must leave it
    // unchanged, so the second round starts from the rows of the first.
    for (const char* journal : {"wal", "delete"}) {
        SCOPED_TRACE(journal);
        {
            auto store = Open();
            store->SetInt("gems", 250);
            store->SetString("name", "hero");
        }
        EXPECT_EQ(Query(file, (std::string("PRAGMA journal_mode=") + journal).c_str()),
                  std::vector<std::string>{journal});
        ReadOnlyFile readOnly(file);
        if (!readOnly.ok()) GTEST_SKIP() << "this file system can't make a file read-only for root";
        ScopedLogCapture log;
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->readOnly());
        EXPECT_EQ(store->GetInt("gems", 0), 250);
        // False means the change will not be saved, yet it does take effect for this session, as
        // the reads below show.
        EXPECT_FALSE(store->SetInt("gems", 300));
        EXPECT_FALSE(store->SetString("more", "x"));
        EXPECT_EQ(store->GetInt("gems", 0), 300);
        EXPECT_EQ(store->GetString("more", ""), "x");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("name"));
        // Retrying, flushing and closing must each stay silent, so the log still has just the one
        // warning from opening.
        store->SaveDelayed();
        store->Flush();
        store.reset();
        ASSERT_EQ(log->records.size(), 1u) << log->records.back().msg;
        EXPECT_EQ(log->records[0].msg,
                  "Preferences file " + file.string() + " is read-only: saved values are read, but changes will not be saved");
        EXPECT_EQ(log->records[0].level, LogLevel::Warning);
        EXPECT_EQ(Rows(file), (std::vector<std::string>{"gems=250", "name=hero"}));
    }
}

// A child process writes in a loop and reports each write once the store returned from it; it
// is killed with SIGKILL at a random moment. Every reported write must be in the file, and the
// file must pass its integrity check.
TEST_F(SqlitePrefsFileTest, AKilledWriterLosesNoReportedWrite) {
    // The seed is random to vary the moment of the kill between runs, and the trace prints it when
    // a check fails.
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit, which skips destructors and exit handlers.
        // Otherwise its copy of the fixture would clean up the folder the parent is still using.
        // The codes 2, 3 and 4 tell which step failed.
        if (child == 0) {
            close(fds[0]);
            std::string error;
            auto store = SqlitePrefsStore::Open(file, &error);
            if (!store) _exit(2);
            for (int32_t i = 0; i < 1000000; ++i) {
                const std::string n = std::to_string(i);
                if (!store->SetInt("counter", i) || !store->SetString("round" + std::to_string(round) + ":" + n, n))
                    _exit(3);
                // The number is sent only after both writes have returned true, so each number the
                // parent reads stands for two changes that must survive.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
            _exit(0);
        }
        // The parent has to close its copy of the writing end, or the reading loop below would
        // never see the end of the pipe after the child dies.
        close(fds[1]);
        int32_t first = -1;
        // Waiting for the first report makes sure the kill falls into the writing and not into
        // opening the store.
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "child wrote nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(rng)));
        kill(child, SIGKILL);
        // Reports sent before the kill stay in the pipe, so they are read to the end and last
        // becomes the newest one.
        int32_t last = first, got;
        while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;

        EXPECT_EQ(Query(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_TRUE(AsideFiles(dir.path()).empty());
        // The counter may be ahead of last: the child can be killed after a write is committed but
        // before it is reported.
        EXPECT_GE(store->GetInt("counter", -1), last);
        for (int32_t i = 0; i <= last; ++i) {
            // The round is part of the key, so rows left by an earlier round can't stand in for
            // lost ones.
            const std::string key = "round" + std::to_string(round) + ":" + std::to_string(i);
            ASSERT_EQ(store->GetString(key, "missing"), std::to_string(i)) << key << " of " << last;
        }
    }
}

}  // namespace
}  // namespace tl
