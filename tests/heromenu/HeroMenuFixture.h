#pragma once
// The hero menu's tests: the game fixture with the shared widgets and the hero's state bound, and
// the run-long flags of the menu's sequences cleared before and after each test.

#include "GameFixture.h"
#include "state/HeroState.h"

namespace heromenutest {

class HeroMenuTest : public gametest::GameTest {
protected:
    HeroMenuTest();
    ~HeroMenuTest() override;
    HeroState& Hero() { return *C().Resolve<HeroState*>(); }
    /// Sets a main stat's value in the hero's state.
    void SetStat(MainStats stats, float value);
    /// Waits until the open popup may close, then clicks it away.
    void CloseByClick();
};

}  // namespace heromenutest
