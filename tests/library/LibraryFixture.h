#pragma once
// The game fixture over the library tests' own assets, without a screen.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

namespace librarytest {

class LibraryTest : public gametest::GameTest {
protected:
    LibraryTest();
    ~LibraryTest() override;

    /// Loads one of the test scenes (MainTitle, Town) so that the active scene has that name.
    void LoadScene(const std::string& name) { ASSERT_TRUE(H().LoadScene(name)); }
};

/// A component that remembers the order of the calls it receives.
std::vector<std::string>& Journal();

}  // namespace librarytest
