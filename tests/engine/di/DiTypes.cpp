/*
 * Registers the test components with the engine and defines what the tests share: the journal, the
 * count of live Money objects, and the fixture that points the assets root at the test data.
 */
#include "DiTypes.h"

ENGINE_REGISTER(ditest::DiTimer)
ENGINE_INJECT(ditest::DiTimer)
ENGINE_REGISTER(ditest::DiProbe)
ENGINE_INJECT(ditest::DiProbe)
ENGINE_REGISTER(ditest::DiTooltip)
ENGINE_INJECT(ditest::DiTooltip)
ENGINE_REGISTER(ditest::DiThrowingInit)
ENGINE_INJECT(ditest::DiThrowingInit)
ENGINE_REGISTER(ditest::DiHeroSettings)
ENGINE_REGISTER(ditest::DiCombatManager)
ENGINE_REGISTER(ditest::DiMainCombat)
ENGINE_INJECT(ditest::DiMainCombat)
ENGINE_REGISTER(ditest::DiCombatInstaller)

namespace ditest {
int Money::alive = 0;
std::vector<std::string>& Journal() {
    // Built on first use, so callers need no particular order of static set-up.
    static std::vector<std::string> journal;
    return journal;
}
Fixture::Fixture() {
    engine::Paths::SetAssetsRoot(DI_TEST_ASSETS);
    Journal().clear();
}
Fixture::~Fixture() { engine::Paths::SetAssetsRoot({}); }
}  // namespace ditest
