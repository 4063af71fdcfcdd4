#pragma once
// ZBGlobalInstaller: binds the library's shared objects in the injection container: the black
// and white screen overlays, animations and timers made on demand, the debug component, the timed
// prompt and the cursor setter. Nothing is made at installation: each single is made when first
// asked for.
//
// The overlays, the animation wrapper and the prompt belong to subsystems built on this library,
// which cannot be named here; each of them provides its binding for its place in the order below
// (ZBGlobalInstaller::Provide, at start-up, from its own module).

#include <functional>
#include <string>

#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"

namespace RUzevivur {

class ZBGlobalInstaller : public engine::Installer {
    ENGINE_TYPE(ZBGlobalInstaller, engine::Installer)
public:
    /// The places of the bindings that other subsystems provide, in binding order.
    enum class Slot { ScreenBlack, ScreenWhite, ZBAnimation, Prompt };
    ENGINE_ENUM_NAMES_IN_CLASS(Slot, ScreenBlack, ScreenWhite, ZBAnimation, Prompt)

    using Binder = std::function<void(engine::DiContainer&)>;
    /// Registers the binding of a slot (replacing an earlier one).
    static void Provide(Slot slot, Binder bind);
    static bool IsProvided(Slot slot);

    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RUzevivur
