#include "LibraryFixture.h"

#include "engine/loc/Localization.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"

namespace librarytest {

namespace {
void ResetGlobals() {
    RUzevivur::GlobalManager::SetGamePaused(false);
    RUzevivur::ZBDebug::SetDebugMode(false);
    RUzevivur::ZBInput::ClearBindings();
    RUzevivur::GameStats::ClearState();
    engine::Localization::Reset();
    Journal().clear();
}
}  // namespace

LibraryTest::LibraryTest() {
    engine::Paths::SetAssetsRoot(LIBRARY_TEST_ASSETS);
    ResetGlobals();
    harness_ = std::make_unique<engine::testing::Harness>();
}

LibraryTest::~LibraryTest() {
    harness_.reset();
    ResetGlobals();
    engine::Paths::SetAssetsRoot({});
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace librarytest
