/*
 * Checks that OnValueChanged keeps a save name and its object's name in step: an empty saveName is
 * filled from the object, while one already set, such as "Forest", renames the object.
 */
#include <gtest/gtest.h>
#include "game/progression/CustomSaveLoadBehaviour.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using CustomSaveLoadBehaviourTest = test::EngineTest;

TEST_F(CustomSaveLoadBehaviourTest, EmptySaveNameTakesTheObjectsNameAndASetOneRenamesTheObject) {
    auto* a = GameObject::Create("Level 3")->AddComponent<CustomSaveLoadBehaviour>();
    a->OnValueChanged();
    EXPECT_EQ(a->saveName, "Level 3");
    auto* b = GameObject::Create("Untitled")->AddComponent<CustomSaveLoadBehaviour>();
    b->saveName = "Forest";
    b->OnValueChanged();
    EXPECT_EQ(b->gameObject()->name(), "Forest");
}

}  // namespace
}  // namespace tl
