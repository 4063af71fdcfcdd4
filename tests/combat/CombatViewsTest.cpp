// The looks of the hero panel's buttons: a spent real-time button greys and shines again when a
// charge comes back; a skill button's first cooldown completion (the one that readies every skill
// at the start of a fight) plays nothing, every later one plays the ready burst.

#include <gtest/gtest.h>

#include "HeroArena.h"
#include "combat/ButtonAction.h"
#include "combat/ButtonActionInstant.h"
#include "combat/HeroUI.h"
#include "engine/ui/Image.h"
#include "library/Counter.h"
#include "library/Timer.h"
#include "library/ZBColors.h"
#include "presentation/Particles.h"

using namespace Combat;
using combattest::HeroArena;

namespace {

class ButtonLooks : public HeroArena {
protected:
    int Shining() {
        int n = 0;
        for (const auto& copy : RUzevivur::Particles::Copies(ParticleId::SkillReady))
            if (copy && copy->Owner().ActiveInHierarchy()) ++n;
        return n;
    }
    void Quiet() {
        for (const auto& copy : RUzevivur::Particles::Copies(ParticleId::SkillReady))
            if (copy) copy->Owner().SetActive(false);
    }
};

}  // namespace

TEST_F(ButtonLooks, ASpentDodgeGreysAndShinesWhenAChargeComesBack) {
    ButtonActionInstant& dodge = *ui->BtnDodge;
    engine::SceneObject* iconObject = engine::SceneObject::Create("Icon", &dodge.Owner());
    engine::Image* icon = iconObject->AddComponent<engine::Image>();
    StartFight();
    dodge.GetTimer()->SetInterval(0.5f);  // the refill's length is not what is looked at
    RUzevivur::Particles::Play(ParticleId::None, {});  // the pool exists before the counts
    Quiet();
    for (int i = 0; i < dodge.StackMax(); ++i) dodge.Use(false);
    Step();
    EXPECT_EQ(icon->GetColor(), RUzevivur::ZBColors::Grey);
    Seconds(dodge.GetTimer()->Interval() + 0.05f);
    EXPECT_EQ(dodge.StackCurr(), 1);
    EXPECT_EQ(icon->GetColor(), engine::Color::White());
    EXPECT_EQ(Shining(), 1) << "back from empty";
    Quiet();
    Seconds(dodge.GetTimer()->Interval() + 0.05f);
    EXPECT_EQ(Shining(), 0) << "a second charge is no news";
}

TEST_F(ButtonLooks, TheFirstCooldownCompletionIsSilentAndLaterOnesShine) {
    StartFight();
    ButtonAction* button = ui->BtnActions.front().Get();
    ASSERT_TRUE(button && button->Counter());
    RUzevivur::Particles::Play(ParticleId::None, {});
    Quiet();
    if (button->FirstOnComplete()) {
        button->Counter()->Complete.Invoke();
        EXPECT_EQ(Shining(), 0);
    }
    EXPECT_FALSE(button->FirstOnComplete());
    button->Counter()->Complete.Invoke();
    EXPECT_EQ(Shining(), 1);
}
