/*
 * Holds the hero's model objects and prepares its animation wrapper once. Init creates a wrapper
 * on a child object and passes everything to Bind, which stores the references and hands the
 * wrapper to SetAnim. SetAnim subscribes to the wrapper's OnSet event, and the first time that
 * fires initAnim applies the cuts, mixes and weapons and drops the subscription. The token onSet_
 * and the flag animSet_ carry this state between the calls.
 */
#include "presentation/HeroBase.h"

#include "state/XpHero.h"
#include "engine/core/SceneObject.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/SkillStats.h"
#include "presentation/HeroHelper.h"
#include "state/HeroSettings.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Hero::HeroBase)
ENGINE_INJECT(Hero::HeroBase)

namespace Hero {

void HeroBase::Init(resources::XpHero& xp, HeroStats& stats, HeroState& state, SkillStats& skillStats,
                    EquipmentStats& equipStats, EquipmentState& equipState, engine::Ref<HeroSettings> settings,
                    engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin) {
    engine::SceneObject* holder = engine::SceneObject::Create("ZBAnimation from HeroBase", &Owner());
    auto* anim = holder->AddComponent<RUzevivur::ZBAnimation>();
    Bind(&xp, &stats, &state, &skillStats, &equipStats, &equipState, settings.Get(), &skin.Get(), anim);
}

void HeroBase::Bind(resources::XpHero* xp, HeroStats* stats, HeroState* state, SkillStats* skillStats,
                    EquipmentStats* equipStats, EquipmentState* equipState, HeroSettings* settings,
                    AnimationArmature::VizeSkin* skin, RUzevivur::ZBAnimation* anim) {
    xp_ = xp;
    stats_ = stats;
    state_ = state;
    skillStats_ = skillStats;
    equipStats_ = equipStats;
    equipState_ = equipState;
    settings_ = settings;
    skin_ = skin;
    if (anim) {
        anim->Owner().SetName("ZBAnimation from HeroBase");
        // A wrapper may sit on this very object, which cannot become its own parent.
        if (&anim->Owner() != &Owner()) anim->Owner().SetParent(&Owner(), false);
    }
    // Comes after skin_ is stored, so the subscription never exists without the skin that initAnim
    // reads.
    SetAnim(anim);
}

void HeroBase::SetXp(resources::XpHero* v) { xp_ = v; }
void HeroBase::SetStats(HeroStats* v) { stats_ = v; }
void HeroBase::SetState(HeroState* v) { state_ = v; }
void HeroBase::SetEquipStats(EquipmentStats* v) { equipStats_ = v; }
void HeroBase::SetEquipState(EquipmentState* v) { equipState_ = v; }
void HeroBase::SetSettings(HeroSettings* v) { settings_ = v; }
void HeroBase::SetSkin(AnimationArmature::VizeSkin* v) { skin_ = v; }
void HeroBase::SetSkillStats(SkillStats* v) { skillStats_ = v; }

void HeroBase::SetAnim(RUzevivur::ZBAnimation* anim) {
    // Has to run before anim_ changes, because unhook removes the token from whichever wrapper
    // anim_ points to.
    unhook();
    anim_ = anim;
    if (anim && !animSet_) onSet_ = anim->OnSet.Add(this, [this] { initAnim(); });
}

void HeroBase::initAnim() {
    unhook();
    // Belongs to this object rather than to the wrapper: once it is true, SetAnim no longer
    // subscribes, so a wrapper given later gets no cuts or mixes from here.
    animSet_ = true;
    RUzevivur::ZBAnimation* anim = anim_.Get();
    if (!anim) return;
    HeroHelper::SetAnimCut(*anim);
    HeroHelper::SetAnimMix(*anim);
    if (skin_) skin_->ShowMainWeapons(anim);
}

void HeroBase::unhook() {
    if (!onSet_) return;
    // If the wrapper is already gone there is no event to leave, and only the token is cleared.
    if (RUzevivur::ZBAnimation* anim = anim_.Get()) anim->OnSet.Remove(*onSet_);
    onSet_.reset();
}

// The handler captures this, so it must not outlive the component.
void HeroBase::OnDestroy() { unhook(); }

}  // namespace Hero
