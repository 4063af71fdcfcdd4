#pragma once
// What the endless popup's view reads beside the shared bindings of GameTest::BindShared: its
// progress and the experience multiplier.
#include "engine/di/DiContainer.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"
#include "state/XPSettings.h"

namespace gametest {

inline void BindEndlessView(engine::DiContainer& c) {
    c.Bind<EndlessState>().AsSingle();
    c.Bind<Home::HomeState>().AsSingle();
    c.Bind<resources::XpCoef>().AsSingle();
}

}  // namespace gametest
