// The game's frame loop writes what a busy preferences file held back, once the file is free.
#include <gtest/gtest.h>

#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/scenes/GameModules.h"
#include "support/EngineFixture.h"
#include "support/StoreFiles.h"
#include "support/TempDir.h"

namespace tl {
namespace {

class DelayedSaveTest : public test::EngineTest {
protected:
    // The installed store keeps its file under dir, so Prefs is reset here, while the folder still
    // exists: dir is a fixture member and goes only after TearDown has returned.
    void TearDown() override {
        Prefs::Reset();
        EngineTest::TearDown();
    }
    test::TempDir dir;
};

TEST_F(DelayedSaveTest, FramesSaveHeldChangesOnceTheFileIsFree) {
    InstallGameModules(*engine, true);
    ASSERT_TRUE(Prefs::InstallPersistent(dir.path()));
    auto& store = dynamic_cast<SqlitePrefsStore&>(Prefs::Store());
    test::WriteLock lock(dir / kPrefsFileName);
    ASSERT_TRUE(lock.locked());
    // The write succeeds although another holder has the file locked; the change is held back and
    // counted instead, which is the 1 expected below.
    EXPECT_TRUE(store.SetInt("PlayerData:selectedLevelIdx", 3));
    Frames(3);
    EXPECT_EQ(store.delayedChangeCount(), 1u) << "still locked";
    lock.Release();
    // One frame after the release is enough to bring the held count from 1 to 0. The delay line
    // must appear just once, although three frames ran while the file was locked.
    Frames(1);
    EXPECT_EQ(store.delayedChangeCount(), 0u);
    EXPECT_EQ(log->Count("Saving is delayed"), 1);
    EXPECT_EQ(log->Count("Saving resumed"), 1);
}

}  // namespace
}  // namespace tl
