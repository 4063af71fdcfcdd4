/*
 * Sorts actions by comparing the text of their enum names, so an action gets its evolution, skill
 * family and damage text from how its id is spelled, not from a table. The methods keep no state
 * and each call rebuilds the name with engine::Str. Renaming an id therefore changes how it is
 * classified, with no compile error to show it.
 */
#include "combat/ActionHelper.h"

#include "combat/Fighter.h"
#include "combat/FighterAction.h"

#include <algorithm>
#include <string>

#include "state/SkillData.h"

namespace Combat {
namespace {

// substr clamps to the name's length, so a name shorter than the prefix compares unequal instead
// of throwing.
bool startsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// The size test must come first: without it the subtraction would wrap around for a name shorter
// than the suffix, and substr would throw.
bool endsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

}  // namespace

SkillEvolution ActionHelper::GetEvolution(ActionId id) {
    const std::string name = engine::Str(id);
    if (endsWith(name, "Super")) return SkillEvolution::Super;
    if (endsWith(name, "Mega")) return SkillEvolution::Mega;
    return SkillEvolution::Normal;
}

bool ActionHelper::IsType(ActionId id, std::initializer_list<SkillId> skills) {
    const std::string name = engine::Str(id);
    return std::any_of(skills.begin(), skills.end(),
                       [&](SkillId skill) { return startsWith(name, engine::Str(skill)); });
}

// ActionId and SkillId are separate enums, so the two are matched by their text.
bool ActionHelper::IsSkill(ActionId id) {
    const std::string name = engine::Str(id);
    return std::any_of(SkillData::ActiveSkills.begin(), SkillData::ActiveSkills.end(),
                       [&](SkillId skill) { return name == engine::Str(skill); });
}

bool ActionHelper::IsPotion(ActionId id) { return startsWith(engine::Str(id), "Potion"); }

bool ActionHelper::IsDeflectable(ActionId id) { return id != ActionId::BlueFlame; }

// The prefix takes in ThunderSuper and ThunderMega as well as Thunder.
bool ActionHelper::IsNotProjectile(ActionId id) {
    return id == ActionId::BlueFlame || startsWith(engine::Str(id), "Thunder");
}

DmgText ActionHelper::GetDamageText(const Fighter& attacker) {
    const FighterAction& a = attacker.ActionManager();
    const std::string name = engine::Str(a.CurrId);
    if (name.ends_with("Critic")) return a.SuperCritical ? DmgText::SuperCritic : DmgText::Critic;
    if (name.ends_with("Super")) return DmgText::Critic;
    if (name.ends_with("Mega")) return DmgText::SuperCritic;
    return DmgText::Normal;
}

}  // namespace Combat
