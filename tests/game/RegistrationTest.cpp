// Component types register themselves from static initialisers in their own .cpp files. This test
// names none of them in C++: each must still be found by the name content files use, from every
// engine module and every game folder that has components.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"

namespace {

TEST(Registration, TypesNamedOnlyInContentAreFoundInEveryModuleAndSubsystem) {
    const char* names[] = {
        // engine modules
        "Camera", "Canvas", "ScreenSkeleton", "BoxCollider2D", "ParticleSystem", "Installer", "CurveAsset",
        // game folders
        "CursorSetter", "SavePopup", "AlertIcon", "ScreenWhite", "HeroMenu", "ChapterManager", "Dialog",
        "ButtonBuilding", "TrainingResult", "Leaderboard",
    };
    for (const char* name : names) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->factory) << name << " has no factory";
    }
}

}  // namespace
