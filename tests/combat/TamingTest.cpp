// Taming in the combat scene: the notes played during a flute turn against the current target's
// melody (a table of note runs), the flute ending early, the alerts of what cannot be tamed, the
// capture by the third melody, and notes after the hero's death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatScene.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterTaming.h"
#include "combat/FluteController.h"
#include "combat/HeartSlot.h"
#include "combat/PetCatchManager.h"
#include "combat/TargetController.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/ZBExtString.h"
#include "state/StageDataStru.h"
#include "state/PetState.h"
#include "ui/TextPopAlert.h"

using namespace Combat;

namespace {

// The black bat's melody.
const std::vector<int> Bat{3, 1, 1, 3, 2};

class Taming : public combattest::CombatScene {
protected:
    /// A fight on one wave of these enemies, its turns held, the target on the first of `aim`.
    void Fight(std::vector<std::string> wave, NpcId aim) {
        ASSERT_TRUE(CombatScene::Fight(std::move(wave))) << "the wave starts";
        catcher = Scene().Resolve<engine::Ref<PetCatchManager>>().Get();
        hero = Scene().Resolve<engine::Ref<FighterHero>>().Get();
        targets = Scene().Resolve<engine::Ref<TargetController>>().Get();
        ASSERT_TRUE(catcher && hero && targets);
        hero->HealthPool().Set(hero->HealthPool().Max());
        for (int i = 0; i < 3 && targets->CurrTarget()->Id() != aim; ++i) targets->switchToNext();
        ASSERT_EQ(targets->CurrTarget()->Id(), aim);
    }
    FighterEnemy& Target() { return *targets->CurrTarget(); }
    int Step() const { return targets->CurrTarget()->Taming()->Step(); }
    /// One flute turn: the flute starts, the notes are played, and the turn ends if it has not;
    /// then the notes' particles fade, as they do before the hero's next turn.
    void FluteTurn(const std::vector<int>& notes, bool end = true) {
        hero->Flute().PlayStart();
        GameTest::Step();
        for (int n : notes) catcher->PlayNote(n);
        if (end && hero->State().PlayingFlute) hero->Flute().stop();
        GameTest::Step();
        Seconds(NoteLife);
    }
    /// A note's particles: their emission and the last one's life.
    static constexpr float NoteLife = 1.2f + 1.4f;
    std::string Alert() {
        RUzevivur::UI::TextPopAlert* alert = Main()->ui->TextPopAlert();
        return alert && alert->Text() ? alert->Text()->GetText() : std::string();
    }
    static std::string Term(const char* term) {
        return RUzevivur::ZBExtString::ToUpper(engine::Localization::Get(term));
    }

    PetCatchManager* catcher = nullptr;
    FighterHero* hero = nullptr;
    TargetController* targets = nullptr;
};

}  // namespace

TEST_F(Taming, AMelodyCountsOnlyWhenPlayedWholeAndInOrderWithinOneFluteTurn) {
    Fight({"BatBlack", "GoblinSword"}, NpcId::BatBlack);
    struct Case {
        const char* name;
        std::vector<int> notes;
        int step;  // the target's taming step after the turn
    };
    const Case cases[] = {
        {"the whole melody", Bat, 2},
        {"one note short", {3, 1, 1, 3}, 0},
        {"a wrong note restarts the melody", {3, 1, 2, 3, 1, 1, 3, 2}, 2},
        {"the wrong note, though the first one, is not counted", {3, 1, 3, 1, 1, 3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target().Taming()->Set(Target());
        FluteTurn(c.notes);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(catcher->MelodyIndex(), 0) << "cleared once the flute is put away";
        const auto& hearts = Main()->ui->HeartSlots();
        ASSERT_GE(hearts.size(), 3u);
        if (c.step == 2) {
            EXPECT_TRUE(hearts[0]->Fill()->Owner().ActiveSelf()) << "the first heart";
            EXPECT_FALSE(hearts[1]->Fill()->Owner().ActiveSelf());
        }
    }
    // The flute ends after part of the melody: the next turn starts the melody over.
    Target().Taming()->Set(Target());
    FluteTurn({3, 1});
    FluteTurn({1, 3, 2});
    EXPECT_EQ(Step(), 0);
}

TEST_F(Taming, WhatCannotBeTamedSaysWhyAtEveryNote) {
    struct Case {
        const char* name;
        NpcId aim;
        bool boss, owned;
        const char* term;
    };
    const Case cases[] = {
        {"no pet species", NpcId::GoblinSword, false, false, "Combat/Pet/NotPet"},
        {"a boss of a pet species", NpcId::BatBlack, true, false, "Combat/Pet/NotPet"},
        {"a species in the pet garden", NpcId::BatBlack, false, true, "Combat/Pet/AlreadyTammed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fight({"BatBlack", "GoblinSword"}, c.aim);
        Target().IsBoss = c.boss;
        C().Resolve<Pet::PetState*>()->Get(NpcId::BatBlack).SetOwned(c.owned);
        for (int note : Bat) {
            Main()->ui->TextPopAlert()->Text()->SetText("");
            hero->Flute().PlayStart();
            catcher->PlayNote(note);
            EXPECT_EQ(Alert(), Term(c.term)) << "note " << note;
        }
        hero->Flute().stop();
        EXPECT_EQ(Step(), 0);
    }
}

TEST_F(Taming, TheThirdMelodyCapturesTheCreatureWithoutLoot) {
    Fight({"BatBlack", "GoblinSword"}, NpcId::BatBlack);
    Pet::PetState& pets = *C().Resolve<Pet::PetState*>();
    ASSERT_FALSE(pets.Get(NpcId::BatBlack).Owned());
    int drops = 0;
    Main()->loot->Dropped.Add(catcher, [&](FighterEnemy&, int) { ++drops; });
    engine::Ref<FighterEnemy> bat(&Target());
    for (int melody = 1; melody <= 3; ++melody) {
        SCOPED_TRACE(melody);
        FluteTurn(Bat);
        EXPECT_EQ(bat->Taming()->Step(), melody + 1);
        EXPECT_FALSE(hero->State().PlayingFlute) << "the melody ends the flute turn";
    }
    EXPECT_TRUE(bat->Taming()->Captured());
    EXPECT_TRUE(pets.Get(NpcId::BatBlack).Owned());
    ASSERT_TRUE(Until([&] { return !bat.Get() || bat->State().Dead; }, 10)) << "the creature leaves the fight";
    Seconds(3);
    EXPECT_EQ(drops, 0);
}

TEST_F(Taming, NotesDoNothingOnceTheHeroHasFallen) {
    Fight({"BatBlack", "GoblinSword"}, NpcId::BatBlack);
    hero->Flute().PlayStart();
    hero->State().Dead = true;
    for (int note : Bat) catcher->PlayNote(note);
    EXPECT_EQ(Step(), 0);
    EXPECT_FALSE(catcher->Enabled());
}
