#pragma once
// TargetController: the enemy of the running wave that the allies aim at. The player changes it
// by clicking an enemy's panel or pressing "SwitchTarget"; it moves on by itself when the target
// dies. A TargetSelect marker follows it on the field and the panel's frame shows it on the screen;
// OnSwitchTarget tells listeners (pet taming) of every change, the change to none at stop included.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"
#include "presentation/TargetSelect.h"

namespace RUzevivur::UI {
class ZBButton;
}

namespace Combat {

class Fighter;
class FighterEnemy;

class TargetController : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TargetController, RUzevivur::ZBBehaviour)
public:
    /// The wave's living enemies: the fight's own list, which stop empties.
    using EnemyList = std::vector<engine::Ref<FighterEnemy>>;

    TargetController();
    ~TargetController() override;

    /// Injection: the marker (may be absent), hidden and put under this object.
    void Init(engine::Ref<TargetSelect> targetSelect);

    /// Follows the given list (not copied), selects its first enemy and listens to every enemy
    /// panel's button.
    void start(std::shared_ptr<EnemyList> enemies);
    /// Marker hidden, no target (raising OnSwitchTarget), panels released, the list emptied.
    void stop();
    /// An enemy died (already out of the list): its panel goes dark; when it was the target the
    /// first of the list takes over, or, with nobody left, the target stays until stop.
    void SwitchTargetDead(FighterEnemy& deadEnemy);
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

    /// Empty when no enemy is selected, or when the selected one's object is gone.
    FighterEnemy* CurrTarget() const;
    /// Raised at every change of the current target.
    engine::Event<> OnSwitchTarget;

    /// The next enemy of the list after the current one (the first after the last), with its sound.
    void switchToNext();
    /// A press on an enemy's panel button (nothing while the game is paused).
    void onClickEnemyHp(RUzevivur::UI::ZBButton* button);
    TargetSelect* Marker() const { return targetSelect_.Get(); }

protected:
    void Update() override;

private:
    void setTarget(FighterEnemy* enemy);
    FighterEnemy* firstLiving() const;
    /// Calls `f` with each living enemy of the list, by index: `f` may change the list.
    template <typename F>
    void forLiving(F&& f) const {
        if (!enemies_) return;
        for (size_t i = 0; i < enemies_->size(); ++i)
            if (FighterEnemy* e = (*enemies_)[i].Get()) f(*e);
    }

    std::shared_ptr<EnemyList> enemies_;
    engine::Ref<TargetSelect> targetSelect_;
    engine::Ref<FighterEnemy> currTarget_;
};

}  // namespace Combat
