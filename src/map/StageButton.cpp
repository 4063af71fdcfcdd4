/*
 * Draws a stage by switching between the unlocked flag, the complete flag and the fishing spot.
 * UpdateState is the central step: from the state and the definition found in Init it sets the
 * skulls, the press target, the visible look, the hover outline and whether the button is on.
 * UnlockAnimation goes through UpdateState first, then holds the button disabled until its tween
 * or delayed call ends. The callbacks carry a Ref to the button and test it, so they do nothing
 * once it is empty.
 */
#include "map/StageButton.h"

#include "engine/core/Reflect.h"
#include "engine/core/Random.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtString.h"
#include "map/ChapterManager.h"
#include "state/StageDataBehaviour.h"
#include "presentation/Particles.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Map::StageButton)
ENGINE_INJECT(Map::StageButton)

namespace Map {

void StageButtonRef::Reflect(engine::StructFields<StageButtonRef>& f) {
    f.Field("main", &StageButtonRef::main)
        .Field("icon", &StageButtonRef::icon)
        .Field("iconCut", &StageButtonRef::iconCut)
        .Field("outline", &StageButtonRef::outline)
        .Field("outlineCut", &StageButtonRef::outlineCut)
        .Field("anim", &StageButtonRef::anim)
        .Field("animCut", &StageButtonRef::animCut);
}

void StageButton::Reflect(engine::TypeBuilder<StageButton>& t) {
    t.Field("fishingUnlocked", &StageButton::fishingUnlocked)
        .Field("fishingComplete", &StageButton::fishingComplete)
        .Field("fishingUnlockedOutline", &StageButton::fishingUnlockedOutline)
        .Field("fishingCompleteOutline", &StageButton::fishingCompleteOutline)
        .Field("complete", &StageButton::complete)
        .Field("unlocked", &StageButton::unlocked)
        .Field("skullStru", &StageButton::skullStru)
        .Field("skulls", &StageButton::skulls)
        .Field("difficulty", &StageButton::difficulty);
}

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(active);
}
void EnableImage(const engine::Ref<engine::Image>& i, bool enabled) {
    if (engine::Image* image = i.Get()) image->SetEnabled(enabled);
}
}  // namespace

void StageButton::Init() {
    // The definition must be found before updateSkull, which reads its cut flag to choose the
    // skull height.
    data_ = GetComponent<StageDataBehaviour>();
    updateSkull(0);
    // The outlines start hidden; UpdateState later hands the fitting one to SetOverEffect.
    for (StageButtonRef* look : {&unlocked, &complete}) {
        EnableImage(look->outline, false);
        EnableImage(look->outlineCut, false);
    }
    EnableImage(fishingUnlockedOutline, false);
    EnableImage(fishingCompleteOutline, false);
    if (engine::Text* d = difficulty.Get()) d->SetEnabled(false);
    // The check is asked again whenever it is needed, so the lambda holds a Ref and answers false
    // when that is empty.
    engine::Ref<StageButton> self(this);
    SetInteractable([self] { return self && self->canClick(); });
}

bool StageButton::canClick() const { return !ChapterManager::ObjectiveTraveling(); }

std::string StageButton::ToString() const { return "Stage " + Owner().Name(); }

void StageButton::updateSkull(int skullLevel) {
    if (engine::SceneObject* holder = skullStru.Get()) {
        holder->SetActive(skullLevel > 0);
        const StageDataBehaviour* d = data_.Get();
        engine::Transform& t = holder->GetTransform();
        engine::Vector3 p = t.LocalPosition();
        // Only y changes: 0.75 for a cut flag, 0.9 for a normal one or when there is no
        // definition.
        p.y = d && d->FlagCut() ? SkullHeightCut : SkullHeight;
        t.SetLocalPosition(p);
    }
    // At most one entry is active, and each entry stands for a whole level: level 2 shows
    // skulls[1] alone. Level 0, or a level beyond the list, shows none.
    for (size_t i = 0; i < skulls.size(); ++i) SetActive(skulls[i], skullLevel == static_cast<int>(i) + 1);
    // Level 0 has no difficulty term, so the text keeps what it had.
    if (skullLevel > 0)
        if (engine::Text* d = difficulty.Get())
            d->SetText(RUzevivur::ZBExtString::ToUpper(
                engine::Localization::Get("Stage/Difficulty" + std::to_string(skullLevel))));
}

void StageButton::retarget(engine::SceneObject* root) {
    // Without a new root the current target stays, and the same root again returns early, so
    // repeated updates do not rebuild the press effect.
    if (!root || pressTarget_.Get() == root) return;
    pressTarget_ = root;
    // The display is shared between this button and its effects, so both work on the same object.
    pressDisplay_ = std::make_shared<RUzevivur::ZBDisplay>(root->GetTransform());
    pressDisplay_->Set(nullptr, {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
    RUzevivur::UI::EffectsMaterial material;
    material.image = Image();
    effects.Set(root->GetTransform(), pressDisplay_, std::move(material));
}

void StageButton::UpdateState(StageState state, int skullLevel) {
    updateSkull(skullLevel);
    state_ = state;
    // Every state but Unlocked, Locked included, takes the complete flag as its press target.
    retarget(state == StageState::Unlocked ? unlocked.main.Get() : complete.main.Get());
    const StageDataBehaviour* d = data_.Get();
    // Without a definition both this and fishing are false, so neither flag nor the fishing spot
    // is shown. The same holds for a stage that is no fight and leads to another scene.
    const bool combat = d && d->Combat();
    const bool fishing = d && !combat && d->TargetScene() == ScenesId::Fishing;
    SetActive(unlocked.main, combat && state == StageState::Unlocked);
    SetActive(complete.main, combat && state == StageState::Complete);
    // The fishing spot ignores the state here; a locked one is dealt with by Disable at the end.
    SetActive(fishingUnlocked, fishing);
    // The object named Town is left out, so its hover effect stays as it was set elsewhere.
    if (Owner().Name() != "Town") {
        const bool cut = d && d->FlagCut();
        engine::Image* over = nullptr;
        if (fishing)
            over = fishingUnlockedOutline.Get();
        else if (state == StageState::Complete)
            over = cut ? complete.outlineCut.Get() : complete.outline.Get();
        else
            over = cut ? unlocked.outlineCut.Get() : unlocked.outline.Get();
        SetOverEffect(over);
    }
    if (state == StageState::Locked)
        Disable();
    else
        Enable();
}

void StageButton::UnlockAnimation() {
    UpdateState(StageState::Unlocked, 0);
    Enable();
    justUnlocked_ = true;
    // This and justUnlocked_ are undone together in unlockAnimationEnd, so each path below has to
    // reach that method or the button would stay disabled.
    SetEnabled(false);
    RUzevivur::Particles::Play(ParticleId::EyeCatcher, GetTransform().Position(), UnlockDelay);
    engine::SceneObject* root = unlocked.main.Get();
    // Without a flag object there is no tween to report the end, so a delayed call of 0.3 does it
    // instead.
    if (!root) {
        engine::Ref<StageButton> self(this);
        engine::Tweens::DelayedCall(this, UnlockDelay, [self] {
            if (StageButton* b = self.Get()) b->unlockAnimationEnd();
        });
        return;
    }
    engine::Transform& t = root->GetTransform();
    // Earlier tweens on this transform are stopped so that they cannot overwrite the start pose
    // set below.
    engine::Tweens::KillTarget(t);
    const engine::Vector3 angles = t.LocalEulerAngles();
    const float sign = engine::Random::CosmeticRange(0, 2) == 0 ? -1.f : 1.f;
    // The flag starts 50 degrees off to a random side and turns back: a resting z of 10 starts at
    // -40 or 60 and ends at 10.
    t.SetLocalEulerAngles({angles.x, angles.y, angles.z + 50 * sign});
    engine::Tweens::LocalRotate(t, angles, 1).SetEase(RUzevivur::UI::UIAnimation::EaseStrong()).SetDelay(UnlockDelay);
    const engine::Vector3 scale = t.LocalScale();
    // The flag starts at one hundredth of its height and grows back. Growth ends at 0.3 + 0.5 =
    // 0.8 and the turn at 0.3 + 1 = 1.3, so the button works again before the turn is over.
    t.SetLocalScale({scale.x, scale.y * 0.01f, scale.z});
    engine::Ref<StageButton> self(this);
    engine::Tweens::ScaleY(t, scale.y, 0.5f)
        .SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet())
        .SetDelay(UnlockDelay)
        .OnComplete([self] {
            if (StageButton* b = self.Get()) b->unlockAnimationEnd();
        });
}

void StageButton::unlockAnimationEnd() {
    justUnlocked_ = false;
    SetEnabled(true);
}

void StageButton::triggerComplete() {
    if (OnCompleteFinish.Count() > 0) OnCompleteFinish.Invoke();
}

void StageButton::Enter() {
    ZBButton::Enter();
    if (engine::Text* d = difficulty.Get()) d->SetEnabled(true);
    // Both the normal and the cut flag get their animation, so this need not know which is
    // visible; Exit puts both back to idle.
    playFlag(unlocked.anim.Get(), "still");
    playFlag(unlocked.animCut.Get(), "stillCut");
}

void StageButton::Exit() {
    ZBButton::Exit();
    if (engine::Text* d = difficulty.Get()) d->SetEnabled(false);
    playFlag(unlocked.anim.Get(), "idle");
    playFlag(unlocked.animCut.Get(), "idleCut");
}

void StageButton::playFlag(engine::ScreenSkeleton* anim, const char* name) {
    if (!anim) return;
    // The animation loops on track 0 and so replaces the one playing there.
    if (engine::AnimationState* state = anim->GetAnimationState()) state->SetAnimation(0, name, true);
}

void StageButton::SetIcon(bool flagCut, bool combat, ScenesId targetScene) {
    if (!combat) {
        SetActive(fishingUnlocked, targetScene == ScenesId::Fishing);
        // For a stage that is no fight the flag icons are left untouched.
        return;
    }
    SetActive(complete.icon, !flagCut);
    SetActive(unlocked.icon, !flagCut);
    SetActive(complete.iconCut, flagCut);
    SetActive(unlocked.iconCut, flagCut);
}

}  // namespace Map
