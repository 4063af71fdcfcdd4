#pragma once
// HeroDisplay: the hero figure of menus, drawn on the "UI top" layer at order 5. It sets its
// figure up when it starts and idles in fight stance until a caller plays something else.

#include <string>

#include "engine/core/Ref.h"
#include "presentation/HeroBase.h"

namespace Hero {

class HeroDisplay : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroDisplay, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    static constexpr const char* Layer = "UI top";
    static constexpr int SortOrder = 5;

    /// The injection method: keeps the figure's model bundle.
    void Init(engine::Ref<HeroBase> heroBase);

    HeroBase* Base() const { return hero.Get(); }
    EquipmentStats* EquipStats() const { return hero ? hero->EquipStats() : nullptr; }
    EquipmentState* EquipState() const { return hero ? hero->EquipState() : nullptr; }
    HeroStats* Stats() const { return hero ? hero->Stats() : nullptr; }
    RUzevivur::ZBAnimation* Anim() const { return hero ? hero->Anim() : nullptr; }
    void SetAnim(RUzevivur::ZBAnimation* anim) {
        if (hero) hero->SetAnim(anim);
    }
    AnimationArmature::VizeSkin* Skin() const { return hero ? hero->Skin() : nullptr; }
    resources::XpHero* Xp() const { return hero ? hero->Xp() : nullptr; }

    /// Sets the figure up now unless it is already (its start does it otherwise); callers that
    /// read the figure's skeleton before its first frame use it.
    void SetUpFigure();

    /// Loops the fight idle of the worn melee weapon at 0.8 and shows the main weapons.
    void IdleFight();
    void Idle();
    /// Shows off a newly chosen piece: "Bow" and "Throw" play their attack once, "Shield" its
    /// block idle at double speed, each back to the fight idle; any other part idles.
    void PlayAnimEquip(const std::string& part);

protected:
    void Start() override;

private:
    engine::Ref<HeroBase> hero;
};

}  // namespace Hero
