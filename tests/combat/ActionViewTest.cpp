// The action visuals: the per-action table (rows, shared projectile values with records of their
// own, status colours, race particles) and the projectiles' flight on the shipped templates
// (speeds, one object per shot in flight, reuse once asleep, a dodged shot flying on).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <set>
#include <string>
#include <vector>

#include "library/CameraShake.h"
#include "Arena.h"
#include "GameFixture.h"
#include "combat/ActionView.h"
#include "combat/ActionViewData.h"
#include "combat/CombatBackgroundFx.h"
#include "engine/core/Resources.h"
#include "ids/EnvironmentId.h"
#include "presentation/ParalaxManager.h"
#include "engine/core/Log.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "library/UserSettings.h"
#include "presentation/Particles.h"
#include "ui/ScreenWhite.h"
#include "library/ZBTime.h"
#include "library/ZBAnimation.h"

using namespace Combat;
using combattest::Arena;
using RUzevivur::Projectile;

namespace {

// Walks the enum by number from 0 to Flute. This needs Flute to be the last value and the numbers
// to have no gaps; an id declared after it would be left out.
std::set<ActionId> AllIds() {
    std::set<ActionId> ids;
    for (int i = 0; i <= static_cast<int>(ActionId::Flute); ++i) ids.insert(static_cast<ActionId>(i));
    return ids;
}

// Runs a real ActionView on a real table, next to the arena that supplies fighters and settings.
// The helpers shoot, wait for landings and count the particle copies now active, so that the tests
// can judge visuals by the state of the scene.
class ActionVisuals : public gametest::GameTest {
protected:
    ActionVisuals() : GameTest(gametest::GameTestOptions{}) {
        // The table is filled before the view is initialised with it, because the view's
        // projectile pools have to match the rows that fly.
        data->Init(arena.settings);
        view = engine::SceneObject::Create("ActionViewReal")->AddComponent<ActionView>();
        view->Init(arena.settings, data, nullptr, nullptr);
    }

    /// Shoots `id` from the attacker at the target's position, counting hits in `hits`.
    Projectile* Shoot(ActionId id, Fighter& attacker, Fighter& target, int& hits,
                      std::function<void(Projectile&)> also = {}) {
        // The landing comes frames after Shoot has returned. `also` is therefore captured by copy,
        // while `hits` is a reference, so the caller's counter must outlive the flight.
        return view->OnActionShoot(id, attacker, target.GetTransform().Position(), [&hits, also](Projectile& p) {
            ++hits;
            if (also) also(p);
        });
    }
    /// Steps until nothing flies (bounded).
    void Land(ActionId kind, float maxSeconds = 3) {
        // Advances in slices of 0.05 s and gives up at the limit without failing, so the caller
        // has to check the outcome itself.
        for (float t = 0; t < maxSeconds && Flying(kind) > 0; t += 0.05f) Seconds(0.05f);
    }
    // Takes a projectile kind, not just an action id, because the pool is dereferenced.
    // AtkBowCriticTriple has no pool of its own: its arrows are found under AtkBowCritic.
    int Flying(ActionId kind) {
        int n = 0;
        // A reference whose object is gone yields null and is skipped. An inactive projectile is
        // asleep, waiting for reuse, and does not count as flying.
        for (auto& ref : view->Pool(kind)->Items())
            if (Projectile* p = ref.Get(); p && p->Owner().ActiveSelf()) ++n;
        return n;
    }

    /// The scales of the copies of a particle effect playing now.
    std::vector<float> Playing(ParticleId id) {
        // Gives one entry per active copy, so the size of the result tells how many are playing
        // and the values tell how large they are.
        std::vector<float> out;
        for (const auto& copy : RUzevivur::Particles::Copies(id))
            if (copy && copy->Owner().ActiveInHierarchy()) out.push_back(copy->GetTransform().LocalScale().x);
        return out;
    }
    /// Puts every particle copy back to sleep.
    void QuietParticles() {
        // Goes through the particle ids by number up to WaterSkimLoop, which must therefore stay
        // the last one. Tests call this before an effect so that Playing sees only the new copies.
        for (int i = 0; i <= static_cast<int>(ParticleId::WaterSkimLoop); ++i)
            for (const auto& copy : RUzevivur::Particles::Copies(static_cast<ParticleId>(i)))
                if (copy) copy->Owner().SetActive(false);
    }
    bool Sounding(const char* group) { return engine::AudioSystem::Current().IsPlaying(group); }

    Arena arena;
    std::shared_ptr<ActionViewData> data = std::make_shared<ActionViewData>();
    // A plain pointer to a component that belongs to its scene object; the fixture does not delete
    // it.
    ActionView* view = nullptr;
};

}  // namespace

TEST_F(ActionVisuals, TheTableHasARowForEveryActionButTheOnesThatAreTurnedIntoOthersOrShowNothing) {
    // These ids have no row at all. AtkMelee is different: it has a row, but one without a
    // projectile.
    const std::set<ActionId> without{ActionId::Omnivize,           ActionId::OmnivizeSuper,     ActionId::OmnivizeMega,
                                     ActionId::WeaponSpecial,      ActionId::WeaponSpecialSuper, ActionId::WeaponSpecialMega,
                                     ActionId::Curse,              ActionId::Block,             ActionId::Dodge,
                                     ActionId::Wait,               ActionId::Flute};
    // Actions whose impact is shown even when the blow misses.
    const std::set<ActionId> always{ActionId::OmnivizeMagic,   ActionId::FireballMega,     ActionId::Thunder,
                                    ActionId::ThunderSuper,    ActionId::ThunderMega,      ActionId::AtkMeleeCritic,
                                    ActionId::AtkMeleeCriticAlt, ActionId::Eathquake,      ActionId::SelfExplodeMega,
                                    ActionId::BlueMeteorCritic};
    std::set<ActionId> alwaysFound, flying;
    for (ActionId id : AllIds()) {
        SCOPED_TRACE(engine::Str(id));
        EXPECT_EQ(data->Has(id), !without.count(id));
        if (without.count(id)) {
            // Get throws for an id without a row, so code that is unsure has to ask Has first.
            EXPECT_THROW(data->Get(id), std::out_of_range);
            continue;
        }
        if (data->Get(id).alwaysShowImpact) alwaysFound.insert(id);
        // Records the kind and not the id, so actions that share a projectile add a single entry.
        if (data->Get(id).projData) flying.insert(ActionView::ProjectileKind(id));
    }
    EXPECT_EQ(alwaysFound, always);
    // Every kind that flies has its template (the sharers fly another kind's), and nothing else has one.
    std::set<ActionId> pools;
    for (ActionId id : AllIds())
        if (view->Pool(id)) pools.insert(id);
    // Comparing whole sets catches both a flying kind without a pool and a pool that no row uses.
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

// Equal rows must still hold separate projectile records, so that a change to one action's record
// cannot reach the other's.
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

    // Bash already has a row, so adding it again throws instead of replacing the first one.
    EXPECT_THROW(data->add(ActionId::Bash, HitPower::P1, ParticleId::None, ParticleId::None, "", "", false, nullptr),
                 std::invalid_argument);
    AllowLogs();
    // A repeated Init logs an error and leaves the table alone. Bash keeps P2, which also shows
    // that the refused P1 row left no trace.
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
    // The two lookups treat a missing colour differently: GetHitColor throws, while FindHitColor
    // logs an error and returns null, so its caller has to test the pointer.
    EXPECT_THROW(data->GetHitColor(StatusId::Stun), std::out_of_range);
    // The turn's own lookup finds the same colour, and logs a status without one.
    EXPECT_EQ(data->FindHitColor(StatusId::Burn), &data->GetHitColor(StatusId::Burn));
    EXPECT_EQ(data->FindHitColor(StatusId::Stun), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no hit colour for Stun"));

    using V = std::vector<ParticleId>;
    EXPECT_EQ(data->GetRaceParticles(Race::Rock), V{ParticleId::HitRock});
    // Other has no particle of its own and shares the one used for Vize.
    EXPECT_EQ(data->GetRaceParticles(Race::Other), V{ParticleId::RaceVizeParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::Vize), V{ParticleId::RaceVizeParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::GreenSkin), V{ParticleId::RaceGreenskinParticle});
    EXPECT_EQ(data->GetRaceParticles(Race::Beast), V{ParticleId::RaceBeastParticle});
}

TEST_F(ActionVisuals, TheRootContainerHoldsOneTableBuiltFromTheSettings) {
    gametest::InstallRoot();
    // Resolving twice must give the same object. A container that built a new table per request
    // would fail the pointer comparison.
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
    // The cases include actions that may share a projectile, so the speed has to come from the row
    // of the action shot and not from the object that flies.
    for (const Case& c : {Case{ActionId::AtkBow, 30}, Case{ActionId::Fireball, 12}, Case{ActionId::PoisonMega, 22},
                          Case{ActionId::PoisonBolt, 11}, Case{ActionId::AtkThrowSpear, 20}}) {
        SCOPED_TRACE(engine::Str(c.id));
        int hits = 0;
        // Read just before the shot, since the projectile must start exactly here.
        const engine::Vector3 start = archer->Anim()->BonePointPos();
        Projectile* p = Shoot(c.id, *archer, *target, hits);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Owner().ActiveSelf());
        EXPECT_EQ(p->GetTransform().Position(), start);
        EXPECT_FLOAT_EQ(p->Speed(), c.speed);
        EXPECT_EQ(p->GetCollision(), Projectile::Collision::Coordinate);
        EXPECT_TRUE(p->GetAnimation().applyAngleToSprite);
        Step();
        // One frame's travel is speed times that frame's scaled time. With a frame of 1/60 s, an
        // arrow at speed 30 covers 0.5 units.
        EXPECT_NEAR(engine::Vector3::Distance(p->GetTransform().Position(), start), c.speed * RUzevivur::ZBTime::SmoothScaled(), 1e-3);
        // ProjectileKind turns the action into the kind whose pool holds the projectile, which
        // Land needs.
        Land(ActionView::ProjectileKind(c.id));
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(p->Owner().ActiveSelf()) << "asleep after its impact";
    }
}

// A projectile still in the air must not be handed out again, or the second shot would cut the
// first one short and its hit would be lost.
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
    // The shots leave 0.05 s apart, while the earlier ones are still flying. Had an arrow been
    // reused, the set would hold fewer than three pointers.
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
    // Both arrows are asleep, so either may be taken. The pool staying at two shows that no third
    // was created.
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(view->Pool(ActionId::AtkBow)->Items().size(), 2u);
    Land(ActionId::AtkBow);
    EXPECT_EQ(again, 1);
    // Each earlier counter remains at 1, so the reused arrow dropped its old handler before it got
    // the new one.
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
        // Noted inside the handler, at the moment of landing, to be compared later with where the
        // arrow has got to.
        whereItLanded = proj.GetTransform().Position();
        // Unhooking comes before ContinueCourse, so that the flight goes on without this handler
        // still attached.
        proj.OnHitTarget.Clear();
        proj.ContinueCourse();
    });
    ASSERT_NE(p, nullptr);
    const engine::Vector3 from = p->GetTransform().Position();
    // Steps frame by frame so that the loop ends right at the landing. The limit of 200 keeps a
    // shot that misses from hanging the test.
    for (int i = 0; i < 200 && hits == 0; ++i) Step();
    ASSERT_EQ(hits, 1);
    Seconds(0.1f);
    EXPECT_TRUE(p->Owner().ActiveSelf()) << "still flying";
    // Both distances are measured from the launch point, so a larger one now means that the arrow
    // has passed the landing spot.
    EXPECT_GT(engine::Vector3::Distance(p->GetTransform().Position(), from),
              engine::Vector3::Distance(whereItLanded, from))
        << "beyond the target";
    Land(ActionId::AtkBow, 5);
    EXPECT_EQ(hits, 1);
}

// Covers both reasons for a null result: Wait has no row, while AtkMelee and Thunder have rows
// without a projectile.
TEST_F(ActionVisuals, ActionsWithoutAProjectileShootNothingAndSayItOnce) {
    FighterEnemy* archer = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 2);
    AllowLogs();
    int hits = 0;
    for (ActionId id : {ActionId::Wait, ActionId::Wait, ActionId::AtkMelee, ActionId::Thunder})
        EXPECT_EQ(Shoot(id, *archer, *target, hits), nullptr);
    int lines = 0;
    // Wait was shot twice, so a single matching entry shows that the message is not repeated for
    // the same action.
    for (const auto& e : Logs().Entries())
        if (e.message.find("for Wait") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(ActionVisuals, ALandingShowsItsPowerAndASuperCriticalShowsTheStrongest) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 1);
    Step();
    struct Case {
        const char* name;
        ActionId id;
        bool superCritical;
        bool hit;
        // Power 1 gives 1 / 1.5 + 1 = 1.67, power 3 gives 3 and power 6 gives 5. A super critical
        // counts as 5, which raises a plain blow to 4.33. An empty list means that no impact is
        // shown.
        std::vector<float> hitScales;  // Hit2 at the impact spot: power / 1.5 + 1
    };
    const Case cases[] = {
        {"plain hit, P1", ActionId::AtkMelee, false, true, {1 / 1.5f + 1}},
        {"super critical of a P1 action", ActionId::AtkMelee, true, true, {5 / 1.5f + 1}},
        {"critical, P3", ActionId::AtkMeleeCritic, false, true, {3 / 1.5f + 1}},
        {"a miss shows nothing", ActionId::AtkMelee, false, false, {}},
        {"a missed critical still shows", ActionId::AtkMeleeCritic, false, false, {3 / 1.5f + 1}},
        {"a missed earthquake still shows", ActionId::Eathquake, false, false, {6 / 1.5f + 1}},
        {"a missed bow shot shows nothing", ActionId::AtkBow, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies from the previous case may still be active and would be counted as this one's.
        QuietParticles();
        Arena::Act(*attacker, c.id, {target});
        // Set once the action is under way and before OnActionHit, which takes the size of the
        // impact from it.
        attacker->ActionManager().SuperCritical = c.superCritical;
        view->OnActionHit(*attacker, *target, c.hit, !c.hit);
        const std::vector<float> scales = Playing(ParticleId::Hit2);
        ASSERT_EQ(scales.size(), c.hitScales.size());
        for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], c.hitScales[i], 1e-4);
        // The target's race adds its own particle to every landing shown.
        EXPECT_EQ(Playing(ParticleId::RaceGreenskinParticle).size(), c.hitScales.size());
        // Ends the action so that the next case can start its own on the same attacker.
        attacker->ActionManager().EndActionIfActing();
    }
}

TEST_F(ActionVisuals, FireballAndThunderWindUpsGrowWithTheirEvolution) {
    FighterEnemy* caster = arena.Enemy(NpcId::OrcSword, 5, false, false, 0);
    Step();
    struct Case {
        ActionId id;
        ParticleId load;
        float scale;
    };
    // The first four sizes follow step / 1.5 + 0.35 with step 0, 1 and 2: 0.35, 1.02 and 1.68.
    // BlueBall does not grow and plays at scale 1.
    for (const Case& c : {Case{ActionId::Fireball, ParticleId::LoadFireball, 0.35f},
                          Case{ActionId::FireballSuper, ParticleId::LoadFireball, 1 / 1.5f + 0.35f},
                          Case{ActionId::FireballMega, ParticleId::LoadFireball, 1.6833334f},
                          Case{ActionId::ThunderMega, ParticleId::LoadThunder, 1.6833334f},
                          Case{ActionId::BlueBall, ParticleId::LoadBlue, 1}}) {
        SCOPED_TRACE(engine::Str(c.id));
        QuietParticles();
        Arena::Act(*caster, c.id, {caster});
        // CurrData is dereferenced, so the caster must already be acting; Act has seen to that.
        view->OnActionInit(c.id, *caster, *caster->ActionManager().CurrData());
        const std::vector<float> scales = Playing(c.load);
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_NEAR(scales[0], c.scale, 1e-4);
        EXPECT_EQ(Playing(c.load).size(), 1u);
        caster->ActionManager().EndActionIfActing();
    }
    EXPECT_TRUE(Sounding("FireballInit"));
}

TEST_F(ActionVisuals, ACounterMovesTheCameraOnlyWithScreenShakeOn) {
    FighterEnemy* fighter = arena.Enemy(NpcId::OrcSword, 5, false, false, 0);
    Step();
    engine::Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    for (bool shake : {false, true}) {
        SCOPED_TRACE(shake ? "shake on" : "shake off");
        UserSettings::SetScreenShake(shake);
        QuietParticles();
        // The camera's normal size is 5, so starting at 5.4 makes even the return to normal
        // visible as a change.
        camera->SetOrthographicSize(5.4f);
        const engine::Vector3 before = camera->GetTransform().Position();
        view->Counter(*fighter->Anim());
        EXPECT_EQ(Playing(ParticleId::Counter).size(), 1u) << "the particle plays either way";
        EXPECT_TRUE(Sounding("Counter"));
        Seconds(0.2f);
        // Exact comparison is intended: with shaking off nothing may touch the camera, so both
        // values must be the very ones set or read before.
        const bool moved = camera->OrthographicSize() != 5.4f || camera->GetTransform().Position() != before;
        EXPECT_EQ(moved, shake);
        Seconds(0.6f);
        if (shake) {
            // The zoom settles at 5 and not at the 5.4 set above, while the position returns to
            // where it was.
            EXPECT_NEAR(camera->OrthographicSize(), 5, 1e-3) << "zoomed in and back";
            EXPECT_NEAR(camera->GetTransform().Position().x, before.x, 1e-3);
        }
    }
    // The setting is static and outlives this fixture, so it is switched on again for whatever
    // runs next.
    UserSettings::SetScreenShake(true);
}

// Hard hits in a burst: each punch replaces the one running, so the camera never rolls further
// than one hard hit rolls it alone (a small tilt), and it stands upright once the last punch ends.
TEST_F(ActionVisuals, ABurstOfHardHitsNeverRollsTheCameraPastOnePunchAndItEndsUpright) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 5, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 5, false, false, 1);
    Step();
    engine::Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    UserSettings::SetScreenShake(true);
    // Folds the angle into -180 to 180 before taking its size, because a small tilt to the other
    // side may read as nearly 360. For 350: 350 + 540 = 890, the remainder by 360 is 170, minus
    // 180 is -10, so the roll is 10.
    auto roll = [&] {
        const float z = std::fmod(camera->GetTransform().LocalEulerAngles().z + 540.f, 360.f) - 180.f;
        return std::fabs(z);
    };
    const auto& fx = arena.settings->Actions().HitFX();
    // The last hit effect in the settings serves as the hardest one, and its rotation value times
    // 45 is the largest tilt in degrees that the test accepts.
    const float hardest = fx.back().cameraRotation.value * 45;
    const float punchDuration = fx.back().cameraRotation.duration;
    float single = 0;
    // The single hit has to come first, since its peak is the measure for the bursts of 3 and 10.
    for (int hits : {1, 3, 10}) {
        SCOPED_TRACE(std::to_string(hits) + " hard hits in a second");
        float most = 0;
        // Spreads the hits over one second: ten hits leave 0.1 s between them, about six frames.
        const float gap = 1.f / static_cast<float>(hits);
        for (int i = 0; i < hits; ++i) {
            QuietParticles();  // the particles of ten hits in a second outrun their pools
            Arena::Act(*attacker, ActionId::AtkMeleeCritic, {target});
            // Makes each hit a super critical, so that the burst repeats the strong punch and not
            // a mild one.
            attacker->ActionManager().SuperCritical = true;
            view->OnActionHit(*attacker, *target, true, false);
            attacker->ActionManager().EndActionIfActing();
            for (float t = 0; t < gap; t += 1 / 60.f) {
                Step();
                // Sampled on each frame because the peak lies somewhere within the punch and would
                // be missed by looking only at its end.
                most = std::max(most, roll());
            }
        }
        if (hits == 1) single = most;
        EXPECT_GT(most, 0.f) << "a hard hit tilts the camera";
        EXPECT_LE(most, single + 1e-3f);
        // Holds the peak to absolute limits too. Comparing with the single hit alone would pass if
        // that one already rolled too far.
        EXPECT_LE(most, std::min(hardest, RUzevivur::CameraShake::MaxRoll) + 1e-3f);
        // Waits a whole punch after the last hit, so that even one started late has run out.
        Seconds(punchDuration);
        EXPECT_NEAR(roll(), 0, 1e-3f) << "upright after the last punch";
    }
}

TEST_F(ActionVisuals, EverySoundTheTableNamesHasARecipe) {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    for (const auto& [id, row] : data->Data()) {
        SCOPED_TRACE(engine::Str(id));
        // A row without a projectile contributes an empty name, and empty names are skipped
        // because they ask for no sound.
        for (const std::string& name : {row.sfxInit, row.sfxHappen, row.projData ? row.projData->sfxShoot : ""}) {
            if (!name.empty()) {
                EXPECT_TRUE(audio.GroupExists(name)) << name;
            }
        }
    }
}

// Progress must follow Start. The step begins at 1 and rises by one per melody, so the third
// reaches 4 and completes the capture.
TEST_F(ActionVisuals, ThreeMelodiesCaptureACreatureThatThenFadesAway) {
    FighterEnemy* fox = arena.Enemy(NpcId::FoxMountain, 5, false, false, 0);
    Step();
    FighterTaming& taming = *fox->Taming();
    int deaths = 0, gone = 0;
    fox->OnDie.Add([&](Fighter&) { ++deaths; });
    fox->Disappeared.Add([&] { ++gone; });
    taming.Start();
    EXPECT_EQ(taming.Step(), 1);
    for (int heart = 1; heart <= 3; ++heart) {
        SCOPED_TRACE(heart);
        QuietParticles();
        taming.Progress();
        EXPECT_EQ(taming.Step(), heart + 1);
        // Derives the effect from the heart's number: heart 2 gives HeartPoof1 + 1. This needs the
        // three heart particles to be consecutive in the enum.
        EXPECT_EQ(Playing(static_cast<ParticleId>(static_cast<int>(ParticleId::HeartPoof1) + heart - 1)).size(), 1u);
        EXPECT_EQ(taming.Captured(), heart == 3);
    }
    // A capture counts as a death: OnDie is raised once and the state is Dead, although the
    // creature goes on idling.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(fox->State().Dead);
    EXPECT_TRUE(fox->Anim()->IsPlayingType("idleFight")) << "idles slowly instead of falling";
    // One more melody must change neither the step nor the number of deaths, which is counted
    // again at the end.
    taming.Progress();
    EXPECT_EQ(taming.Step(), 4) << "nothing after the capture";
    // Allows up to 720 frames for the fading and stops as soon as Disappeared is raised. After
    // that only the counters are read, not the fox.
    for (int i = 0; i < 60 * 12 && gone == 0; ++i) Step();
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ActionVisuals, EveryEnvironmentHasABackgroundWithAGroundAndOnlyAsymmetricOnesFlip) {
    // A background listed here must have no "Flip" part, and one that is not listed must have it,
    // so a new symmetric environment has to be added.
    const std::set<Map::EnvironmentId> symmetric{Map::EnvironmentId::HillTop, Map::EnvironmentId::Cave};
    for (Map::EnvironmentId env : engine::EnumValues<Map::EnvironmentId>()) {
        if (env == Map::EnvironmentId::None) continue;
        SCOPED_TRACE(engine::Str(env));
        // The template is found by the enum's own name, so renaming an environment means renaming
        // its background too.
        engine::SceneObject* o = engine::Instantiate("Combat/Backgrounds/" + engine::Str(env));
        ASSERT_NE(o, nullptr);
        auto* bg = o->GetComponent<RUzevivur::ParalaxManager>();
        ASSERT_NE(bg, nullptr);
        EXPECT_NE(bg->GetLayer("Ground"), nullptr);
        EXPECT_NE(o->GetComponent<CombatBackgroundFx>(), nullptr);
        // The dressing that is not symmetric hangs under "Flip", which the background finds.
        EXPECT_EQ(bg->Flip() != nullptr, !symmetric.count(env));
        // Removes the background before the next is created, so that they do not pile up in the
        // scene.
        W().Destroy(o);
    }
}
