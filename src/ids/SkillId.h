#pragma once
// The hero's skills: five per main stat in stat order, then Omnivize. A skill's main stat and
// unlock rank follow from its number, so the numbers are fixed.

#include "engine/core/Enum.h"

enum class SkillId {
    WeaponSpecial = 0,
    Bash = 1,
    PickpocketChance = 2,
    QuickAttackChance = 3,
    StrongChance = 4,
    RangeStack = 5,
    RangePoisonChance = 6,
    Poison = 7,
    RangeCooldown = 8,
    RangeSpeChance = 9,
    MagicMeleeRatio = 10,
    Fireball = 11,
    MagicSuperMegaChanceCoef = 12,
    Thunder = 13,
    MagicCritResetChance = 14,
    BlockStack = 15,
    BlockCounterDmgCoef = 16,
    BlockDeflectChance = 17,
    Shield = 18,
    HelpAllyChance = 19,
    DodgeStack = 20,
    DodgeCounterDmgCoef = 21,
    SuperCritDmgCoef = 22,
    DodgeFreeChance = 23,
    Heal = 24,
    Omnivize = 25,
};
ENGINE_ENUM_NAMES(SkillId, WeaponSpecial, Bash, PickpocketChance, QuickAttackChance, StrongChance, RangeStack,
                  RangePoisonChance, Poison, RangeCooldown, RangeSpeChance, MagicMeleeRatio, Fireball,
                  MagicSuperMegaChanceCoef, Thunder, MagicCritResetChance, BlockStack, BlockCounterDmgCoef,
                  BlockDeflectChance, Shield, HelpAllyChance, DodgeStack, DodgeCounterDmgCoef,
                  SuperCritDmgCoef, DodgeFreeChance, Heal, Omnivize)
