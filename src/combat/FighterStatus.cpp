/*
 * Applies statuses to one fighter and turns the status manager's ticks into damage, healing and
 * the end of a stun. Set binds the fighter and registers the tick and end actions, so it has to
 * come before the rest. AddStatus then rolls, stores the amounts the ticks will read and hands the
 * status to the manager. The amounts live here while the running statuses live in the manager, so
 * a change to one side must keep the other in step.
 */
#include "combat/FighterStatus.h"

#include <algorithm>

#include "combat/ActionView.h"
#include "combat/CombatDraw.h"
#include "combat/Fighter.h"
#include "combat/StatusGfx.h"
#include "engine/core/Resources.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"

namespace Combat {

FighterStatus::FighterStatus() : manager_(std::make_unique<RUzevivur::StatusManager<StatusId>>()) {}
FighterStatus::~FighterStatus() = default;

void FighterStatus::Init(engine::Ref<ActionView> actionDisplayer) { actionDisplayer_ = actionDisplayer; }

StatusGfx* FighterStatus::Gfx() const { return gfx_.Get(); }

void FighterStatus::Set(Fighter& fighter) {
    fighter_ = &fighter;
    // The template is read once and kept by the resources; each fighter gets its own copy.
    engine::SceneObject* gfx = engine::Instantiate(StatusGfx::TemplatePath);
    // A missing template is logged and replaced by a bare object, which gets its StatusGfx
    // component below, so the manager can still be bound and the events registered.
    if (!gfx) {
        engine::Log::Error("FighterStatus:: no " + std::string(StatusGfx::TemplatePath));
        gfx = engine::SceneObject::Create("StatusGFX");
    }
    StatusGfx* component = gfx->GetComponent<StatusGfx>();
    if (!component) component = gfx->AddComponent<StatusGfx>();
    component->Gather();
    gfx_ = component;
    Manager().Set(fighter.Owner(), *gfx);
    // The actions capture this, which stays valid because the class cannot be copied and owns the
    // manager they are given to. Shield has no tick action, only an end action that zeroes its
    // share.
    Manager()
        .SetEvents(StatusId::Burn, [this] { burnTick(); }, {})
        .SetEvents(StatusId::Regen, [this] { regenTick(); }, {})
        .SetEvents(StatusId::Shield, {}, [this] { shieldProtectRatio_ = 0; })
        .SetEvents(StatusId::Poison, [this] { poisonTick(); }, {})
        .SetEvents(StatusId::Stun, {}, [this] { stunEnd(); });
    gfx->GetTransform().SetPosition({0, 0, 0});
    gfx->GetTransform().SetLocalScale({4, 4, 4});
}

bool FighterStatus::IsPositive(StatusId id) {
    return std::find(Positive.begin(), Positive.end(), id) != Positive.end();
}

void FighterStatus::AddStatus(const Status& status, float power) {
    Fighter* owner = fighter_.Get();
    if (!owner || owner->State().Dead) return;
    const StatusId id = status.Id();
    const bool passed = CombatDraw::Chance(status.Chance());
    // Resistance is tried only once the chance has passed. A status outside the Positive list
    // stops here on either failure; a positive one goes on whatever the rolls gave.
    const bool resisted = passed && owner->TryResistStatus(id);
    if ((!passed || resisted) && !IsPositive(id)) return;

    if (auto it = Sfx::Combat::StatusStart.find(id); it != Sfx::Combat::StatusStart.end()) Sfx::Play(it->second, 1);

    std::string prefix;
    switch (id) {
        // A new burn replaces the old amount: power 10 gives 4 per tick.
        case StatusId::Burn: burnDmg_ = power * BurnDmgCoef; break;
        case StatusId::Poison:
            // Poison adds up, with at least 1 per dose: power 10 adds 2.5 and power 2 adds 1
            // instead of 0.5, so from zero both together tick for 3.5 and show "x2".
            poisonDmg_ += std::max(1.f, power * PoisonDmgCoef);
            poisonStack_ += 1;
            prefix = "x" + std::to_string(static_cast<int>(poisonStack_));
            break;
        case StatusId::Shield: shieldProtectRatio_ = power; break;
        case StatusId::Strong: Manager().Remove(StatusId::Weak); break;
        case StatusId::Weak: Manager().Remove(StatusId::Strong); break;
        default: break;
    }
    // Comes after the switch, which builds the poison prefix and removes the opposite of strong or
    // weak.
    Manager().Add(id, status.Duration(), prefix);
}

void FighterStatus::AddStatus(const std::vector<Status>& statuses, float power) {
    for (const Status& s : statuses) AddStatus(s, power);
}

void FighterStatus::CountTurn() { Manager().CountTurn(); }

// Poison adds to the stored amount, so without the zeros a new poison after a cure would start on
// top of the old doses.
void FighterStatus::RemoveNegative() {
    Manager().RemoveMany(Negative);
    burnDmg_ = 0;
    poisonDmg_ = 0;
    poisonStack_ = 0;
}

void FighterStatus::RemovePositive() {
    Manager().RemoveMany(Positive);
    shieldProtectRatio_ = 0;
}

// Clears only the amounts; it does not touch the statuses held by the manager.
void FighterStatus::Reset() {
    burnDmg_ = 0;
    poisonDmg_ = 0;
    poisonStack_ = 0;
    shieldProtectRatio_ = 0;
}

void FighterStatus::Stop() { Manager().Stop(); }

void FighterStatus::burnTick() {
    Fighter* owner = fighter_.Get();
    // The last loop of a burn shows and deals nothing. Regeneration has the same test, poison does
    // not.
    if (!owner || Manager().IsLastLoop(StatusId::Burn)) return;
    if (ActionView* fx = actionDisplayer_.Get()) fx->OnStatusApply(StatusId::Burn, *owner);
    owner->GetDamage(burnDmg_, DmgText::Dot);
}

void FighterStatus::regenTick() {
    Fighter* owner = fighter_.Get();
    if (!owner || Manager().IsLastLoop(StatusId::Regen)) return;
    if (ActionView* fx = actionDisplayer_.Get()) fx->OnStatusApply(StatusId::Regen, *owner);
    owner->GetHeal(RegenCoef);
}

void FighterStatus::poisonTick() {
    Fighter* owner = fighter_.Get();
    if (!owner) return;
    if (ActionView* fx = actionDisplayer_.Get()) fx->OnStatusApply(StatusId::Poison, *owner);
    owner->GetDamage(poisonDmg_, DmgText::Dot);
}

void FighterStatus::stunEnd() {
    Fighter* owner = fighter_.Get();
    if (!owner) return;
    if (RUzevivur::ZBAnimation* a = owner->Anim()) a->CancelPulse();
    owner->Idle();
}

void FighterStatus::UpdateGfxPos() {
    Fighter* owner = fighter_.Get();
    if (!owner) return;
    const engine::Vector3 above = owner->AbovePos();
    const engine::Vector3 core = owner->CorePos();
    Manager().SetParticlePos(StatusId::Confused, above);
    Manager().SetParticlePos(StatusId::Stun, above);
    Manager().SetParticlePos(StatusId::Poison, above, core);
    Manager().SetParticlePos(StatusId::Burn, core);
    Manager().SetParticlePos(StatusId::Shield, core);
    Manager().SetParticlePos(StatusId::Regen, core);
}

void FighterStatus::UpdateSortingOrder(int fighterSortingOrder) {
    // One above the fighter's own order, so 10 gives 11 and these particles draw in front of the
    // figure.
    if (StatusGfx* g = gfx_.Get())
        for (auto& ref : g->Above())
            if (engine::Renderer* r = ref.Get()) r->SetSortingOrder(fighterSortingOrder + 1);
}

}  // namespace Combat
