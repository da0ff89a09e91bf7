// Whole-file saving, the Base64 "encryption", binary files, and wiping all saved data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/progression/Cost.h"
#include "game/progression/FileManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/PrefsHelper.h"

namespace fs = std::filesystem;

namespace tl {
namespace {

// Gives each test a temporary folder of its own, removed with all its contents afterwards, so
// files from one test can't satisfy or break another.
class FileTest : public test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // mkdtemp needs the six X characters at the end and replaces them in place, so the pattern
        // has to be a writable string and dir is set only after the call.
        std::string pattern = (fs::temp_directory_path() / "tileloop-files-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir);
        ProgressionTest::TearDown();
    }
    // Reads in binary mode, so comparisons are byte for byte. A file that can't be opened reads as
    // an empty string.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next call opens the file.
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    fs::path dir;
};

TEST_F(FileTest, EncryptIsBase64OfTheUtf8Bytes) {
    // One, two and three bytes give two, one and no padding signs. The accented text is five bytes
    // in UTF-8, not three characters, hence eight Base64 characters with one padding sign.
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"hello", "aGVsbG8="},
                 {"\xc3\xa9t\xc3\xa9", "w6l0w6k="}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileManager::EncryptString(c.text), c.base64);
        EXPECT_EQ(FileManager::DecryptString(c.base64), c.text);
    }
    EXPECT_EQ(FileManager::DecryptString("aGVs\nbG8="), "hello") << "line breaks are skipped";
}

TEST_F(FileTest, TextThatIsNotBase64OfTextDecryptsToNothingWithAnError) {
    // In turn: a length that isn't a multiple of four, a character outside the alphabet, padding
    // before the end, padding at the start, and valid Base64 whose byte isn't UTF-8 text.
    for (const char* bad : {"abc", "a*bc", "ab=c", "=abc", "/w=="}) {  // the last decodes to byte 0xFF
        ScopedLogCapture log;
        EXPECT_EQ(FileManager::DecryptString(bad), "") << bad;
        EXPECT_TRUE(log->Contains("Could not decrypt: ", LogLevel::Error)) << bad;
    }
}

TEST_F(FileTest, SavedFilesLoadBackPlainOrEncrypted) {
    const Cost cost{std::vector<CurrencyCost>{{CurrencyType::Gems, 500}}};
    // Both rounds use the same path, so the encrypted save also has to replace the plain file
    // completely.
    for (bool encrypt : {false, true}) {
        const std::string path = (dir / "cost.json").string();
        ASSERT_TRUE(FileManager::SaveFile(path, cost, encrypt));
        const std::string plain = R"({"currencyCost":[{"currencyType":1,"amount":500}]})";
        // Encryption covers the finished JSON text as a whole; the fields inside are not treated
        // separately.
        EXPECT_EQ(Read(path), encrypt ? FileManager::EncryptString(plain) : plain);
        auto loaded = FileManager::LoadFile<Cost>(path, encrypt);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(loaded->currencyCost);
        EXPECT_EQ(loaded->currencyCost->at(0).amount, 500);
    }
    // A string is written as it is, without JSON quotes, and is loaded back without being parsed.
    ASSERT_TRUE(FileManager::SaveFile((dir / "note.txt").string(), std::string("just text"), false));
    EXPECT_EQ(Read(dir / "note.txt"), "just text");
    EXPECT_EQ(FileManager::LoadFile<std::string>((dir / "note.txt").string(), false), "just text");

    ScopedLogCapture log;
    EXPECT_FALSE(FileManager::LoadFile<Cost>((dir / "missing.json").string(), false));
    EXPECT_TRUE(log->records.empty()) << "a missing file is not an error";
    // This file exists but its JSON is cut off, so unlike the missing one it leaves a warning that
    // names it.
    Write(dir / "broken.json", "{\"currencyCost\":");
    EXPECT_FALSE(FileManager::LoadFile<Cost>((dir / "broken.json").string(), false));
    EXPECT_TRUE(log->Contains("broken.json", LogLevel::Warning));
}

TEST_F(FileTest, BinaryFilesRoundTripAndRejectEveryMalformedForm) {
    const std::vector<UnlockedTalentCard> cards{{"health", 2}, {"damage", 0}};
    // The folder does not exist yet; creating the binary file has to create it too.
    const std::string folder = (dir / "saves").string();
    ASSERT_TRUE(FileManager::CreateFileBinary(folder, "cards.bin", cards));
    // The old entry must be gone after loading: the result replaces the contents and isn't
    // appended to them.
    std::vector<UnlockedTalentCard> loaded{{"stale", 9}};
    EXPECT_TRUE(FileManager::LoadFileBinary(folder, "cards.bin", loaded));
    EXPECT_EQ(loaded, cards);

    {
        ScopedLogCapture log;
        EXPECT_FALSE(FileManager::LoadFileBinary(folder, "missing.bin", loaded));
        EXPECT_TRUE(loaded.empty()) << "the default comes back";
        EXPECT_TRUE(log->records.empty());
    }
    const std::string good = Read(fs::path(folder) / "cards.bin");
    // Returns a copy of the good file with one bit changed at the given offset, so each case
    // damages a single field.
    auto flipped = [&](size_t at) {
        std::string b = good;
        b[at] = static_cast<char>(b[at] ^ 0x40);
        return b;
    };
    const std::string other = FileManager::EncryptString("x");
    // The offsets follow the file's layout as the labels name it, with the checksum last. A change
    // to the header has to move them, or a case would damage a different field than it says.
    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"header only", good.substr(0, 10)},
        {"extra byte", good + "!"},
        {"magic", flipped(0)},
        {"version", flipped(4)},
        {"size field", flipped(6)},
        {"payload byte", flipped(12)},
        {"checksum", flipped(good.size() - 1)},
        {"text file", other},
    };
    for (const auto& c : bad) {
        Write(fs::path(folder) / "bad.bin", c.bytes);
        // Refilled for each case, so the empty list afterwards proves that this load cleared it.
        loaded = cards;
        ScopedLogCapture log;
        EXPECT_FALSE(FileManager::LoadFileBinary(folder, "bad.bin", loaded)) << c.what;
        EXPECT_TRUE(loaded.empty()) << c.what;
        EXPECT_TRUE(log->Contains("bad.bin", LogLevel::Warning)) << c.what;
    }
    // Well-formed file, wrong shape for the type asked for.
    ASSERT_TRUE(FileManager::CreateFileBinary(folder, "number.bin", 5));
    EXPECT_FALSE(FileManager::LoadFileBinary(folder, "number.bin", loaded));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(FileTest, DeleteFileCreatesTheFolderAndRemovesTheFile) {
    const std::string folder = (dir / "new" / "folder").string();
    // Deleting a file that isn't there is allowed, and both missing folder levels are created on
    // the way.
    FileManager::DeleteFile(folder, "nothing.bin");
    EXPECT_TRUE(fs::is_directory(folder));
    Write(fs::path(folder) / "a.bin", "x");
    FileManager::DeleteFile(folder, "a.bin");
    EXPECT_FALSE(fs::exists(fs::path(folder) / "a.bin"));
}

TEST_F(FileTest, DeleteAllPrefsWipesEveryKeyAndTheWorldsFolder) {
    // The first round has no Worlds folder at all, which the wipe has to tolerate; the second has
    // one with a file in a subfolder.
    for (bool withWorlds : {false, true}) {
        Prefs::Install(std::make_unique<MemoryPrefsStore>(), dir);
        if (withWorlds) {
            fs::create_directories(dir / "Worlds" / "one");
            Write(dir / "Worlds" / "one" / "w.bin", "w");
        }
        Write(dir / "keep.txt", "k");
        Prefs::Store().SetInt("PlayerData:coins", 1);
        // A key without the PlayerData prefix shows that the wipe empties the store and doesn't
        // just look for its own keys.
        Prefs::Store().SetString("unprefixed", "x");
        // The read fills the cache first, because a write before any read leaves it empty. Only
        // then does the 4 stay in memory and outlast the wipe.
        PlayerData::Levels::SelectedLevelIdx.value();
        PlayerData::Levels::SelectedLevelIdx.value(4);
        ScopedLogCapture log;
        PrefsHelper::DeleteAllPrefs();
        EXPECT_FALSE(Prefs::Store().HasKey("PlayerData:coins"));
        EXPECT_FALSE(Prefs::Store().HasKey("unprefixed"));
        EXPECT_FALSE(fs::exists(dir / "Worlds"));
        EXPECT_TRUE(fs::exists(dir / "keep.txt"));
        EXPECT_TRUE(log->Contains("Deleted all player prefs!", LogLevel::Warning));
        EXPECT_EQ(PlayerData::Levels::SelectedLevelIdx.value(), 4) << "a cached value is not cleared";
    }
}

}  // namespace
}  // namespace tl
