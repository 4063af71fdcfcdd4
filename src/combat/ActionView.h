#pragma once
// ActionView: the action visuals of a fight. The combat rules call it at each moment a visual
// belongs to (a wind-up, a cast, a shot, a landing, a status acting, a property, a block, a
// counter, the decisive death); it shows particles, plays sounds, flashes and rolls the camera
// from the per-action table, and flies the projectiles. It decides nothing about the fight.
//
// Projectiles: every action with a template "Combat/Actions/<name>" has a pool of copies of it
// under the view (one copy made at set-up); each shot takes a sleeping copy or a new one, so two
// arrows in flight at once are two objects that each land. A copy sleeps again when its flight
// and impact are over.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ids/ActionId.h"
#include "ids/PropId.h"
#include "ids/StatusId.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "library/Pool.h"
#include "library/Projectile.h"
#include "library/ZBBehaviour.h"

class SkillStats;

namespace RUzevivur {
class ParalaxManager;
class ScreenWhite;
class ZBAnimation;
}

namespace Combat {

class ActionDataStru;
struct ActionFxDataStru;
class ActionViewData;
enum class HitPower : int;
class CombatSettings;
class Fighter;

class ActionView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ActionView, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* ActionsPath = "Combat/Actions/";
    using HitHandler = std::function<void(RUzevivur::Projectile&)>;

    ActionView();
    ~ActionView() override;

    /// Injection: stores the collaborators and makes the projectile pools. The hero's skills
    /// size the staff's magic burst on melee hits (none: no burst).
    void Init(engine::Ref<CombatSettings> combatSettings, std::shared_ptr<ActionViewData> dataView,
              engine::Ref<RUzevivur::ScreenWhite> flashScreen, std::shared_ptr<SkillStats> skillStats);

    /// Flies the projectile of `id` from the attacker's bone point toward `destination` at the
    /// row's speed, with its launch sound and particle; `onHit` runs when it reaches the target
    /// (it is the only handler of that copy's target event). nullptr, logged once per id, when
    /// the action has no projectile.
    virtual RUzevivur::Projectile* OnActionShoot(ActionId id, Fighter& attacker, engine::Vector3 destination,
                                                 HitHandler onHit);
    /// Shots that fly nothing: a thunder at its target, the blue flame at the attacker.
    virtual void OnActionShootNotProj(ActionId id, Fighter& attacker, Fighter& target);
    /// The wind-up of an action: its init sound and particle, the weapon swing, status loads.
    virtual void OnActionInit(ActionId id, Fighter& fighter, const ActionDataStru& actionData);
    /// A cast reaches its targets.
    virtual void OnActionCast(Fighter& caster);
    /// The outcome of a blow on one target: hit (false when dodged or blocked) and dodged.
    virtual void OnActionHit(Fighter& attacker, Fighter& target, bool hit, bool dodged);
    /// A status acts on its owner at a counted turn (burn, poison, regeneration).
    virtual void OnStatusApply(StatusId id, Fighter& owner);
    /// A property takes effect on a target.
    virtual void Property(PropId id, Fighter& target);
    /// Raised as the three above begin (for a fight's log): the outcome of a blow, a status
    /// acting at a turn, a property taking effect.
    engine::Event<Fighter&, Fighter&, bool, bool> HitShown;
    engine::Event<StatusId, Fighter&> StatusShown;
    engine::Event<PropId, Fighter&> PropertyShown;
    /// A hit blocked by the hero.
    virtual void Block(Fighter& fighter);
    /// A counter-attack starts.
    virtual void Counter(RUzevivur::ZBAnimation& anim);
    /// A critical or Omnivize wind-up: the named slots shine.
    virtual void CriticLoad(RUzevivur::ZBAnimation& anim, const std::vector<std::string>& slotNameToShine);
    /// The death that wins the fight, a boss's second phase (true), or the last ally's (false).
    virtual void DecisiveDeath(bool victory);

    /// The stage's background, set by the combat scene.
    RUzevivur::ParalaxManager* Background() const;
    void SetBackground(RUzevivur::ParalaxManager* background);

    /// The action whose projectile object `id` flies (itself unless it shares another's).
    static ActionId ProjectileKind(ActionId id);
    /// The pool of a projectile kind, or nullptr when that kind has no template.
    RUzevivur::Pool<RUzevivur::Projectile>* Pool(ActionId kind);

    const ActionViewData* Data() const { return dataView_.get(); }

protected:
    void OnDestroy() override;

private:
    /// The row of id; nullptr (logged once per id) for an action that shows nothing.
    const ActionFxDataStru* row(ActionId id);
    /// Screen flash, camera roll and (for a landed hit) the target's body flash of a power.
    void displayHitFx(HitPower hitPower, Fighter* target, bool hitSuccess);
    /// With "Screen Shake" on: the camera zooms to orthoSize at xOffset and back.
    void FocusCamera(float xOffset, float orthoSize, float duration);
    /// Logs "no visuals for <id>" once per id and view.
    void logMissing(ActionId id, const char* what);

    engine::Ref<CombatSettings> combatSettings_;
    std::shared_ptr<ActionViewData> dataView_;
    engine::Ref<RUzevivur::ScreenWhite> flashScreen_;
    std::map<ActionId, RUzevivur::Pool<RUzevivur::Projectile>> actionPrefab_;
    std::map<ActionId, int> logged_;
    engine::Ref<RUzevivur::ParalaxManager> background_;
    std::shared_ptr<SkillStats> skillStats_;
};

}  // namespace Combat
