// Saved data in every state an older version, another program or a damaged disk can leave it
// in: each case starts the real store on a scratch folder and states what the player sees, what
// the log says, and that the next coin write loses nothing that was saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/prefs/DataDir.h"
#include "game/progression/PlayerData.h"
#include "support/StoreFiles.h"
#include "support/TempDir.h"

namespace tl {
namespace {

namespace fs = std::filesystem;
using Currency = PlayerData::Currency;

// The full store key, prefix included, so a value written straight into the file is the one
// Currency reads after the start.
constexpr const char* kCurrencyKey = "PlayerData:currencyContainers";
// 30 coins (type 0) and 250 gems (type 1). The truncated case keeps the first 40 characters, which
// end at the comma after the coin entry.
constexpr const char* kSavedList = R"({"list":[{"currencyType":0,"amount":30},{"currencyType":1,"amount":250}]})";

// Puts one value into the file behind the store's back. `value` is bound as it is: a string
// as TEXT, a vector as a BLOB, an int64 as INTEGER, a double as REAL.
using Raw = std::variant<std::string, std::vector<char>, int64_t, double>;
// The file and its prefs table must already exist: the open flags do not create a database. An
// earlier value under the same key is replaced.
void PutRaw(const fs::path& file, const char* key, const Raw& value) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    if (auto t = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, 2, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    else if (auto b = std::get_if<std::vector<char>>(&value))
        sqlite3_bind_blob(stmt, 2, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else if (auto i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(stmt, 2, *i);
    else sqlite3_bind_double(stmt, 2, std::get<double>(value));
    // A failed open or prepare shows up here too, because stepping a null statement does not
    // return SQLITE_DONE.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinalized one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The amount is pasted in as raw JSON, so a caller can pass 56.0, or "12" with its quotes. The
// coin entry stays valid, which shows whether a bad gem amount costs the coins as well.
std::string List(const std::string& gemsAmount) {
    return R"({"list":[{"currencyType":0,"amount":30},{"currencyType":1,"amount":)" + gemsAmount + "}]}";
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Each draw keeps
// only its low byte.
std::vector<char> Junk(size_t n) {
    std::mt19937 rng(11);
    std::vector<char> bytes(n);
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// What the file holds before the start; a guard it returns lasts until after the coin write.
using Prepare = std::function<std::shared_ptr<void>(const fs::path& file)>;

// The text is captured by copy because the returned function runs long after the argument is gone.
// The null guard means nothing has to be held during the start.
Prepare Text(const std::string& text) {
    return [text](const fs::path& file) {
        PutRaw(file, kCurrencyKey, text);
        return nullptr;
    };
}

// One stored state and what must follow from it. An empty `said` demands silence, since the number
// of messages is compared exactly.
struct Case {
    const char* name;
    Prepare prepare;
    int gems;                       // shown after the start
    int coins;
    std::vector<std::string> said;  // each warning or error, in order, by a part of its text
    bool keptAside = false;         // the unreadable text is under "<key>.unreadable" after the write
    // Normally coins + 1, as in 30 to 31, or 0 to 1 after unreadable text. The read-only case
    // stays at 30 because its write must not reach the file.
    int coinsAfterRestart = 0;      // after one more coin, and a restart
};

class SavedDataFuzzTest : public test::ProgressionTest {};

TEST_F(SavedDataFuzzTest, EveryDamagedOrOddStoreStartsAndLosesNothingSaved) {
    // 99999999999 gems do not fit an int32, so they are shown as 2147483647, without a warning.
    const int kInt32Max = std::numeric_limits<int32_t>::max();
    // The brackets balance, so only the depth is wrong with this text. It goes far past the 64
    // levels named in the expected warning, where a parser recursing without a limit could run out
    // of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Readable oddities are silent: a missing currencyType counts as 0 (coins) and a missing
    // amount as 0, so {"amount":4} gives 4 coins. One unreadable amount rejects the whole list, so
    // gems of 1.5 also show 0 coins, and the old text is then kept aside.
    const Case cases[] = {
        {"healthy", Text(kSavedList), 250, 30, {}, false, 31},
        {"gems as 56.0", Text(List("56.0")), 56, 30, {}, false, 31},
        {"gems as text", Text(List(R"("12")")), 12, 30, {}, false, 31},
        {"gems beyond 32 bits", Text(List("99999999999")), kInt32Max, 30, {}, false, 31},
        {"unknown currency kept", Text(R"({"list":[{"currencyType":7,"amount":5},{"currencyType":1,"amount":9}]})"),
         9, 0, {}, false, 1},
        {"extra and missing members", Text(R"({"list":[{"amount":4,"x":[1]},{"currencyType":1}],"v":2})"), 0, 4, {},
         false, 5},
        {"100,000 nested brackets", Text(deep), 0, 0, {"nested deeper than 64 levels"}, true, 1},
        {"nested inside the list", Text(R"({"list":[)" + deep + "]}"), 0, 0, {"nested deeper than 64 levels"}, true, 1},
        {"gems as a fraction", Text(List("1.5")), 0, 0, {"expected an integer, found 1.5"}, true, 1},
        {"gems as a word", Text(List(R"("lots")")), 0, 0, {R"(expected an integer, found "lots")"}, true, 1},
        {"list of the wrong type", Text(R"({"list":{"gems":5}})"), 0, 0, {"expected a list"}, true, 1},
        {"truncated JSON", Text(std::string(kSavedList).substr(0, 40)), 0, 0, {"not valid JSON"}, true, 1},
        {"empty text", Text(""), 0, 0, {"not valid JSON"}, true, 1},
        {"a megabyte of text", Text(std::string(1'000'000, 'x')), 0, 0, {"not valid JSON"}, true, 1},
        {"binary junk", [](const fs::path& f) { PutRaw(f, kCurrencyKey, Junk(4096)); return nullptr; }, 0, 0,
         {"not valid JSON"}, true, 1},
        {"an integer instead of text", [](const fs::path& f) { PutRaw(f, kCurrencyKey, int64_t{5}); return nullptr; },
         0, 0, {"expected an object, found 5"}, true, 1},
        {"a damaged file",
         [](const fs::path& f) {
             // The junk replaces the whole database, header included, so there is no single value
             // left to keep aside and keptAside stays false.
             const auto bytes = Junk(8192);
             std::ofstream(f, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<long>(bytes.size()));
             // A leftover write-ahead log belongs to the old database and must not be paired with
             // the junk. The call just returns false when there is none.
             fs::remove(f.string() + "-wal");
             return nullptr;
         },
         0, 0, {"was damaged"}, false, 1},
        {"locked by another program",
         [](const fs::path& f) {
             // The value goes in before the lock is taken, since afterwards this write would be
             // refused as well.
             PutRaw(f, kCurrencyKey, std::string(kSavedList));
             auto lock = std::make_shared<test::WriteLock>(f);
             EXPECT_TRUE(lock->locked());
             // Converting to shared_ptr<void> keeps the original deleter, so dropping the guard
             // still destroys the WriteLock.
             return std::shared_ptr<void>(lock);
         },
         250, 30, {"Saving is delayed"}, false, 31},
        {"read-only",
         [](const fs::path& f) -> std::shared_ptr<void> {
             PutRaw(f, kCurrencyKey, std::string(kSavedList));
             auto readOnly = std::make_shared<test::ReadOnlyFile>(f);
             // A null guard tells the loop that the file could not be made read-only, and the case
             // is skipped.
             if (!readOnly->ok()) return nullptr;
             return readOnly;
         },
         250, 30, {"is read-only: saved values are read, but changes will not be saved"}, false, 30},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to clear the store and the caches
        // itself.
        Fresh();
        test::TempDir dir;
        const fs::path file = dir / kPrefsFileName;
        ASSERT_TRUE(Prefs::InstallPersistent(dir.path()));  // creates the file and its table
        // The store is dropped before the file is changed, so that the install below is a real
        // start on the prepared file.
        Prefs::Reset();
        std::shared_ptr<void> guard = c.prepare(file);
        // The name is wrapped in std::string to compare text; == on two char pointers would
        // compare addresses.
        if (std::string(c.name) == "read-only" && !guard) continue;  // no way to make it read-only here
        // The stored bytes as SQLite returns them, read on a separate connection before the store
        // starts, to compare later with the text kept aside.
        std::string before;
        {
            sqlite3* db = nullptr;
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* stmt = nullptr;
            // On the damaged file the prepare fails and `before` stays empty; that case never
            // compares it.
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, kCurrencyKey, -1, SQLITE_STATIC);
                // Pointer and length are read together so zero bytes inside the junk survive.
                // SQLite converts an INTEGER cell to its text, so 5 is compared as "5". A null
                // pointer, possible for an empty value, is replaced by "".
                if (sqlite3_step(stmt) == SQLITE_ROW)
                    before.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)) ?: "",
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            }
            sqlite3_finalize(stmt);
            sqlite3_close(db);
        }

        // Capturing starts here so that only messages from the start, the coin write and the
        // delayed save are counted.
        ScopedLogCapture log;
        Prefs::InstallPersistent(dir.path());
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), c.gems);
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), c.coins);
        // The critical step: currencies share one stored list, so writing a coin rewrites the gems
        // too, and could overwrite text that was never understood.
        Currency::ModifyCurrencyAmount(CurrencyType::Coins, 1);
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), c.gems) << "a coin write keeps the gems";
        if (c.keptAside) {
            EXPECT_EQ(Prefs::Store().GetString(std::string(kCurrencyKey) + ".unreadable", ""), before);
        }
        // The lock must be gone before SaveDelayed, or the delayed write would be refused again
        // and the restart would not find 31 coins.
        guard.reset();
        Prefs::Store().SaveDelayed();

        std::vector<std::string> said;
        for (const LogRecord& r : log->records)
            if (r.level != LogLevel::Info) said.push_back(r.msg);
        // This has to be an ASSERT, because the loop below indexes c.said by the position in
        // `said`.
        ASSERT_EQ(said.size(), c.said.size()) << (said.empty() ? "" : said[0]);
        for (size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i].find(c.said[i]), std::string::npos) << said[i];
            // The megabyte of text and the 200,000 brackets would break this limit if a warning
            // quoted them whole.
            EXPECT_LT(said[i].size(), 400u) << "a warning quotes an excerpt only";
            EXPECT_EQ(Excerpt(said[i], 400), said[i]) << "one line of UTF-8, whatever the stored bytes";
        }

        // The caches are cleared with the store; otherwise the checks below would see the statics
        // and not what reached the file.
        Prefs::Reset();  // a restart
        PersistentDataBase::ResetAllCachesForTests();
        ScopedLogCapture restartLog;
        Prefs::InstallPersistent(dir.path());
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), c.coinsAfterRestart);
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), c.gems);
        EXPECT_FALSE(restartLog->Contains("Could not read")) << "the coin write stored a readable list";
        // Lets go of the store before `dir` goes out of scope at the end of this pass.
        Prefs::Reset();
    }
}

}  // namespace
}  // namespace tl
