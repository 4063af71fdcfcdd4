#pragma once
// The fight's own bindings, the rows the combat scene's installer makes: what lives only in a
// fight (the manager, the target controller, the allies, the action view, the combat texts) and
// the factories of what a fight spawns (the pool's enemies, texts, status icons). The run's
// long-lived objects (settings, tables, states) come from the project container; the caller binds
// the ActionView (the scene's visuals, or the battle runner's log).

namespace engine {
class DiContainer;
}

namespace Combat {

void BindFight(engine::DiContainer& c);
/// The hero's rows: its fighter (also the manager's `Fighter`) and its controller. The hero's
/// model (`HeroBase`) comes from the project container.
void BindHero(engine::DiContainer& c);

}  // namespace Combat
