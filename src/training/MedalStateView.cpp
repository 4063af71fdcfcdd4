/*
 * Shows the medals of a discipline and plays the award of newly reached grades. UpdateView sets
 * the current grades without animation, while CheckMedal compares the grade before a run with the
 * one now and animates the steps between. Each step is a chain of tweens: checkNextMedal drops the
 * medal in, unlockMedal plays the impact and calls checkNextMedal again. The chain ends in
 * CheckMedalComplete, and the rank and medal being checked are shared members, so one check has to
 * finish before the next begins.
 */
#include "training/MedalStateView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ids/ParticleId.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/EffectHelper.h"
#include "presentation/Icons.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/MissionState.h"
#include "state/TrainingMedalData.h"
#include "training/ButtonTraining.h"
#include "ui/MedalView.h"
#include "training/TrainingManager.h"

ENGINE_REGISTER(MedalStateView)
ENGINE_INJECT(MedalStateView)

using Training::MedalView;
using Training::TrainingMedalData;

void MedalStateView::Init(Training::MissionState& missionState_) { missionState = &missionState_; }

void MedalStateView::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    find();
}

// Called from Awake, UpdateView and CheckMedal, so the medals are found even if the view is used
// before it wakes. The search runs once; a medal not found then stays null and is skipped.
void MedalStateView::find() {
    if (found_) return;
    found_ = true;
    using RUzevivur::ZBExtWorldObject;
    combo = ZBExtWorldObject::GetComponentNamed<MedalView>(Owner(), "MedalCombo", true);
    comboStar = ZBExtWorldObject::GetComponentNamed<MedalView>(Owner(), "MedalComboStar", true);
    mission = ZBExtWorldObject::GetComponentNamed<MedalView>(Owner(), "MedalMission", true);
    for (MedalView* m : Owner().GetComponentsInChildren<MedalView>(true)) medals_.emplace_back(m);
}

// Leaves out medals whose objects no longer exist, so the result can be shorter than medals_ but
// holds no null.
std::vector<MedalView*> MedalStateView::Medals() const {
    std::vector<MedalView*> out;
    for (const auto& m : medals_)
        if (m) out.push_back(m.Get());
    return out;
}

MedalView* MedalStateView::Medal(MedalId id) const {
    switch (id) {
        case MedalId::Combo: return combo.Get();
        case MedalId::ComboStar: return comboStar.Get();
        case MedalId::Mission: return mission.Get();
    }
    return nullptr;
}

// The instance id keeps the tweens of several views apart, so that OnDestroy kills only its own.
std::string MedalStateView::tweenId() const { return TweenId + std::to_string(InstanceId()); }

// Does nothing beyond the lookup while no discipline is set. The -1 takes the place where
// CheckMedal passes an earlier best, and gives the grade as it stands now.
void MedalStateView::UpdateView() {
    find();
    if (stats_ == MainStats::None) return;
    if (MedalView* m = combo.Get())
        m->UpdateView(TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stats_, MedalId::Combo), -1));
    if (MedalView* m = comboStar.Get())
        m->UpdateView(TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stats_, MedalId::ComboStar), -1));
    if (MedalView* m = mission.Get())
        m->UpdateView(TrainingMedalData::GetMedalMissionGrade(missionState ? missionState->GetNum(stats_) : 0));
}

// Subscribe to CheckMedalComplete before calling this: with no new grade, or no view for the
// medal, the event fires during the call itself.
void MedalStateView::CheckMedal(MainStats type, Training::TrainingManager& manager, MedalId id) {
    find();
    switch (id) {
        case MedalId::Combo:
        case MedalId::ComboStar: {
            const std::string& key = TrainingMedalData::Key(type, id);
            rankCurr = TrainingMedalData::GetMedalComboGrade(
                key, id == MedalId::Combo ? manager.PrevBestCombo : manager.PrevBestComboStar);
            rankTarget = TrainingMedalData::GetMedalComboGrade(key, -1);
            break;
        }
        case MedalId::Mission:
            rankCurr = TrainingMedalData::GetMedalMissionGrade(manager.PrevMission);
            rankTarget = TrainingMedalData::GetMedalMissionGrade(missionState ? missionState->GetNum(type) : 0);
            break;
    }
    medalChecked = Medal(id);
    medalId = id;
    checkNextMedal();
}

void MedalStateView::checkNextMedal() {
    MedalView* view = medalChecked.Get();
    // One grade is awarded per pass. Going from 1 to 3 plays grade 2, then grade 3, and the third
    // pass finds the ranks equal and reports completion.
    if (rankCurr >= rankTarget || !view) {
        CheckMedalComplete.Invoke();
        return;
    }
    ++rankCurr;
    const std::string id = tweenId();
    view->Owner().SetActive(true);
    engine::Image* medal = view->Medal();
    if (medal) {
        medal->SetSprite(Icons::GetMedal("Medal" + std::to_string(rankCurr)));
        medal->SetAlpha(0);
        engine::Tweens::Fade(*medal, 1.f, 0.37f).SetEase(engine::Ease::InSine).SetId(id).SetLink(this);
    }
    engine::Transform& t = view->GetTransform();
    t.SetLocalScale(1);
    const float homeX = t.LocalPosition().x;
    // The medal slides from an offset to its own place: an id value of 0 starts at -135, 1 at 0
    // and 2 at 135. The end point is read before the tween is created, since From changes where
    // the move begins.
    engine::Tweens::LocalMoveX(t, homeX, 0.37f)
        .From(135.f * static_cast<float>(medalId) - 135.f)
        .SetEase(engine::Ease::InBack)
        .SetId(id)
        .SetLink(this);
    engine::Ref<MedalStateView> self(this);
    // Fade, move and scale share the length of 0.37, so they land together; only the scale carries
    // the callback that goes on to the impact. The Ref guards against a view destroyed meanwhile.
    engine::Tweens::Scale(t, 1.f, 0.37f).From(3.f).SetEase(engine::Ease::InBack).SetId(id).SetLink(this).OnComplete([self] {
        if (self) self->unlockMedal();
    });
}

void MedalStateView::unlockMedal() {
    MedalView* view = medalChecked.Get();
    // The medal may vanish during the drop. The event is still sent, so a listener waiting for the
    // end isn't left hanging.
    if (!view) {
        CheckMedalComplete.Invoke();
        return;
    }
    const std::string id = tweenId();
    Sfx::Play(Sfx::Impact::WoodChain);
    const float r = static_cast<float>(rankCurr);
    // The jingle's two values rise with the grade: rank 1 gives 0.95 and 0.90, rank 3 gives 1.05
    // and 1.00.
    Sfx::Play(Sfx::Jingle::MedalWon, 0.9f + 0.05f * r, 0.85f + 0.05f * r);
    RUzevivur::Particles::Play(ParticleId::Completion, view->GetTransform().Position(), 0, "particles4");
    if (engine::Image* medal = view->Medal(); medal && medal->GetMaterial())
        RUzevivur::EffectHelper::Flash(*medal->GetMaterial(), engine::Color::White(), 1, 0, 0.25f, engine::Ease::OutSine, {},
                                       medal);
    if (Training::ButtonTraining* card = card_.Get())
        engine::Tweens::ShakePosition(card->GetTransform(), 0.3f, 20, 100, 90, false, true).SetId(id).SetLink(this);
    engine::Ref<MedalStateView> self(this);
    engine::Tweens::Scale(view->GetTransform(), 1.f, 0.3f)
        .From(0.8f)
        .SetEase(engine::Ease::OutBack)
        .SetId(id)
        .SetLink(this)
        .OnComplete([self] {
            // Closes the loop: the next grade starts only after the bounce has ended.
            if (self) self->checkNextMedal();
        });
}

void MedalStateView::OnDestroy() {
    // Stops the tweens before the base class tears the element down, so no callback of the award
    // chain starts another step.
    engine::Tweens::Kill(tweenId());
    ZBUIElement::OnDestroy();
}
