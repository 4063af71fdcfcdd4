#pragma once
// Classification of actions by the names of their ids: evolutions end in Super and Mega, a skill's
// actions start with the skill's name, potions with Potion.

#include <initializer_list>

#include "ids/ActionId.h"
#include "ids/DmgText.h"
#include "ids/SkillEvolution.h"
#include "ids/SkillId.h"

namespace Combat {

class Fighter;

class ActionHelper {
public:
    ActionHelper() = delete;

    static SkillEvolution GetEvolution(ActionId id);
    /// True when the action's name starts with the name of one of the skills (HealAlly is a Heal).
    static bool IsType(ActionId id, std::initializer_list<SkillId> skills);
    /// True when the action's name is exactly that of an active skill (HealSuper is not).
    static bool IsSkill(ActionId id);
    static bool IsPotion(ActionId id);
    static bool IsDeflectable(ActionId id);
    static bool IsNotProjectile(ActionId id);
    /// The damage-number kind of a blow by the attacker's current action: a Critic action gives
    /// SuperCritic when the strike was super-critical, else Critic; Super gives Critic; Mega
    /// SuperCritic; anything else Normal.
    static DmgText GetDamageText(const Fighter& attacker);
};

}  // namespace Combat
