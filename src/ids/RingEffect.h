/*
 * Numbers the ring effects from 0 to 25 without gaps and pairs them with their text names; None is
 * the zero value, so a value-initialised RingEffect is None.
 */
#pragma once
// The effect that a ring piece carries.

#include "engine/core/Enum.h"

// The names run alphabetically up to RegenChance = 21 and the last four stand outside that order.
// A new effect can go on at 26; putting it in its alphabetical place would mean renumbering the
// ones after it.
enum class RingEffect : int {
    None = 0,
    BlockCooldownCoef = 1,
    BlockStack = 2,
    BurnDurationBonus = 3,
    BurnMeleeChance = 4,
    CounterDamageCoef = 5,
    DodgeCooldownCoef = 6,
    DodgeStack = 7,
    FirstSpellMega = 8,
    FreeBowOnKillChance = 9,
    FreeWeaponSpecialChance = 10,
    HealthCoef = 11,
    LifeSteal = 12,
    MagicDmgCoef = 13,
    MeleeDmgCoef = 14,
    OmnivizeCooldownReduction = 15,
    PetStatsCoef = 16,
    PoisonMeleeChance = 17,
    RangeCooldownCoef = 18,
    RangeDmgCoef = 19,
    RangeStack = 20,
    RegenChance = 21,
    PreventDeath = 22,
    SuperMegaEvasionCoef = 23,
    SuperMegaMeleeCoef = 24,
    SpellCooldownReduction = 25,
};
// Repeats the 26 enumerators in the same order; a new effect needs an entry here too.
ENGINE_ENUM_NAMES(RingEffect, None, BlockCooldownCoef, BlockStack, BurnDurationBonus, BurnMeleeChance,
                  CounterDamageCoef, DodgeCooldownCoef, DodgeStack, FirstSpellMega, FreeBowOnKillChance,
                  FreeWeaponSpecialChance, HealthCoef, LifeSteal, MagicDmgCoef, MeleeDmgCoef,
                  OmnivizeCooldownReduction, PetStatsCoef, PoisonMeleeChance, RangeCooldownCoef, RangeDmgCoef,
                  RangeStack, RegenChance, PreventDeath, SuperMegaEvasionCoef, SuperMegaMeleeCoef,
                  SpellCooldownReduction)
