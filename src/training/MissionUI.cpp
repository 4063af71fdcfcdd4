/*
 * Shows the current mission and animates its completion and failure. StartMission switches between
 * the mission texts and the rank lock, and UpdateView fills the bar. Complete builds one tween
 * sequence that raises OnCompleteShown while the number is faded out, so a listener can call
 * StartMission and swap the texts unseen.
 */
#include "training/MissionUI.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "library/TextFormat.h"
#include "library/ZBExtString.h"
#include "presentation/Sfx.h"
#include "ui/Bar.h"

ENGINE_REGISTER(Training::MissionUI)

namespace Training {

void MissionUI::Reflect(engine::TypeBuilder<MissionUI>& t) {
    t.Field("missionBar", &MissionUI::missionBar)
        .Field("missionNum", &MissionUI::missionNum)
        .Field("missionType", &MissionUI::missionType)
        .Field("missionLock", &MissionUI::missionLock);
}

const std::string& MissionUI::Description(MissionType type, int goal) {
    // The buffer is per thread, so calls on different threads do not overwrite one another, but
    // two results on the same thread share it.
    thread_local RUzevivur::KeptText text;
    text.Clear() << Loc::TextOf("Training/MissionType/Mission", type);
    switch (type) {
        case MissionType::Combo:
        case MissionType::ComboStar: text << " x" << goal; break;
        case MissionType::Star: text << ' ' << goal << ' ' << Loc::Text("Training/Stars"); break;
        case MissionType::NoMistake: {
            text << ' ' << goal << ' ';
            for (char c : Loc::Text("Common/Seconds")) text << RUzevivur::ZBExtString::ToLower(c);
            break;
        }
        // This type shows its label without the goal.
        case MissionType::StatsUp: break;
    }
    return text.Str();
}

void MissionUI::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    OnCompleteShown.Reserve(1);  // the mission manager listens from each drill's start
    if (engine::Text* t = missionType.Get()) {
        const std::string shown = t->GetText();
        t->SetText(std::string(DescriptionRoom, ' '));  // the text's string keeps the room
        t->SetText(shown);
    }
}

void MissionUI::StartMission(bool running, int rank, int num, MissionType type, int goal) {
    RUzevivur::UI::Bar* bar = missionBar.Get();
    // The two states exclude each other: one fills number and description and clears the lock
    // text, the other does the reverse. The index starts at 0, so mission 0 is shown as #1.
    if (running) {
        if (engine::Text* t = missionLock.Get()) t->SetText("");
        if (bar) bar->Enable();
        if (engine::Text* t = missionNum.Get()) t->SetText(label_.Clear() << '#' << num + 1);
        if (engine::Text* t = missionType.Get()) t->SetText(Description(type, goal));
        return;
    }
    if (engine::Text* t = missionLock.Get())
        t->SetText(label_.Clear() << Loc::TextOf("HeroStats/Rank", rank) << ' ' << Loc::Text("Training/MissionsCompleted"));
    if (bar) bar->Disable();
    if (engine::Text* t = missionNum.Get()) t->SetText("");
    if (engine::Text* t = missionType.Get()) t->SetText("");
}

void MissionUI::UpdateView(int curr, int goal) {
    if (RUzevivur::UI::Bar* bar = missionBar.Get()) bar->Set(static_cast<float>(curr), static_cast<float>(goal), false);
}

void MissionUI::Complete() {
    const engine::ShortId id = tweenId();
    // A sequence cut short can leave the panel enlarged and the number faded or shifted. Killing
    // it first, then resetting scale, alpha and height, gives the new one a known start; x and z
    // keep their layout values.
    engine::Tweens::Kill(id);
    engine::Transform& t = GetTransform();
    t.SetLocalScale(1);
    if (engine::Text* num = missionNum.Get()) {
        num->SetAlpha(1);
        const engine::Vector3 p = num->GetTransform().LocalPosition();
        num->GetTransform().SetLocalPosition({p.x, 0, p.z});
    }
    // The sequence is tied to this view (SetLink below): its callbacks never outlive it.
    Sfx::Play(Sfx::Jingle::MissionComplete);
    // A plain pointer fits the callable's own room (the manager's own handle, handed in at every
    // completion, did not): the manager listens on the panel's event instead.
    auto announceShown = [this] { OnCompleteShown.Invoke(); };
    // The steps add up to the callback time: growing 0.25 s, waiting 1 s, shrinking 0.2 s, fading
    // 0.25 s and moving 0.25 s make 1.95 s. Changing a duration here means changing
    // CompleteCallbackTime too, or the texts would swap while the number is visible.
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, 1.12f, 0.25f).SetEase(engine::Ease::OutSine))
        .AppendInterval(1)
        .AppendCallback([this] {
            if (RUzevivur::UI::Bar* bar = missionBar.Get()) bar->PulseColor(engine::Color::White(), 1, 0.25f);
        })
        .Append(engine::Tweens::Scale(t, 1.f, 0.2f).SetEase(engine::Ease::InQuad));
    if (engine::Text* num = missionNum.Get()) {
        engine::Transform& nt = num->GetTransform();
        s.Append(engine::Tweens::Fade(*num, 0.f, 0.25f))
            .Append(engine::Tweens::LocalMoveY(nt, 20, 0.25f))
            .InsertCallback(CompleteCallbackTime, announceShown)
            .AppendCallback([this] {
                // The number left upwards to 20; while invisible it jumps to -20, so the next one
                // rises into place from below. The reference is read again because this runs
                // almost two seconds after the sequence was built.
                if (engine::Text* n = missionNum.Get()) {
                    engine::Vector3 p = n->GetTransform().LocalPosition();
                    n->GetTransform().SetLocalPosition({p.x, -20, p.z});
                }
            })
            .Append(engine::Tweens::Fade(*num, 1.f, 0.25f))
            .Join(engine::Tweens::LocalMoveY(nt, 0, 0.25f));
    } else {
        // Without a number text the callback still has to come, since the mission manager ignores
        // reports until it does.
        s.InsertCallback(CompleteCallbackTime, announceShown);
    }
    s.SetId(id).SetLink(this);
}

void MissionUI::Fail() {
    if (RUzevivur::UI::Bar* bar = missionBar.Get()) bar->PulseColor(engine::Color::Red(), 0.5f, 0.22f);
    // The shake has its own id, so Complete, which kills by the other id, does not cut it off.
    engine::Tweens::ShakePosition(GetTransform(), 0.3f, 8.5f, 50, 90, false, true).SetId(failTweenId()).SetLink(this);
}

void MissionUI::OnDestroy() {
    // Both ids are killed before the base class tears down, so no tween goes on moving a transform
    // that is going away.
    engine::Tweens::Kill(tweenId());
    engine::Tweens::Kill(failTweenId());
    ZBUIElement::OnDestroy();
}

}  // namespace Training
