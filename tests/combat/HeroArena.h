#pragma once
// The hero on a small battlefield: the game fixture with the root installers (the hero's model
// objects as the game holds them), the real hero figure made by the container, its controller and
// a hero panel built as the combat screen lays it out (eight skill buttons, the three real-time
// buttons, the potion and flute buttons, the two panels), set for a fight and started. Every
// training is open and every main stat is high, so each skill can be used; tests narrow that.

#include <string>
#include <vector>

#include "Arena.h"
#include "GameFixture.h"
#include "combat/ButtonAction.h"
#include "combat/ButtonActionInstant.h"
#include "combat/ButtonItem.h"
#include "combat/CombatDraw.h"
#include "combat/FighterHero.h"
#include "combat/HeroController.h"
#include "combat/HeroUI.h"
#include "ids/RingEffect.h"

class HeroState;
class ItemState;
class SkillState;
namespace Training {
class TrainingState;
}
namespace AnimationArmature {
class VizeSkin;
}

namespace combattest {

class HeroArena : public gametest::GameTest {
protected:
    HeroArena();

    /// The hero placed, spawned and its controller started (the fixture does it once).
    void StartFight();
    /// Draws that fail every roll below 99 % (and take AtkMeleeAlt at a coin flip).
    static void Fail(int n) {
        for (int i = 0; i < n; ++i) Combat::CombatDraw::Queue({0.99f});
    }
    /// The weapon part in the hero's hand ("Daggers", "Spear", "Staff", ...).
    void Hold(const std::string& part);
    /// A ring carrying the effect on the first ring slot.
    void WearRing(RingEffect effect);
    void SkillLevel(SkillId id, int level);
    /// An enemy at slot 0..2, spawned.
    Combat::FighterEnemy* Foe(int slot = 0, NpcId id = NpcId::GoblinSword);
    /// The foe's blow of `id` with power `power` aimed at the hero, resolved now.
    Combat::HitResult Strike(Combat::Fighter& foe, Combat::ActionId id, float power);
    float Lost() const;
    /// Words on screen (resists, counters, abilities, rings).
    std::vector<std::string> Words();

    HeroState& State();
    ItemState& Items();
    SkillState& Skills();
    Training::TrainingState& Trainings();
    AnimationArmature::VizeSkin& Skin();

    Arena arena;
    Combat::FighterHero* hero = nullptr;
    Combat::HeroController* controller = nullptr;
    Combat::HeroUI* ui = nullptr;
};

}  // namespace combattest
