/*
 * Shows the hero in menus through the wrapper owned by its HeroBase. Init keeps the bundle, Start
 * calls SetUpFigure to load the skeleton, and that ends in the fight idle. PlayAnimEquip plays a
 * showcase and returns to the same idle through a completion callback. The methods return quietly
 * when the bundle, wrapper or skin they need is missing.
 */
#include "presentation/HeroDisplay.h"

#include "engine/core/SceneObject.h"
#include "presentation/AnimHelper.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Hero::HeroDisplay)
ENGINE_INJECT(Hero::HeroDisplay)

namespace Hero {

void HeroDisplay::Init(engine::Ref<HeroBase> heroBase) {
    hero = heroBase;
    if (HeroBase* h = hero.Get()) h->debugID = "heroDisplay";
}

void HeroDisplay::Start() {
    ZBBehaviour::Start();
    SetUpFigure();
}

void HeroDisplay::SetUpFigure() {
    HeroBase* h = hero.Get();
    RUzevivur::ZBAnimation* anim = Anim();
    // An existing skeleton means the set-up has run, so Start does nothing after an earlier direct
    // call.
    if (!h || !anim || anim->Skeleton()) return;
    h->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
    anim->SetFromResources(Owner().Name(), Layer, SkeletonPath, &GetTransform(), false);
    anim->SetSortOrder(SortOrder);
    // Comes last, since it plays an animation on the figure loaded above.
    IdleFight();
}

void HeroDisplay::IdleFight() {
    RUzevivur::ZBAnimation* anim = Anim();
    AnimationArmature::VizeSkin* skin = Skin();
    if (!anim || !skin) return;
    anim->Play(RUzevivur::AnimHelper::TrySuffix(*anim, "idleFight", skin->CurrMeleePart()), true, {}, 0.8f);
    skin->ShowMainWeapons(anim);
}

void HeroDisplay::Idle() {
    if (RUzevivur::ZBAnimation* anim = Anim()) anim->Play("idle", true, {}, 0.88f);
}

void HeroDisplay::PlayAnimEquip(const std::string& part) {
    RUzevivur::ZBAnimation* anim = Anim();
    AnimationArmature::VizeSkin* skin = Skin();
    if (!anim || !skin) return;
    // The callback can fire after this component is destroyed; the reference then yields null and
    // nothing is played.
    engine::Ref<HeroDisplay> self(this);
    auto back = [self] {
        if (HeroDisplay* d = self.Get()) d->IdleFight();
    };
    if (part == "Bow") {
        // The callback's IdleFight also shows the main weapons again, undoing the bow-only view
        // set on the next line.
        anim->Play("attackBow", false, back, 1, true);
        skin->ShowOnlyBow(anim);
    } else if (part == "Throw") {
        anim->Play("attackThrowShowcase", false, back, 1, true);
        skin->ShowOnlyThrow(anim);
    } else if (part == "Shield") {
        anim->Play(RUzevivur::AnimHelper::TrySuffix(*anim, "blockIdle", skin->CurrMeleePart()), false, back, 2, true);
        skin->ShowShieldFront(anim);
    } else {
        IdleFight();
    }
}

}  // namespace Hero
