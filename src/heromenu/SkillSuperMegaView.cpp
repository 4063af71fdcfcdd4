/*
 * Shows one evolution box and plays its unlock sequence. UpdateView writes the texts and picks the
 * locked or unlocked look, while Unlock raises a flag shared by both boxes and starts a pulse and
 * a shake side by side. The end of the shake refreshes the view; the end of the pulse lowers the
 * flag. A per-box flag, pulsing_, records which box raised the shared one.
 */
#include "heromenu/SkillSuperMegaView.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/SkillData.h"
#include "state/StatsHelper.h"
#include "library/TextFormat.h"
#include "library/ZBColors.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/EffectHelper.h"
#include "presentation/Sfx.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(SkillSuperMegaView)

namespace {
// The constant exists only for its initializer, which hands the gate its question while the
// program's statics are set up. The lambda reads the flag each time it is asked.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::SkillSuperMegaViewIsUnlocking,
                                         [] { return SkillSuperMegaView::IsUnlocking(); }),
     true);
}

void SkillSuperMegaView::Reflect(engine::TypeBuilder<SkillSuperMegaView>& t) {
    t.Field("evolution", &SkillSuperMegaView::evolution).Field("particleUnlock", &SkillSuperMegaView::particleUnlock);
}

void SkillSuperMegaView::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    using RUzevivur::ZBExtWorldObject;
    title_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Title", true);
    value_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true);
    frame_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Frame", true);
    locked_ = Owner().FindChild("Locked", true);
    unlocked_ = Owner().FindChild("Unlocked", true);
}

void SkillSuperMegaView::OnDestroy() {
    // The flag holds the whole interface: it must not outlive the box that set it.
    if (pulsing_) {
        pulsing_ = false;
        isUnlocking_ = false;
    }
    engine::Tweens::KillTarget(GetTransform());
    ZBBehaviour::OnDestroy();
}

void SkillSuperMegaView::UpdateView(float superMegaChanceCoef, const std::string& statsId, bool isUnlocked,
                                    float statsValue) {
    ForceAwake();
    Owner().SetActive(true);
    if (engine::SceneObject* u = unlocked_.Get()) u->SetActive(isUnlocked);
    if (engine::SceneObject* l = locked_.Get()) l->SetActive(!isUnlocked);
    // A base of 30 with a coefficient of 1.5 gives "45% " before the word for chance.
    const float base = evolution == SkillEvolution::Mega ? SkillData::MegaChance : SkillData::SuperChance;
    if (engine::Text* t = title_.Get())
        t->SetText(engine::format::Shortest(base * superMegaChanceCoef) + "% " + Loc::Get("Common/Chance"));
    if (engine::Text* v = value_.Get()) {
        std::string text = Loc::Get("HeroSkills/Stats/" + statsId);
        // A value of 0 is left out, so the text is the statistic's name alone.
        if (statsValue != 0) text += " " + StatsHelper::Format(statsId, statsValue, false);
        v->SetText(text);
    }
}

void SkillSuperMegaView::Unlock(std::function<void()> updateView) {
    ForceAwake();
    isUnlocking_ = true;
    pulsing_ = true;
    Sfx::Play("UpgradeLoad");
    // The callbacks hold this reference instead of a plain pointer and test it when they run,
    // since the box may be gone by then.
    engine::Ref<SkillSuperMegaView> self(this);
    auto done = [self] {
        if (SkillSuperMegaView* v = self.Get(); v && v->pulsing_) {
            v->pulsing_ = false;
            isUnlocking_ = false;
        }
    };
    engine::Image* frame = frame_.Get();
    if (frame && frame->GetMaterial())
        RUzevivur::EffectHelper::Pulse(*frame->GetMaterial(), RUzevivur::ZBColors::GoldPale, 1, PulseDuration,
                                       engine::Ease::InExpo, done, this);
    else  // No material to pulse: the sequence keeps its length.
        engine::Tweens::DelayedCall(this, 2 * PulseDuration, done);
    engine::Transform& t = GetTransform();
    // The shake takes 0.8 s, half the sequence, so updateView runs while IsUnlocking still holds.
    // A SkillInfo::Clear called from it therefore returns early and hides nothing.
    RUzevivur::ZBExtTransform::DOShakePositionIn(t, PulseDuration, 4, 35, 8)
        .OnComplete([self, updateView] {
            SkillSuperMegaView* v = self.Get();
            if (!v) return;
            if (engine::ParticleSystem* p = v->particleUnlock.Get()) p->Play();
            Sfx::Play("Upgrade");
            engine::Transform& tr = v->GetTransform();
            // The box jumps to 1.05 and settles back to 1 in 0.4 s, about 1.2 s after the start
            // and so before the flag is lowered.
            tr.SetLocalScale({1.05f, 1.05f, 1.05f});
            engine::Tweens::Scale(tr, 1, 0.4f).SetLink(v);
            if (updateView) updateView();
        })
        .SetLink(this);
}

void SkillSuperMegaView::Clear() {
    ForceAwake();
    Owner().SetActive(false);
}
