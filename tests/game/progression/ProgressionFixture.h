#pragma once
// Each test starts on a fresh in-memory store with every saved-value cache emptied: the game's
// values are process-wide statics, so without the reset they would serve what an earlier test
// cached.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/progression/PersistentData.h"

namespace tl::test {

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }
    static void Fresh() {
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
    }
    static std::string Stored(const std::string& id) { return Prefs::Store().GetString("PlayerData:" + id, "<absent>"); }
};

}  // namespace tl::test
