/*
 * Registers the test types with the engine and holds the single journal, which each new
 * CoreFixture empties.
 */
#include "TestTypes.h"

ENGINE_REGISTER(coretest::TestProbe)
ENGINE_REGISTER(coretest::TestSettings)

namespace coretest {
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
CoreFixture::CoreFixture() {
    engine::Paths::SetAssetsRoot(CORE_TEST_ASSETS);
    Journal().clear();
}
CoreFixture::~CoreFixture() { engine::Paths::SetAssetsRoot({}); }
}  // namespace coretest
