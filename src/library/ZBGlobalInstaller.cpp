/*
 * Registers the global bindings in the dependency container. Four of them come from a table of
 * binders, indexed by Slot, that other code fills through Provide; the rest are bound here
 * directly. InstallBindings reads the table when it runs, so a binder provided later has no effect
 * on that container.
 */
#include "library/ZBGlobalInstaller.h"

#include <array>

#include "engine/core/Log.h"
#include "library/CursorSetter.h"
#include "library/Timer.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(RUzevivur::ZBGlobalInstaller)

namespace RUzevivur {

namespace {
std::array<ZBGlobalInstaller::Binder, 4>& Binders() {
    // A function-local static is built on first use, so Provide can be called even during static
    // initialisation.
    static std::array<ZBGlobalInstaller::Binder, 4> binders;
    return binders;
}
void Bind(engine::DiContainer& c, ZBGlobalInstaller::Slot slot) {
    // The slot's numeric value is the index and must stay below the array size of 4.
    auto& bind = Binders()[static_cast<size_t>(slot)];
    // An empty slot only logs a warning, and the remaining bindings are still installed.
    if (bind)
        bind(c);
    else
        engine::Log::Warning("ZBGlobalInstaller: nothing provides the binding of " + engine::Str(slot));
}
}  // namespace

// A second call for the same slot replaces the earlier binder.
void ZBGlobalInstaller::Provide(Slot slot, Binder bind) { Binders()[static_cast<size_t>(slot)] = std::move(bind); }

bool ZBGlobalInstaller::IsProvided(Slot slot) { return static_cast<bool>(Binders()[static_cast<size_t>(slot)]); }

void ZBGlobalInstaller::InstallBindings(engine::DiContainer& c) {
    Bind(c, Slot::ScreenBlack);  // single, from "RUzevivur/ScreenBlack"
    Bind(c, Slot::ScreenWhite);  // single, from "RUzevivur/ScreenWhite"
    Bind(c, Slot::ZBAnimation);  // transient, a new component on a new object
    c.Bind<Timer>().FromNewComponentOnNewObject().AsTransient();
    c.BindFactory<Timer>().FromNewComponentOnNewObject();
    c.Bind<ZBDebug>().FromNewComponentOnNewObject().AsSingle();
    Bind(c, Slot::Prompt);  // single, from "RUzevivur/Prompt"
    c.Bind<CursorSetter>().FromTemplate(CursorSetter::TemplatePath).AsSingle();
}

}  // namespace RUzevivur
