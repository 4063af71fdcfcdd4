#pragma once
// FluteController: the hero's flute, one per hero fighter. PlayStart swaps the hero panel to the
// note buttons and plays the taming tune for the length of one animation; stop swaps the panel
// back, sets the hero idle and ends the flute turn when the hero is still the acting fighter.

#include "engine/core/Ref.h"

namespace Combat {

class FighterHero;

class FluteController {
public:
    explicit FluteController(FighterHero& hero);

    void PlayStart();
    void stop();
    /// Note 1 to 3: its sound (the variation "Flute<n>") and a music note at the hero's bone point.
    void PlayNote(int index);
    /// A melody played whole: the flute stops and the flute turn ends.
    void CompleteMelody();

private:
    engine::Ref<FighterHero> hero_;
};

}  // namespace Combat
