/*
 * Builds and serves the table that tells ActionView what each action looks and sounds like. The
 * constructor fills the race particles, and Init adds one row per action and the flash colours of
 * three statuses, so Init must run before lookups by action or colour can succeed. Rows are added
 * through add, which refuses duplicates; projectile actions also carry a shared block of flight
 * data. Lookups come in two kinds: some return null or an empty list for a missing entry, others
 * throw.
 */
#include "combat/ActionViewData.h"

#include <stdexcept>

#include "state/CombatSettings.h"
#include "engine/core/Log.h"

namespace Combat {

using Impact = RUzevivur::Projectile::Impact;
using P = ParticleId;

// This table needs no settings, so it is ready before Init. Vize and Other share one particle.
ActionViewData::ActionViewData() {
    raceHitParticles_ = {
        {::Race::Vize, {P::RaceVizeParticle}},
        {::Race::GreenSkin, {P::RaceGreenskinParticle}},
        {::Race::Beast, {P::RaceBeastParticle}},
        {::Race::Rock, {P::HitRock}},
        {::Race::Other, {P::RaceVizeParticle}},
    };
}

// The block is shared and const: rows can hold it through a pointer, and none can change it for
// another.
std::shared_ptr<const ProjFxDataStru> ActionViewData::addProj(float speed, ParticleId shootParticle,
                                                              std::string sfxShoot, const Impact& impact,
                                                              bool fromScale) {
    return std::make_shared<const ProjFxDataStru>(speed, shootParticle, std::move(sfxShoot), impact, fromScale);
}

void ActionViewData::add(ActionId id, HitPower hitPower, ParticleId init, ParticleId hit, std::string sfxInit,
                         std::string sfxHappen, bool alwaysShowImpact,
                         std::shared_ptr<const ProjFxDataStru> projData) {
    // Without this test a repeated id would go unnoticed, because emplace keeps the first entry
    // and drops the second.
    if (data_.count(id)) throw std::invalid_argument("ActionViewData: a second row for " + engine::Str(id));
    data_.emplace(id, ActionFxDataStru(hitPower, init, hit, std::move(sfxInit), std::move(sfxHappen),
                                       alwaysShowImpact, std::move(projData)));
}

// The first call decides everything, including the colours, so the settings should be at hand by
// then: a later call with them is ignored. A second pass would otherwise throw on its first row,
// as add refuses an id that is already there.
void ActionViewData::Init(engine::Ref<CombatSettings> setting) {
    if (built_) {
        engine::Log::Error("ActionViewData: the table is built once; a second Init is ignored");
        return;
    }
    built_ = true;
    using A = ActionId;
    using H = HitPower;
    const Impact allZero{};
    const P no = P::None;
    const bool yes = true;
    const bool nope = false;
    // Leaving out the last argument gives a row without flight data, and ActionView::OnActionShoot
    // returns nullptr for such an action.
    auto row = [this](A id, H power, P init, P hit, const char* sfxInit, const char* sfxHappen, bool always,
                      std::shared_ptr<const ProjFxDataStru> proj = nullptr) {
        add(id, power, init, hit, sfxInit, sfxHappen, always, std::move(proj));
    };
    // Bare rows name no particle and no sound, yet they matter: with a row, ActionView still plays
    // the weapon swing and status loads, and a landed hit still gets the screen feedback of its
    // power. Without one it would stop early and log the action.
    auto bare = [&row](std::initializer_list<A> ids, H power) {
        for (A id : ids) row(id, power, P::None, P::None, "", "", false);
    };

    // The evolutions differ in power alone here: P2, then P3, then P5. Each power used in this
    // table needs an entry in the settings' HitFX list, or showing the hit throws.
    bare({A::Bash}, H::P2);
    bare({A::BashSuper}, H::P3);
    bare({A::BashMega}, H::P5);
    // The three poisons fly the AtkBowPoison template, chosen by ActionView::ProjectileKind, with
    // the speed of 22 given here.
    row(A::Poison, H::P2, no, P::Hit2, "BowDraw", "ArrowHit", nope, addProj(22, P::HitSmall, "BowShoot", allZero, false));
    row(A::PoisonSuper, H::P3, no, P::Hit2, "BowDraw", "ArrowHit", nope,
        addProj(22, P::HitSmall, "BowShoot", allZero, false));
    row(A::PoisonMega, H::P5, no, P::Hit2, "BowDraw", "ArrowHit", nope,
        addProj(22, P::HitSmall, "BowShoot", allZero, false));
    row(A::OmnivizeBow, H::P4, no, P::ExplosionBlue, "BowDraw", "ArrowHitCritic", nope,
        addProj(45, P::Hit1, "BowShootCritic", Impact::Arrow, false));
    row(A::OmnivizeMelee, H::P3, no, P::ExplosionBlue, "", "", nope);
    // The flag set to yes makes the impact show even when the blow is dodged or blocked.
    // OmnivizeMelee and OmnivizeBow leave it off, so a miss with them shows no impact.
    row(A::OmnivizeMagic, H::P4, P::LoadBlue, P::ExplosionBlueNova, "FireballInit", "FireballHitMega", yes,
        addProj(30, P::ExplosionBlueSmall, "SpellShoot", Impact::Magic, false));
    row(A::Fireball, H::P2, P::LoadFireball, P::ExplosionFireball, "FireballInit", "FireballHit", nope,
        addProj(12, P::ExplosionFireSmall, "SpellShoot", Impact::None, false));
    row(A::FireballSuper, H::P3, P::LoadFireball, P::ExplosionFireballSuper, "FireballInit", "FireballHitSuper", nope,
        addProj(13, P::ExplosionFireSmall, "SpellShootSuper", Impact::None, false));
    row(A::FireballMega, H::P5, P::LoadFireball, P::ExplosionFireballMega, "FireballInit", "FireballHitMega", yes,
        addProj(13, P::ExplosionFireSmall, "SpellShootMega", Impact::None, false));
    bare({A::Heal, A::HealSuper, A::HealMega, A::Shield}, H::P1);
    bare({A::ShieldSuper}, H::P2);
    bare({A::ShieldMega}, H::P3);
    // The thunders have no flight data, in line with ActionHelper::IsNotProjectile, which picks
    // them out by their prefix. Their row names no impact particle either: the bolt is found by
    // the action's name in OnActionShootNotProj.
    row(A::Thunder, H::P2, P::LoadThunder, no, "ThunderInit", "ThunderHit", yes);
    row(A::ThunderSuper, H::P3, P::LoadThunder, no, "ThunderInit", "ThunderHitSuper", yes);
    row(A::ThunderMega, H::P6, P::LoadThunder, no, "ThunderInit", "ThunderHitMega", yes);
    bare({A::SwordSpecial, A::BluntSpecial}, H::P2);
    row(A::SpearSpecial, H::P2, no, no, "Spin", "", nope);
    bare({A::DaggersSpecial}, H::P2);
    bare({A::GreatSpecial}, H::P3);
    row(A::StaffSpecial, H::P2, P::LoadBlue, P::ExplosionBlueNova, "FireballInit", "FireballHit", nope,
        addProj(12, P::ExplosionBlueSmall, "SpellShoot", Impact::Magic, false));
    bare({A::AtkMelee, A::AtkMeleeAlt}, H::P1);
    bare({A::AtkMeleeCounter}, H::P2);
    // The ground impact and slam of a critical melee blow show on a miss too, unlike the plain
    // melee rows above.
    for (A id : {A::AtkMeleeCritic, A::AtkMeleeCriticAlt}) row(id, H::P3, no, P::GroundHitRock, "", "SlamBig", yes);
    bare({A::AtkMeleeQuick, A::AtkMeleeFire, A::AtkMeleePoison}, H::P2);
    bare({A::AtkSelf}, H::P1);
    row(A::AtkBow, H::P1, no, P::Hit2, "BowDraw", "ArrowHit", nope,
        addProj(30, P::HitSmall, "BowShoot", Impact::Arrow, false));
    // The counter borrows the plain arrow's template but keeps its own row, so it flies at 45
    // where AtkBow flies at 30.
    row(A::AtkBowCounter, H::P1, no, P::Hit2, "BowDraw", "ArrowHit", nope,
        addProj(45, P::Hit1, "BowShoot", Impact::Arrow, false));
    // Both rows fly copies from the AtkBowCritic pool; addProj runs inside the loop, so each row
    // has its own block of flight data.
    for (A id : {A::AtkBowCritic, A::AtkBowCriticTriple})
        row(id, H::P3, no, P::ExplosionBlue, "BowDraw", "ArrowHitCritic", nope,
            addProj(45, P::Hit1, "BowShootCritic", Impact::Arrow, false));
    for (A id : {A::AtkBowFire, A::AtkBowPoison})
        row(id, H::P2, no, P::Hit2, "BowDraw", "ArrowHit", nope, addProj(22, P::HitSmall, "BowShoot", allZero, false));
    // These two ids are the ones whose projectile takes the look of the attacker's weapon in
    // OnActionShoot; AtkThrowSpear below keeps its template's sprite.
    for (A id : {A::AtkThrow, A::AtkThrowConfusion})
        row(id, H::P1, no, P::Hit2, "ArrowDraw", "ThrowingHit", nope,
            addProj(20, P::HitSmall, "SwingShort", Impact::Throw, false));
    row(A::AtkThrowSpear, H::P1, no, P::Hit2, "ArrowDraw", "ThrowingHit", nope,
        addProj(20, P::HitSmall, "SwingShort", allZero, false));
    row(A::PoisonBolt, H::P1, no, P::Hit2, "", "", nope, addProj(11, P::Hit1, "SpellShoot", Impact::Magic, false));
    row(A::BurnSelf, H::P2, no, no, "", "FireballHit", nope);
    row(A::Confusion, H::P1, P::LoadConfusion, no, "SpellInit", "SpellHit", nope,
        addProj(9, no, "SpellShoot", Impact::None, false));
    bare({A::CureAlly}, H::P0);
    row(A::Eathquake, H::P6, no, P::GroundHitRockHuge, "", "SlamBig", yes);
    row(A::SelfExplodeMega, H::P5, no, P::ExplosionFireballMega, "FireballInit", "FireballHitMega", yes);
    bare({A::HealAllAllies}, H::P2);
    bare({A::HealAlly}, H::P0);
    bare({A::HealCureAllAllies}, H::P2);
    bare({A::HealCureAlly}, H::P1);
    row(A::BlueBall, H::P2, P::LoadBlue, P::ExplosionBlueNova, "FireballInit", "FireballHit", nope,
        addProj(12, P::ExplosionBlueSmall, "SpellShoot", Impact::Magic, false));
    // BlueFlame has no flight data: its particle plays at the attacker, and ActionHelper counts it
    // as neither a projectile nor deflectable.
    row(A::BlueFlame, H::P5, no, P::ExplosionBlueNova, "FireballInit", "FireballHitMega", nope);
    row(A::BlueMeteorCritic, H::P5, P::LoadMeteor, P::ExplosionMeteor, "FireballInit", "FireballHitMega", yes,
        addProj(13, P::ExplosionBlueSmall, "SpellShootMega", Impact::None, false));
    bare({A::Regen}, H::P0);
    bare({A::RegenAllAllies}, H::P2);
    bare({A::RegenAlly}, H::P1);
    bare({A::ShieldAllAllies}, H::P2);
    bare({A::ShieldAlly}, H::P1);
    row(A::Strong, H::P3, no, no, "", "SlamSmall", nope);
    bare({A::StrongAllAllies}, H::P2);
    bare({A::StrongAlly}, H::P1);
    for (A id : {A::Weak, A::WeakAll}) row(id, H::P2, P::Scream, no, "", "SpellHit", nope);
    // The potions differ in their drinking sound, and only the second has a particle when it takes
    // effect.
    row(A::Potion1, H::P0, no, no, "PotionOpen", "Potion1", nope);
    row(A::Potion2, H::P0, no, P::PotionReset, "PotionOpen", "Potion2", nope);
    row(A::Potion3, H::P0, no, no, "PotionOpen", "Potion3", nope);

    // Without settings the three status colours fall back to white, so the table is complete
    // either way. Each flash lasts 0.3.
    const CombatSettings* s = setting.Get();
    const engine::Color white{1, 1, 1, 1};
    // The keys are status names as text, and the colour lookups below match them exactly. Any
    // other status has no flash colour.
    hitColors_.emplace("Regen", FlashColorDataStru(s ? s->Actions().HealColor() : white, 0.3f));
    hitColors_.emplace("Poison", FlashColorDataStru(s ? s->Actions().PoisonColor() : white, 0.3f));
    hitColors_.emplace("Burn", FlashColorDataStru(s ? s->Actions().BurnColor() : white, 0.3f));
}

// The lookup for callers that accept a missing row, such as ActionView, which logs it and goes on.
const ActionFxDataStru* ActionViewData::Find(ActionId id) const {
    auto it = data_.find(id);
    return it == data_.end() ? nullptr : &it->second;
}

// For callers that cannot go on without a row: a missing id throws with its name in the message.
const ActionFxDataStru& ActionViewData::Get(ActionId id) const {
    if (const ActionFxDataStru* row = Find(id)) return *row;
    throw std::out_of_range("ActionViewData has no row for " + engine::Str(id));
}

// The strict form of the colour lookup: a missing name throws.
const FlashColorDataStru& ActionViewData::hitColor(std::string_view name) const {
    auto it = hitColors_.find(name);
    if (it == hitColors_.end()) throw std::out_of_range("ActionViewData has no hit colour for " + std::string(name));
    return it->second;
}

// The lenient form: a missing name logs an error on each call and returns nullptr, so the caller
// can skip the flash.
const FlashColorDataStru* ActionViewData::findHitColor(std::string_view name) const {
    auto it = hitColors_.find(name);
    if (it != hitColors_.end()) return &it->second;
    engine::Log::Error("ActionViewData has no hit colour for " + std::string(name));
    return nullptr;
}

// A race without an entry gets a static empty list. The reference stays valid after the call, and
// a loop over it does nothing.
const std::vector<ParticleId>& ActionViewData::GetRaceParticles(::Race race) const {
    static const std::vector<ParticleId> none;
    auto it = raceHitParticles_.find(race);
    return it == raceHitParticles_.end() ? none : it->second;
}

}  // namespace Combat
