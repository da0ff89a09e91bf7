// Where saved data lives, and what happens when that folder can't be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace tl {
namespace {

// Sets (or unsets) an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the later setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, so it is removed again rather than
        // left behind as an empty string.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
protected:
    // The installed store is shared by the whole process. TearDown runs before the fixture's
    // members are destroyed, so the store is reset while tmp still exists.
    void TearDown() override { Prefs::Reset(); }
    test::TempDir tmp;
};

TEST_F(DataDirTest, FolderIsChosenAndCreated) {
    // Named strings keep the c_str() pointers in the case table valid for the whole test.
    const std::string xdg = (tmp / "xdg").string();
    const std::string home = (tmp / "home").string();
    struct Case {
        const char* what;
        const char* xdg;
        const char* home;
        std::optional<fs::path> overrideDir;
        fs::path expected;
    };
    // The XDG and HOME cases expect a "tileloop" folder appended, while the override is expected
    // back exactly as given.
    const Case cases[] = {
        {"XDG_DATA_HOME", xdg.c_str(), home.c_str(), std::nullopt, tmp / "xdg" / "tileloop"},
        {"HOME without XDG", nullptr, home.c_str(), std::nullopt, tmp / "home/.local/share/tileloop"},
        {"relative XDG ignored", "rel/xdg", home.c_str(), std::nullopt, tmp / "home/.local/share/tileloop"},
        {"override wins", xdg.c_str(), home.c_str(), tmp / "custom/dir", tmp / "custom/dir"},
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each pass, so no case sees the previous one's
        // environment; a null value unsets the variable.
        ScopedEnv x("XDG_DATA_HOME", c.xdg), h("HOME", c.home);
        std::string error;
        auto dir = ResolveDataDir(c.overrideDir, &error);
        ASSERT_TRUE(dir) << c.what << ": " << error;
        EXPECT_EQ(*dir, c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(*dir)) << c.what;
    }
}

TEST_F(DataDirTest, NoHomeAtAllIsAClearError) {
    ScopedEnv x("XDG_DATA_HOME", nullptr), h("HOME", nullptr);
    std::string error;
    EXPECT_FALSE(ResolveDataDir(std::nullopt, &error));
    EXPECT_NE(error.find("HOME"), std::string::npos) << error;
}

TEST_F(DataDirTest, InstallPersistentOpensTheFileInTheFolder) {
    ASSERT_TRUE(Prefs::InstallPersistent(tmp / "data"));
    EXPECT_EQ(Prefs::DataDir(), tmp / "data");
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(&Prefs::Store()), nullptr);
    // After the reset, the default 0 shows that 3 is gone from memory, so reading 3 after
    // reinstalling proves it came from the file.
    Prefs::Store().SetInt("k", 3);
    Prefs::Reset();
    EXPECT_EQ(Prefs::Store().GetInt("k", 0), 0) << "the fallback starts empty";
    ASSERT_TRUE(Prefs::InstallPersistent(tmp / "data"));
    EXPECT_EQ(Prefs::Store().GetInt("k", 0), 3);
    EXPECT_TRUE(fs::exists(tmp / "data" / "prefs.sqlite3"));
}

TEST_F(DataDirTest, AFolderThatCantBeCreatedFallsBackToMemory) {
    // The temporary stream closes at the end of this statement, leaving a regular file where a
    // parent folder is needed, so creating "data" below it must fail.
    std::ofstream(tmp / "file") << "a file, not a folder";
    ScopedLogCapture log;
    EXPECT_FALSE(Prefs::InstallPersistent(tmp / "file" / "data"));
    EXPECT_TRUE(log->Contains((tmp / "file" / "data").string(), LogLevel::Error));
    EXPECT_TRUE(log->Contains("in memory only", LogLevel::Warning));
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);
    EXPECT_TRUE(Prefs::DataDir().empty());
    EXPECT_TRUE(Prefs::Store().SetInt("still", 1)) << "the game still runs";
    EXPECT_EQ(Prefs::Store().GetInt("still", 0), 1);
}

}  // namespace
}  // namespace tl
