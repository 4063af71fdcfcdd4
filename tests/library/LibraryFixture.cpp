/*
 * Keeps one journal shared by the whole process and empties it before and after each library test.
 */
#include "LibraryFixture.h"

namespace librarytest {

LibraryTest::LibraryTest() : GameTest(gametest::GameTestOptions{.assets = LIBRARY_TEST_ASSETS, .screen = false}) {
    Journal().clear();
}

LibraryTest::~LibraryTest() {
    Journal().clear();
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace librarytest
