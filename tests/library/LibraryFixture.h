#pragma once
// A headless world over the library tests' own assets, with the library's global switches reset
// before and after each test.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

namespace librarytest {

class LibraryTest : public ::testing::Test {
protected:
    LibraryTest();
    ~LibraryTest() override;

    engine::testing::Harness& H() { return *harness_; }
    engine::LogCapture& Logs() { return harness_->Logs(); }
    /// Loads one of the test scenes (MainTitle, Town) so that the active scene has that name.
    void LoadScene(const std::string& name) { ASSERT_TRUE(harness_->LoadScene(name)); }

private:
    std::unique_ptr<engine::testing::Harness> harness_;
};

/// A component that remembers the order of the calls it receives.
std::vector<std::string>& Journal();

}  // namespace librarytest
