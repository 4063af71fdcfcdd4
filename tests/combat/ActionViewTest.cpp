// The action visuals: the per-action table (rows, shared projectile values with records of their
// own, status colours, race particles) and the projectiles' flight on the shipped templates
// (speeds, one object per shot in flight, reuse once asleep, a dodged shot flying on).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Arena.h"
#include "GameFixture.h"
#include "app/GlobalInstaller.h"
#include "combat/ActionView.h"
#include "combat/ActionViewData.h"
#include "engine/core/Log.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "library/ZBGlobalInstaller.h"
#include "presentation/ScreenWhite.h"
#include "library/ZBTime.h"
#include "presentation/ZBAnimation.h"

using namespace Combat;
using combattest::Arena;
using RUzevivur::Projectile;

namespace {

std::set<ActionId> AllIds() {
    std::set<ActionId> ids;
    for (int i = 0; i <= static_cast<int>(ActionId::Flute); ++i) ids.insert(static_cast<ActionId>(i));
    return ids;
}

class ActionVisuals : public gametest::GameTest {
protected:
    ActionVisuals() : GameTest(gametest::GameTestOptions{.screen = false}) {
        data->Init(arena.settings);
        view = engine::SceneObject::Create("ActionViewReal")->AddComponent<ActionView>();
        view->Init(arena.settings, data, nullptr);
    }

    /// Shoots `id` from the attacker at the target's position, counting hits in `hits`.
    Projectile* Shoot(ActionId id, Fighter& attacker, Fighter& target, int& hits,
                      std::function<void(Projectile&)> also = {}) {
        return view->OnActionShoot(id, attacker, target.GetTransform().Position(), [&hits, also](Projectile& p) {
            ++hits;
            if (also) also(p);
        });
    }
    /// Steps until nothing flies (bounded).
    void Land(ActionId kind, float maxSeconds = 3) {
        for (float t = 0; t < maxSeconds && Flying(kind) > 0; t += 0.05f) Seconds(0.05f);
    }
    int Flying(ActionId kind) {
        int n = 0;
        for (auto& ref : view->Pool(kind)->Items())
            if (Projectile* p = ref.Get(); p && p->Owner().ActiveSelf()) ++n;
        return n;
    }

    Arena arena;
    std::shared_ptr<ActionViewData> data = std::make_shared<ActionViewData>();
    ActionView* view = nullptr;
};

}  // namespace

TEST_F(ActionVisuals, TheTableHasARowForEveryActionButTheOnesThatAreTurnedIntoOthersOrShowNothing) {
    const std::set<ActionId> without{ActionId::Omnivize,           ActionId::OmnivizeSuper,     ActionId::OmnivizeMega,
                                     ActionId::WeaponSpecial,      ActionId::WeaponSpecialSuper, ActionId::WeaponSpecialMega,
                                     ActionId::Curse,              ActionId::Block,             ActionId::Dodge,
                                     ActionId::Wait,               ActionId::Flute};
    const std::set<ActionId> always{ActionId::OmnivizeMagic,   ActionId::FireballMega,     ActionId::Thunder,
                                    ActionId::ThunderSuper,    ActionId::ThunderMega,      ActionId::AtkMeleeCritic,
                                    ActionId::AtkMeleeCriticAlt, ActionId::Eathquake,      ActionId::SelfExplodeMega,
                                    ActionId::BlueMeteorCritic};
    std::set<ActionId> alwaysFound, flying;
    for (ActionId id : AllIds()) {
        SCOPED_TRACE(engine::Str(id));
        EXPECT_EQ(data->Has(id), !without.count(id));
        if (without.count(id)) {
            EXPECT_THROW(data->Get(id), std::out_of_range);
            continue;
        }
        if (data->Get(id).alwaysShowImpact) alwaysFound.insert(id);
        if (data->Get(id).projData) flying.insert(ActionView::ProjectileKind(id));
    }
    EXPECT_EQ(alwaysFound, always);
    // Every kind that flies has its template (the sharers fly another kind's), and nothing else has one.
    std::set<ActionId> pools;
    for (ActionId id : AllIds())
        if (view->Pool(id)) pools.insert(id);
    EXPECT_EQ(pools, flying);
    EXPECT_EQ(pools.size(), 16u);

    // A few rows in full.
    const ActionFxDataStru& fire = data->Get(ActionId::FireballMega);
    EXPECT_EQ(fire.hitPower, HitPower::P5);
    EXPECT_EQ(fire.particleInit, ParticleId::LoadFireball);
    EXPECT_EQ(fire.particleHappen, ParticleId::ExplosionFireballMega);
    EXPECT_EQ(fire.sfxInit, "FireballInit");
    EXPECT_EQ(fire.sfxHappen, "FireballHitMega");
    EXPECT_FLOAT_EQ(fire.projData->speed, 13);
    EXPECT_EQ(fire.projData->sfxShoot, "SpellShootMega");
    const ActionFxDataStru& arrow = data->Get(ActionId::AtkBow);
    EXPECT_FLOAT_EQ(arrow.projData->speed, 30);
    EXPECT_FLOAT_EQ(arrow.projData->impact.Power, 3);
    EXPECT_FLOAT_EQ(arrow.projData->impact.Rotation, -150);
    EXPECT_FLOAT_EQ(data->Get(ActionId::AtkThrowSpear).projData->impact.Power, 0) << "the spear's impact is all 0";
    EXPECT_EQ(data->Get(ActionId::ThunderMega).hitPower, HitPower::P6);
    EXPECT_EQ(data->Get(ActionId::Potion2).particleHappen, ParticleId::PotionReset);
}

TEST_F(ActionVisuals, RowsWithTheSameValuesKeepRecordsOfTheirOwnAndTheTableIsBuiltOnce) {
    const ActionFxDataStru& triple = data->Get(ActionId::AtkBowCriticTriple);
    const ActionFxDataStru& critic = data->Get(ActionId::AtkBowCritic);
    EXPECT_EQ(triple.hitPower, critic.hitPower);
    EXPECT_EQ(triple.particleHappen, critic.particleHappen);
    EXPECT_EQ(triple.sfxInit, critic.sfxInit);
    EXPECT_EQ(triple.sfxHappen, critic.sfxHappen);
    EXPECT_FLOAT_EQ(triple.projData->speed, critic.projData->speed);
    EXPECT_EQ(triple.projData->shootParticle, critic.projData->shootParticle);
    EXPECT_NE(triple.projData.get(), critic.projData.get());

    EXPECT_THROW(data->add(ActionId::Bash, HitPower::P1, ParticleId::None, ParticleId::None, "", "", false, nullptr),
                 std::invalid_argument);
    AllowLogs();
    data->Init(arena.settings);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "built once"));
    EXPECT_EQ(data->Get(ActionId::Bash).hitPower, HitPower::P2);
}

TEST_F(ActionVisuals, StatusColoursAndRaceParticles) {
    const ActionSettings& colours = arena.settings->Actions();
    struct Case {
        StatusId id;
        engine::Color color;
    };
    for (const Case& c : {Case{StatusId::Regen, colours.HealColor()}, Case{StatusId::Poison, colours.PoisonColor()},
                          Case{StatusId::Burn, colours.BurnColor()}}) {
        SCOPED_TRACE(engine::Str(c.id));
        EXPECT_EQ(data->GetHitColor(c.id).color, c.color);
        EXPECT_FLOAT_EQ(data->GetHitColor(c.id).duration, 0.3f);
    }
    EXPECT_EQ(data->HitColors().size(), 3u);
    EXPECT_THROW(data->GetHitColor(StatusId::Stun), std::out_of_range);

    using V = std::vector<ParticleId>;
    EXPECT_EQ(data->GetRaceParticles(Race::Rock), V{ParticleId::HitRock});
    EXPECT_EQ(data->GetRaceParticles(Race::Other), V{ParticleId::RaceVizeParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::Vize), V{ParticleId::RaceVizeParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::GreenSkin), V{ParticleId::RaceGreenskinParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::Beast), V{ParticleId::RaceBeastParticle});
}

TEST_F(ActionVisuals, TheRootContainerHoldsOneTableBuiltFromTheSettings) {
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    auto a = C().Resolve<std::shared_ptr<ActionViewData>>();
    auto b = C().Resolve<std::shared_ptr<ActionViewData>>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_TRUE(a->Has(ActionId::AtkBow));
    EXPECT_EQ(a->GetHitColor(StatusId::Burn).color, arena.settings->Actions().BurnColor());
}

TEST_F(ActionVisuals, AShotFliesFromTheBonePointAtTheRowsSpeedAndLandsOnce) {
    FighterEnemy* archer = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 2);
    Step();
    struct Case {
        ActionId id;
        float speed;
    };
    for (const Case& c : {Case{ActionId::AtkBow, 30}, Case{ActionId::Fireball, 12}, Case{ActionId::PoisonMega, 22},
                          Case{ActionId::PoisonBolt, 11}, Case{ActionId::AtkThrowSpear, 20}}) {
        SCOPED_TRACE(engine::Str(c.id));
        int hits = 0;
        const engine::Vector3 start = archer->Anim()->BonePointPos();
        Projectile* p = Shoot(c.id, *archer, *target, hits);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Owner().ActiveSelf());
        EXPECT_EQ(p->GetTransform().Position(), start);
        EXPECT_FLOAT_EQ(p->Speed(), c.speed);
        EXPECT_EQ(p->GetCollision(), Projectile::Collision::Coordinate);
        EXPECT_TRUE(p->GetAnimation().applyAngleToSprite);
        Step();
        EXPECT_NEAR(engine::Vector3::Distance(p->GetTransform().Position(), start), c.speed * RUzevivur::ZBTime::SmoothScaled(), 1e-3);
        Land(ActionView::ProjectileKind(c.id));
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(p->Owner().ActiveSelf()) << "asleep after its impact";
    }
}

TEST_F(ActionVisuals, OverlappingShotsAreObjectsOfTheirOwnAndEachLands) {
    FighterEnemy* archer1 = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* archer2 = arena.Enemy(NpcId::GoblinSword, 5, false, false, 1);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 2);
    Step();
    // Two archers at once, then a triple critical (three arrows of one kind in the air).
    int hits1 = 0, hits2 = 0;
    Projectile* a = Shoot(ActionId::AtkBow, *archer1, *target, hits1);
    Projectile* b = Shoot(ActionId::AtkBow, *archer2, *target, hits2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    Land(ActionId::AtkBow);
    EXPECT_EQ(hits1, 1);
    EXPECT_EQ(hits2, 1);

    int triple = 0;
    std::set<Projectile*> arrows;
    for (int i = 0; i < 3; ++i) {
        arrows.insert(Shoot(ActionId::AtkBowCriticTriple, *archer1, *target, triple));
        Seconds(0.05f);
    }
    EXPECT_EQ(arrows.size(), 3u);
    Land(ActionId::AtkBowCritic);
    EXPECT_EQ(triple, 3);

    // Once asleep, the next shot of the kind takes the same object again, freshly reset.
    int again = 0;
    Projectile* c = Shoot(ActionId::AtkBow, *archer1, *target, again);
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(view->Pool(ActionId::AtkBow)->Items().size(), 2u);
    Land(ActionId::AtkBow);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(hits1 + hits2, 2) << "an earlier shot's handler is not run by a later shot";
}

TEST_F(ActionVisuals, ADodgedShotFliesOnPastItsTargetWithoutLandingTwice) {
    FighterEnemy* archer = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 2);
    Step();
    int hits = 0;
    engine::Vector3 whereItLanded{};
    Projectile* p = nullptr;
    // The rules' handler unhooks itself, then continues the course on a dodge.
    p = Shoot(ActionId::AtkBow, *archer, *target, hits, [&](Projectile& proj) {
        whereItLanded = proj.GetTransform().Position();
        proj.OnHitTarget.Clear();
        proj.ContinueCourse();
    });
    ASSERT_NE(p, nullptr);
    const engine::Vector3 from = p->GetTransform().Position();
    for (int i = 0; i < 200 && hits == 0; ++i) Step();
    ASSERT_EQ(hits, 1);
    Seconds(0.1f);
    EXPECT_TRUE(p->Owner().ActiveSelf()) << "still flying";
    EXPECT_GT(engine::Vector3::Distance(p->GetTransform().Position(), from),
              engine::Vector3::Distance(whereItLanded, from))
        << "beyond the target";
    Land(ActionId::AtkBow, 5);
    EXPECT_EQ(hits, 1);
}

TEST_F(ActionVisuals, ActionsWithoutAProjectileShootNothingAndSayItOnce) {
    FighterEnemy* archer = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 2);
    AllowLogs();
    int hits = 0;
    for (ActionId id : {ActionId::Wait, ActionId::Wait, ActionId::AtkMelee, ActionId::Thunder})
        EXPECT_EQ(Shoot(id, *archer, *target, hits), nullptr);
    int lines = 0;
    for (const auto& e : Logs().Entries())
        if (e.message.find("for Wait") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}
