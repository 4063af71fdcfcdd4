/*
 * Turns the moments of a fight into particles, sounds, flashes, camera moves and flying
 * projectiles. Init has to run first: it stores the shared collaborators and fills one projectile
 * pool for each action that has a template file. After that, the handlers look up the action's row
 * in the visuals table and play what it names, and a blow or cast passes its power to displayHitFx
 * for the screen feedback. OnActionShoot combines a row, which gives speed, sound and impact, with
 * a pool, which gives the object to fly. Absent rows, templates or scene objects mostly mean that
 * an effect is skipped, while a hit power outside the settings table throws.
 */
#include "combat/ActionView.h"

#include "combat/ActionDataStru.h"
#include "combat/ActionHelper.h"
#include "combat/ActionViewData.h"
#include "state/CombatSettings.h"
#include "combat/Fighter.h"
#include "combat/FighterAction.h"
#include "combat/FighterStatus.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentHelper.h"
#include "state/SkillStats.h"
#include "library/Maths.h"
#include "library/ZBTime.h"
#include "library/UserSettings.h"
#include "library/CameraShake.h"
#include "presentation/ParalaxManager.h"
#include "presentation/Particles.h"
#include "ui/ScreenWhite.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"

ENGINE_REGISTER(Combat::ActionView)
ENGINE_INJECT(Combat::ActionView)

namespace Combat {

using RUzevivur::Projectile;
using engine::Vector3;

ActionView::ActionView() = default;
ActionView::~ActionView() = default;

void ActionView::Init(engine::Ref<CombatSettings> combatSettings, std::shared_ptr<ActionViewData> dataView,
                      engine::Ref<RUzevivur::ScreenWhite> flashScreen, std::shared_ptr<SkillStats> skillStats) {
    combatSettings_ = combatSettings;
    skillStats_ = std::move(skillStats);
    dataView_ = std::move(dataView);
    flashScreen_ = flashScreen;
    // Drops the pools of an earlier Init, so a repeated call starts from an empty map.
    actionPrefab_.clear();
    // The loop relies on Flute being the highest id that can have a template; an id numbered after
    // it would get no pool.
    for (int i = 0; i <= static_cast<int>(ActionId::Flute); ++i) {
        const auto id = static_cast<ActionId>(i);
        const std::string path = ActionsPath + engine::Str(id);
        // An id without a template gets no map entry at all, which is how Pool later tells that
        // nothing can fly for it.
        if (!engine::Resources::FindFile(path, {".json"})) continue;
        RUzevivur::Pool<Projectile>& pool = actionPrefab_[id];
        engine::Ref<ActionView> self = this;
        // The pool keeps this maker and calls it again whenever it needs another copy, so it
        // captures the view through a Ref and checks it each time, and holds its own copy of the
        // path.
        pool.Set(
            [self, path]() -> Projectile* {
                ActionView* view = self.Get();
                if (!view) return nullptr;
                engine::SceneObject* o = engine::Instantiate(path, &view->Owner());
                if (!o) return nullptr;
                Projectile* p = o->GetComponent<Projectile>();
                // A template without a Projectile is of no use to the pool, so the object just
                // made is destroyed here rather than left under the view.
                if (!p) {
                    engine::Log::Error("ActionView: the template " + path + " has no Projectile", o);
                    engine::World::Current().Destroy(o);
                    return nullptr;
                }
                // A new copy starts inactive, so it does not show in the scene before it is shot.
                o->SetActive(false);
                return p;
            },
            &Owner());
        // Copies ready before the first shot, set up (the view may sleep while the fight starts)
        // and with room for their hit handler: one more for a shot that leaves while the last
        // still flies (three for the triple critical's arrows); more only when more overlap.
        const size_t ready = id == ActionId::AtkBowCritic ? 3 : 2;
        pool.Fill(ready, [](Projectile& p) {
            p.ForceAwake();
            p.OnHitTarget.Reserve(1);
        });
        // The list is empty when the maker failed for each copy, for example on a template without
        // a Projectile; front() would then be invalid.
        if (Projectile* first = pool.Items().empty() ? nullptr : pool.Items().front().Get())
            first->Owner().SetName(engine::Str(id));
    }
}

// The pools go before the base class tears the behaviour down.
void ActionView::OnDestroy() {
    actionPrefab_.clear();
    ZBBehaviour::OnDestroy();
}

// Null until a scene sets a background; DecisiveDeath then leaves out the shake.
RUzevivur::ParalaxManager* ActionView::Background() const { return background_.Get(); }
void ActionView::SetBackground(RUzevivur::ParalaxManager* background) { background_ = background; }

// Maps only the object that flies, not its data: OnActionShoot still reads the row of the original
// id. Poison, for example, takes a copy from the AtkBowPoison pool but keeps the speed and sounds
// of its own row. The result is not mapped a second time, so each case must name an id that has a
// template itself.
ActionId ActionView::ProjectileKind(ActionId id) {
    switch (id) {
        case ActionId::AtkBowCriticTriple: return ActionId::AtkBowCritic;
        case ActionId::AtkThrowConfusion: return ActionId::AtkThrow;
        case ActionId::Poison:
        case ActionId::PoisonSuper:
        case ActionId::PoisonMega: return ActionId::AtkBowPoison;
        case ActionId::AtkBowCounter: return ActionId::AtkBow;  // the counter flies the plain arrow
        default: return id;
    }
}

// Uses find rather than operator[], which would insert an empty pool for an unknown kind and make
// it look available.
RUzevivur::Pool<Projectile>* ActionView::Pool(ActionId kind) {
    auto it = actionPrefab_.find(kind);
    return it == actionPrefab_.end() ? nullptr : &it->second;
}

// The counter belongs to the id alone, not to the pair of id and text: once "visuals" has been
// logged for an action, a later "projectile row" for the same action stays silent.
void ActionView::logMissing(ActionId id, const char* what) {
    if (logged_[id]++ == 0) engine::Log::Info("ActionView: no " + std::string(what) + " for " + engine::Str(id));
}

// A missing table is treated like a missing row, so callers need just one null test.
const ActionFxDataStru* ActionView::row(ActionId id) {
    const ActionFxDataStru* fx = dataView_ ? dataView_->Find(id) : nullptr;
    if (!fx) logMissing(id, "visuals");
    return fx;
}

namespace {

using RUzevivur::Particles;
using RUzevivur::ZBAnimation;

// Picks a random sign, so that repeated shakes and rolls do not all lean the same way.
int signOf() { return engine::Random::CosmeticRange(0, 2) == 1 ? -1 : 1; }

// A fighter without an animation falls back to its transform's position, so effects still have a
// place to appear.
Vector3 bonePoint(const Fighter& f) { return f.Anim() ? f.Anim()->BonePointPos() : f.GetTransform().Position(); }

/// Loads shown on the weapon: the sorting layer is forced when the figure hangs under another object.
bool hasParent(const ZBAnimation* anim) { return anim && anim->GetTransform().Parent() != nullptr; }

// The scale is applied to the system that Play returned; when it returns none, there is nothing to
// scale.
void playScaled(ParticleId id, Vector3 pos, float scale) {
    if (engine::ParticleSystem* p = Particles::Play(id, pos)) p->GetTransform().SetLocalScale(Vector3{scale, scale, scale});
}

// Returns a reference, so the value for a missing status is a static string that outlives the
// call; a local one would dangle.
const std::string& tableSound(const std::map<StatusId, std::string>& table, StatusId id) {
    static const std::string none;
    auto it = table.find(id);
    return it == table.end() ? none : it->second;
}

}  // namespace

// The numeric value of the power is the index into the settings' HitFX table, so the order of that
// table must follow the enum. Without settings nothing is shown.
void ActionView::displayHitFx(HitPower hitPower, Fighter* target, bool hitSuccess) {
    const CombatSettings* settings = combatSettings_.Get();
    if (!settings) return;
    const std::vector<HitFXData>& table = settings->Actions().HitFX();
    // A negative power would become a huge index here and fail the same range test as one that is
    // too large.
    const auto index = static_cast<size_t>(hitPower);
    if (index >= table.size())
        throw std::out_of_range("ActionView: no hit feedback for " + engine::Str(hitPower) + " in the settings");
    const HitFXData& fx = table[index];
    if (RUzevivur::ScreenWhite* flash = flashScreen_.Get())
        flash->Flash(fx.screenColorFlash.color, fx.screenColorFlash.duration);
    // The roll goes left or right at random: a table value of 0.1 gives 0.1 * 45 = 4.5 or -4.5.
    const int sign = signOf();
    RUzevivur::CameraShake::Rotation(fx.cameraRotation.value * 45 * static_cast<float>(sign), fx.cameraRotation.duration,
                                     fx.cameraRotation.vibrato, fx.cameraRotation.elasticity);
    // An action that shows its impact even on a miss still flashes the screen and rolls the
    // camera, but the target's body lights up only when the blow landed.
    if (target && hitSuccess)
        if (ZBAnimation* anim = target->Anim())
            anim->PulseAllSlot(fx.targetColorFlash.color, fx.targetColorFlash.color.a, fx.targetColorFlash.duration,
                               engine::Ease::Linear);
}

// Two yoyo loops mean one trip out and one back, so the whole move takes twice the duration:
// Counter's 0.25 makes 0.5 in all.
void ActionView::FocusCamera(float xOffset, float orthoSize, float duration) {
    if (!UserSettings::ScreenShake()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // A zoom still running is stopped and the size put back to 5 before the new one starts. The
    // yoyo returns to the size it started from, so starting in mid-zoom would leave the camera at
    // the wrong size.
    engine::Tweens::KillTarget(camera);
    engine::Tweens::KillTarget(camera->GetTransform());
    camera->SetOrthographicSize(5);
    engine::Tweens::OrthoSize(*camera, orthoSize, duration).SetEase(engine::Ease::OutQuart).SetLoops(2, engine::LoopType::Yoyo);
    engine::Tweens::Move(camera->GetTransform(), Vector3{xOffset, 0, -10}, duration)
        .SetEase(engine::Ease::OutBack)
        .SetLoops(2, engine::LoopType::Yoyo);
}

// An action without a row shows nothing here, not even the weapon swing or the status loads, which
// do not come from the row itself. This is why silent actions still have rows in the table.
void ActionView::OnActionInit(ActionId id, Fighter& fighter, const ActionDataStru& actionData) {
    const ActionFxDataStru* fx = row(id);
    if (!fx) return;
    ZBAnimation* anim = fighter.Anim();
    const Vector3 bone = bonePoint(fighter);
    // IsType matches by prefix, so the Super and Mega forms take this branch too and differ
    // through their evolution number.
    if (ActionHelper::IsType(id, {SkillId::Fireball, SkillId::Thunder})) {
        // The enum's number drives the formulas. With e = 0 the sound gets 0.6 and 2 and the
        // particle scale is 0.35; with e = 2 they are about 1.27, 1 and 1.68. Renumbering
        // SkillEvolution would change both sound and size.
        const float e = static_cast<float>(ActionHelper::GetEvolution(id));
        Sfx::Play(fx->sfxInit, e / 3 + 0.6f, 2 - 0.5f * e);
        playScaled(fx->particleInit, bone, e / 1.5f + 0.35f);
    } else {
        Sfx::Play(fx->sfxInit, 1);
        Particles::Play(fx->particleInit, bone);
    }
    if (actionData.Reach() == Reach::Melee) {
        const std::string part = fighter.CurrMeleePart();
        if (part.empty()) {
            Sfx::Play(Sfx::Combat::SwingShort);
        } else {
            // A prefix test, so AtkMeleeCriticAlt counts as critical like AtkMeleeCritic.
            const bool critic = engine::Str(id).rfind("AtkMeleeCritic", 0) == 0;
            const auto& table = critic ? Sfx::Combat::WeaponInitCritic : Sfx::Combat::WeaponInit;
            // A weapon part without an entry in the table makes no swing sound.
            if (auto it = table.find(part); it != table.end()) Sfx::Play(it->second);
        }
    }
    if (const auto& statuses = actionData.Status()) {
        // Null without settings: the load particles below still play, and only the coloured pulse
        // of the weapon is left out.
        const ActionSettings* colours = combatSettings_ ? &combatSettings_->Actions() : nullptr;
        for (const Status& status : *statuses) {
            // Only a status that is certain to be tried is announced on the weapon: one with a
            // chance of 50 shows no load, as the wind-up would promise an effect that may not
            // come.
            if (status.Chance() < 100) continue;
            Sfx::Play(tableSound(Sfx::Combat::StatusLoad, status.Id()));
            const bool force = hasParent(anim);
            switch (status.Id()) {
                case StatusId::Poison:
                    Particles::Play(ParticleId::LoadPoison, bone, 0, "particles1", force);
                    if (anim && colours) anim->PulseSlot("Weapon", colours->PoisonColor(), 1, 0.5f, engine::Ease::InQuad);
                    break;
                case StatusId::Burn:
                    Particles::Play(ParticleId::LoadBurn, bone, 0, "particles1", force);
                    if (anim && colours) anim->PulseSlot("Weapon", colours->BurnColor(), 1, 0.5f, engine::Ease::InQuad);
                    break;
                case StatusId::Confused: Particles::Play(ParticleId::LoadConfusion, bone, 0, "particles1", force); break;
                default: break;
            }
        }
    }
}

// A cast has no single target to light up, so it passes none and gets just the screen flash and
// the camera roll of its row's power.
void ActionView::OnActionCast(Fighter& caster) {
    const ActionFxDataStru* fx = row(caster.ActionManager().CurrId);
    if (!fx) return;
    Particles::Play(fx->particleHappen, caster.CorePos());
    Sfx::Play(fx->sfxHappen);
    displayHitFx(fx->hitPower, nullptr, false);
}

void ActionView::OnActionShootNotProj(ActionId id, Fighter& attacker, Fighter& target) {
    // The particle is found by name: an action shown this way needs a ParticleId spelled exactly
    // like its ActionId, and without one it is logged and skipped.
    const auto particle = engine::TryToEnum<ParticleId>(engine::Str(id));
    if (!particle) {
        logMissing(id, "particle");
        return;
    }
    if (id == ActionId::Thunder) {
        engine::ParticleSystem* p = Particles::Play(*particle, target.Display().PosOrigin());
        if (!p) return;
        const Vector3 core = target.CorePos();
        p->GetTransform().SetPosition(core);
        // Only the child named Lightning is turned, by the angle between the target's core and the
        // attacker's bone point. The y angle alone is replaced, so the tilt set in the template on
        // the other axes stays.
        if (engine::SceneObject* lightning = p->Owner().FindChild("Lightning")) {
            const float angle = RUzevivur::Maths::Angle360(core.XY(), bonePoint(attacker).XY());
            Vector3 euler = lightning->GetTransform().LocalEulerAngles();
            euler.y = -angle;
            lightning->GetTransform().SetLocalEulerAngles(euler);
        }
    } else if (id == ActionId::BlueFlame) {
        Particles::Play(*particle, bonePoint(attacker));
    } else {
        Particles::Play(*particle, target.GetTransform().Position());
    }
}

// Runs once for each target, after the outcome is known. The event is raised before any lookup, so
// listeners hear of blows whose action has no row.
void ActionView::OnActionHit(Fighter& attacker, Fighter& target, bool hit, bool dodged) {
    HitShown.Invoke(attacker, target, hit, dodged);
    FighterAction& action = attacker.ActionManager();
    const ActionFxDataStru* fx = row(action.CurrId);
    if (!fx) return;
    // Without current action data the blow counts as not melee: no reordering and no weapon sound,
    // and the impact particle goes to the main target's side.
    const Reach reach = action.CurrData() ? action.CurrData()->Reach() : Reach::None;
    if (hit && target.Status().Has(StatusId::Shield)) {
        target.Status().Manager().PlayInitGfx(StatusId::Shield);
        Sfx::Play(tableSound(Sfx::Combat::Status, StatusId::Shield));
    }
    // Puts a melee attacker one step in front of the target. This stands before the early return
    // below, so it also happens on a dodged or blocked blow.
    if (reach == Reach::Melee && target.Anim()) attacker.SetSortingOrder(target.Anim()->SortOrder() + 1);
    if (!hit && !fx->alwaysShowImpact) return;

    // A super-critical strike replaces the row's power, which affects both the screen feedback and
    // the size of the hit particle.
    const HitPower power = action.SuperCritical ? HitPower::P5 : fx->hitPower;
    displayHitFx(power, &target, hit);

    const Direction direction = action.CurrData() ? action.CurrData()->Direction() : Direction::Front;
    const Vector3 spot = CombatSettings::ImpactSpot(direction);
    const Vector3 pos = target.GetTransform().Position();
    const Vector3 impact{pos.x + spot.x, pos.y + spot.y, 0};
    // Size grows with the power's number: a value of 3 gives 3 / 1.5 + 1 = 3.
    playScaled(ParticleId::Hit2, impact, static_cast<float>(power) / 1.5f + 1);
    if (dataView_)
        for (ParticleId p : dataView_->GetRaceParticles(target.Race())) Particles::Play(p, impact);

    if (reach != Reach::Melee) {
        // Where the projectile was aimed: just in front of the main target, at chest height.
        const Fighter* main = action.CurrMainTarget() ? action.CurrMainTarget() : &target;
        const float d = static_cast<float>(action.Direction());
        Particles::Play(fx->particleHappen, main->GetTransform().Position() + Vector3{0.4f * d, 1.25f, 0});
    } else {
        Particles::Play(fx->particleHappen, pos);
    }

    if (attacker.IsHero() && reach == Reach::Melee && skillStats_) {
        // The burst and its sound both follow the hero's ratio: 0.5 gives 3.5 * 0.5 = 1.75. A
        // ratio of 0 skips them, as does any weapon part other than Staff.
        const float ratio = skillStats_->MagicMeleeRatio();
        if (ratio > 0 && attacker.CurrMeleePart() == "Staff") {
            playScaled(ParticleId::ExplosionBlueNova, pos, 3.5f * ratio);
            Sfx::Play(Sfx::Combat::FireballHit, 3.5f * ratio);
        }
    }
    if (reach == Reach::Melee) Sfx::Play(Sfx::Melee(attacker.MeleeAtkSfx));
    Sfx::Play(fx->sfxHappen);
}

// Raises its event first, then shows the status. The body flash depends on a colour being found
// for the status; the punch and the sound do not.
void ActionView::OnStatusApply(StatusId id, Fighter& owner) {
    StatusShown.Invoke(id, owner);
    owner.Status().Manager().PlayParticle(id);
    if (ZBAnimation* anim = owner.Anim()) {
        if (const FlashColorDataStru* flash = dataView_ ? dataView_->FindHitColor(id) : nullptr)
            anim->PulseAllSlot(flash->color, flash->color.a, flash->duration, engine::Ease::Linear);
        // The punch restarts from the figure's own size.
        engine::Tweens::KillTarget(anim->GetTransform());
        anim->GetTransform().SetLocalScale(Vector3{1, 1, 1});
        engine::Tweens::PunchScale(anim->GetTransform(), Vector3{0, -0.019f, 0}, 0.2f, 10, 1);
    }
    Sfx::Play(tableSound(Sfx::Combat::Status, id));
}

// The event comes before the Unblockable exit, so listeners are told of that property although
// nothing is played for it.
void ActionView::Property(PropId id, Fighter& target) {
    PropertyShown.Invoke(id, target);
    if (id == PropId::Unblockable) return;  // the hero's block plays its own sound
    if (auto it = Sfx::Combat::Property.find(id); it != Sfx::Combat::Property.end()) Sfx::Play(it->second);
    switch (id) {
        case PropId::Heal:
            if (ZBAnimation* anim = target.Anim())
                if (combatSettings_) anim->PulseAllSlot(combatSettings_->Actions().HealColor(), 0.8f, 0.5f);
            Particles::Play(ParticleId::Heal, target.GetTransform().Position());
            break;
        case PropId::Dispel: Particles::Play(ParticleId::Dispel, target.CorePos()); break;
        case PropId::Cure: Particles::Play(ParticleId::Cure, target.CorePos()); break;
        // Other properties have no particle; their sound, if the table has one, was played above.
        default: break;
    }
}

// The sparks sit at the front impact spot, lowered by 0.35 and drawn at 0.55 of their size.
void ActionView::Block(Fighter& fighter) {
    Sfx::Play(Sfx::Combat::Block1);
    Sfx::Play(Sfx::Combat::Block2);
    playScaled(ParticleId::SparksHit,
               fighter.GetTransform().Position() + CombatSettings::ImpactSpot(Direction::Front) + Vector3{0, -0.35f, 0},
               0.55f);
}

// FocusCamera obeys the screen shake setting; the particle, sound, flash and slow motion here come
// regardless of it. The zoom is slight, from 5 to 4.85 and back.
void ActionView::Counter(ZBAnimation& anim) {
    FocusCamera(-0.8f, 4.85f, 0.25f);
    Particles::Play(ParticleId::Counter, anim.GetTransform().Position() + Vector3{0, 1.5f, 0});
    Sfx::Play(Sfx::Combat::Counter);
    anim.PulseAllSlot(engine::Color::White(), 0.9f, 0.25f);
    RUzevivur::ZBTime::SlowMotion(0.04f, 0.75f, 0.1f, 0.6f, engine::Ease::OutExpo, engine::Ease::InExpo);
}

// The glow starts at the bone point, and its layer is forced when the figure hangs under another
// object, as for the status loads in OnActionInit.
void ActionView::CriticLoad(ZBAnimation& anim, const std::vector<std::string>& slotNameToShine) {
    Sfx::Play(Sfx::Combat::CriticLoad);
    Particles::Play(ParticleId::LoadWhite, anim.BonePointPos(), 0, "particles1", hasParent(&anim));
    anim.PulseManySlots(engine::Color::White(), 1, 0.5f, engine::Ease::InQuad, nullptr, slotNameToShine);
}

void ActionView::DecisiveDeath(bool victory) {
    // The two signs are drawn separately, so the shake starts along one of four diagonals, with 1
    // across and 0.4 up or down.
    if (RUzevivur::ParalaxManager* bg = background_.Get())
        bg->Shake(static_cast<float>(signOf()), static_cast<float>(signOf()) * 0.4f, 0.4f, 60, 1, true);
    // A victory is held longer than a defeat: 1 against 0.58 for the slow motion, and 0.5 against
    // 0.28 for the white flash.
    RUzevivur::ZBTime::SlowMotion(0, victory ? 1 : 0.58f, 0.1f, 0.35f, engine::Ease::OutCubic, engine::Ease::InCubic);
    if (RUzevivur::ScreenWhite* flash = flashScreen_.Get())
        flash->Flash(engine::Color::White(), victory ? 0.5f : 0.28f, false);
}

// Checks the row and the pool before playing anything, so an action that cannot fly makes no
// launch sound. Callers must be ready for nullptr. The handler belongs to the returned copy and
// lasts until that copy is drawn for another shot.
Projectile* ActionView::OnActionShoot(ActionId id, Fighter& attacker, Vector3 destination, HitHandler onHit) {
    const ActionFxDataStru* fx = dataView_ ? dataView_->Find(id) : nullptr;
    if (!fx || !fx->projData) {
        logMissing(id, "projectile row");
        return nullptr;
    }
    // The pool is that of the shared kind, while the row above is that of the id itself.
    RUzevivur::Pool<Projectile>* pool = Pool(ProjectileKind(id));
    if (!pool) {
        logMissing(id, "projectile template");
        return nullptr;
    }
    const ProjFxDataStru& proj = *fx->projData;
    const Vector3 start = attacker.Anim() ? attacker.Anim()->BonePointPos() : attacker.GetTransform().Position();
    Sfx::Play(proj.sfxShoot);
    RUzevivur::Particles::Play(proj.shootParticle, start);

    // The launch sound and particle have already played by now, so they are heard and seen even if
    // the pool cannot supply a copy.
    Projectile* p = pool->Draw();  // a sleeping copy (reset) or a new one
    if (!p) return nullptr;
    p->Set(start, ProjId::None)
        .Fire(destination, proj.speed, nullptr)
        .SetAnimation(Projectile::Animation(true, 0, proj.fromScale, Vector3{0, 0, 0}))
        .SetCollision(Projectile::Collision::Coordinate, -1)
        .SetImpact(proj.impact);
    // The copy serves this shot only: the previous shot's handler goes.
    p->OnHitTarget.Clear();
    // An empty handler is not added, since calling an empty std::function throws.
    if (onHit) p->OnHitTarget.Add(std::move(onHit));

    // Thrown weapons share one template, so the copy takes the look of the weapon in the
    // attacker's Throw attachment. If the skin, the sprite renderer or the look is absent, the
    // copy's sprite is left alone.
    if (id == ActionId::AtkThrow || id == ActionId::AtkThrowConfusion)
        if (RUzevivur::Animation::ZBSkin* skin = attacker.Skin())
            if (engine::SpriteRenderer* sprite = p->Sprite())
                if (engine::Sprite* look =
                        EquipmentHelper::GetSprite("Throw", EquipmentHelper::GetSet(skin->GetAttachment("Throw"))))
                    sprite->SetSprite(look);
    return p;
}

}  // namespace Combat
