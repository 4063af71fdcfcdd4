/*
 * Compares two stage counters of the endless state, the one reached and the one last displayed,
 * and animates the difference. Awake builds the row of shells and draws it at the displayed stage.
 * Enabling the view, or Start when the view was not awake yet, then calls updateView, which pops a
 * new shell or redraws everything at rest, and finally brings the displayed counter up to date.
 * When a row of five is complete, rankUp chains delayed steps that end in another updateView. The
 * flag rankingUp_ is static, so it is shared by every instance and has to be cleared on each way
 * out.
 */
#include "ui/EndlessView.h"

#include "engine/core/Input.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/ZBDebug.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "services/GalaxyAPI.h"
#include "services/SteamAPI.h"
#include "state/EndlessState.h"
#include "state/SkillData.h"
#include "state/SkillState.h"
#include "state/XPSettings.h"
#include "ui/UIAnimation.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(EndlessView)
ENGINE_INJECT(EndlessView)

void EndlessView::Reflect(engine::TypeBuilder<EndlessView>& t) {
    t.Field("stage", &EndlessView::stage)
        .Field("xpCoefValue", &EndlessView::xpCoefValue)
        .Field("bonus", &EndlessView::bonus)
        .Field("buttonPlay", &EndlessView::buttonPlay)
        .Field("shellModel", &EndlessView::shellModel)
        .Field("shellViewRankA", &EndlessView::shellViewRankA)
        .Field("shellViewRankB", &EndlessView::shellViewRankB);
}

using engine::Tweens;

namespace {
constexpr const char* StageTerm = "Interface/PopUp/Endless/Stage";
constexpr const char* BonusTerms = "Interface/PopUp/Endless/";
}  // namespace

void EndlessView::Init(EndlessState& endlessState, RUzevivur::IScenesManager<ScenesId>& scenesManager,
                       resources::XpCoef& xpCoef, SkillState& skillState) {
    state_ = &endlessState;
    scenesManager_ = &scenesManager;
    xpCoef_ = &xpCoef;
    skillState_ = &skillState;
}

void EndlessView::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    if (engine::Text* b = bonus.Get()) bonusLoc_ = b->GetComponent<engine::Localize>();
    if (RUzevivur::UI::ZBButton* b = buttonPlay.Get()) b->Clicked.Add(this, &EndlessView::onClickPlay);
    for (ShellView* rank : {shellViewRankA.Get(), shellViewRankB.Get()})
        if (rank) rank->SetState(state_.Get());

    ShellView* model = shellModel.Get();
    if (!model) return;
    engine::SceneObject* parent = model->Owner().Parent();
    std::vector<RUzevivur::IDisplay*> row;
    for (int i = 0; i < NbShells; ++i) {
        engine::SceneObject* copy = engine::Instantiate(model->Owner(), parent);
        // A copy that yields no ShellView is skipped, so the row may hold fewer than NbShells
        // entries; code that indexes shells_ checks its size first.
        ShellView* shell = copy ? copy->GetComponent<ShellView>() : nullptr;
        if (!shell) continue;
        copy->SetName("Shell" + std::to_string(i));
        copy->SetActive(true);
        shell->SetState(state_.Get());
        shell->ForceAwake();
        shells_.emplace_back(shell);
        row.push_back(shell);
    }
    // The template's position anchors the row, so it is read before the template is destroyed
    // below.
    const engine::Vector2 at = model->Rect() ? model->Rect()->AnchoredPosition() : engine::Vector2{};
    RUzevivur::UI::UIHelper::DistributeX(row, ShellInterval, at, false, true);
    engine::World::Current().Destroy(&model->Owner());
    drawShown();
}

void EndlessView::drawShown() {
    // The row and the badges start as the player last saw them, so that a shell won since then
    // pops from its empty look.
    EndlessState* state = state_.Get();
    if (!state) return;
    // A temporary state stands in for the real one: with 3 stages displayed and 4 reached, the
    // shells are drawn for 3 and the real counters stay untouched for updateView to compare.
    EndlessState shown;
    shown.SetStageIndex(state->StageIndexNew());
    for (size_t i = 0; i < shells_.size(); ++i)
        if (ShellView* s = shells_[i].Get()) s->UpdateViewProgress(static_cast<int>(i), shown);
    if (ShellView* a = shellViewRankA.Get()) a->UpdateViewRank(ShellType::A, shown);
    if (ShellView* b = shellViewRankB.Get()) b->UpdateViewRank(ShellType::B, shown);
}

void EndlessView::Start() {
    ZBUIElement::Start();
    // Covers the first opening, when OnEnable ran before Awake and had no shells to draw. Without
    // the flag a second pass would find the counters already equal and redraw at rest over the pop
    // just started.
    if (!shownSinceEnabled_) updateView();
}

void EndlessView::OnEnable() {
    ZBUIElement::OnEnable();
    // Keeps the multiplier as it was last shown, before updateView overwrites the text; rankUp
    // puts it back so that the rise can be animated.
    if (engine::Text* t = xpCoefValue.Get()) previousXpCoefValue_ = t->GetText();
    shownSinceEnabled_ = false;
    if (Awaken()) {
        updateView();
        shownSinceEnabled_ = true;
    }
    // The storefronts hear of the farthest stage each time the popup opens.
    if (EndlessState* state = state_.Get()) {
        SteamAPI::SubmitEndless(state->StageIndex());
        SteamAPI::UploadEndless(state->StageIndex());
        GalaxyAPI::UploadEndless(state->StageIndex());
    }
}

void EndlessView::OnDestroy() {
    if (RUzevivur::UI::ZBButton* b = buttonPlay.Get()) b->Clicked.Remove(this, &EndlessView::onClickPlay);
    // A view gone in the middle of its rank-up must not hold the popup's buttons for good.
    rankingUp_ = false;
    ZBUIElement::OnDestroy();
}

void EndlessView::onClickPlay(RUzevivur::UI::ZBButton*) {
    if (auto* scenes = scenesManager_.Get()) scenes->NavigateTo(ScenesId::Combat, true, -1, -1);
}

void EndlessView::Update() {
    // A debug shortcut: F, while ZBDebug reports its key pressed, wins one stage and plays the
    // same display path as a real win.
    if (RUzevivur::ZBDebug::IsPressing() && engine::Input::GetKeyDown(engine::KeyCode::F) && state_) {
        state_->SetStageIndex(state_->StageIndex() + 1);
        updateView();
    }
}

void EndlessView::updateCoefValue() {
    engine::Text* t = xpCoefValue.Get();
    // A global coefficient of 0.5 is shown as "x1.5".
    if (!t || !xpCoef_) return;
    // One more than the multiplier applied, as the home's upgrade menu shows it.
    t->SetText("x" + engine::format::Shortest(RUzevivur::Maths::RoundDecimals(1, xpCoef_->GlobalCoef() + 1)));
}

void EndlessView::updateView() {
    EndlessState* state = state_.Get();
    if (!state) return;
    if (engine::Text* b = bonus.Get()) b->SetAlpha(0);
    // The index counts from 0 and the label from 1, so index 4 reads as stage 5.
    if (engine::Text* s = stage.Get())
        s->SetText(engine::Localization::Get(StageTerm) + " " + std::to_string(state->StageIndex() + 1));
    updateCoefValue();

    if (state->StageIndexNew() < state->StageIndex()) {
        // Only the last shell won pops, however many stages were won since the last display.
        const size_t slot = static_cast<size_t>(state->StageIndexNew() % NbShells);
        if (slot < shells_.size())
            if (ShellView* s = shells_[slot].Get()) s->PopProgress(static_cast<int>(slot));
        if (state->StageIndex() != 0 && state->StageIndex() % NbShells == 0) rankUp();
    } else {
        for (size_t i = 0; i < shells_.size(); ++i)
            if (ShellView* s = shells_[i].Get()) s->UpdateViewProgress(static_cast<int>(i));
        if (ShellView* a = shellViewRankA.Get()) a->UpdateViewRank(ShellType::A);
        if (ShellView* b = shellViewRankB.Get()) b->UpdateViewRank(ShellType::B);
    }
    // Must come after the comparison above, which needs the old value. It also ends the cycle: the
    // updateView that closes a rank-up finds both counters equal and takes the resting branch
    // instead of starting another rank-up.
    state->SetStageIndexNew(state->StageIndex());
}

void EndlessView::rankUp() {
    EndlessState* state = state_.Get();
    if (!state) return;
    // The type whose shell was just completed.
    const ShellType type = state->StageIndex() % 10 < 5 ? ShellType::B : ShellType::A;
    rankingUp_ = true;
    // updateView has just written the new multiplier, so the old one goes back until the reward
    // step.
    if (engine::Text* t = xpCoefValue.Get()) t->SetText(previousXpCoefValue_);
    for (size_t i = 0; i < shells_.size(); ++i)
        if (ShellView* s = shells_[i].Get()) s->PopProgress(static_cast<int>(i));

    // The steps run seconds later, when the view may be gone, so each captures this reference and
    // tests it instead of using a bare this.
    engine::Ref<EndlessView> self(this);
    float d = 0;
    // From rank 7 on the badge has no further pop to play.
    if (state->GetRank(type, false) < 7) {
        d = 1.2f;
        Tweens::DelayedCall(
            this, d,
            [self, type] {
                if (!self) return;
                ShellView* badge = (type == ShellType::A ? self->shellViewRankA : self->shellViewRankB).Get();
                if (badge) badge->PopRankUp(type);
            },
            true);
    }
    SkillState* skills = skillState_.Get();
    // Type A announces its bonus each time. Type B announces a skill point only while the points
    // owned are below the total there is to own.
    if (type == ShellType::A || (skills && skills->TotalPointsOwned() < SkillData::TotalNbPoints())) {
        d += 1.1f;
        Tweens::DelayedCall(
            this, d,
            [self, type] {
                if (self) self->showBonus(type);
            },
            true);
    }
    d += 0.8f;
    Tweens::DelayedCall(
        this, d,
        [self, type] {
            if (!self) return;
            // For B the skill state itself decides whether a point is due. For A the text is
            // animated, and the callback writes the current multiplier into it.
            if (type == ShellType::B) {
                if (SkillState* s = self->skillState_.Get()) s->CheckNewPointFromEndless();
            } else if (engine::Text* t = self->xpCoefValue.Get()) {
                RUzevivur::UI::UIAnimation::UpgradeValue(*t, [self] {
                    if (self) self->updateCoefValue();
                });
            }
        },
        true);
    // The banner lasts 2 seconds and this step comes 0.8 + 1.3 = 2.1 after it starts, so the
    // redraw, which sets the banner's alpha to 0, does not cut it short. The buttons are released
    // only after that redraw.
    d += 1.3f;
    Tweens::DelayedCall(
        this, d,
        [self] {
            if (!self) return;
            self->updateView();
            rankingUp_ = false;
        },
        true);
}

engine::ParticleSystem* EndlessView::overPopup(ParticleId id, engine::Vector3 at) {
    // The particle layers all draw under the interface: the banner's bursts go over the popup.
    engine::ParticleSystem* p = RUzevivur::Particles::Play(id, at, 0, PopupParticlesLayer, true);
    // The order is set on each particle system of the effect, because changing the root alone
    // would leave its children at their own order. A null result is passed on, so callers test it.
    if (p)
        for (engine::ParticleSystem* s : p->Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
            s->SetSortingOrder(PopupParticlesOrder);
    return p;
}

// Fades the banner in over 0.2 seconds while it shrinks from 1.5 times its size, fires the bursts
// and the jingle, holds for 1.5 and fades out over 0.3.
void EndlessView::showBonus(ShellType type) {
    engine::Text* text = bonus.Get();
    if (!text) return;
    if (engine::Localize* loc = bonusLoc_.Get())
        loc->SetTerm(std::string(BonusTerms) + (type == ShellType::B ? "SkillPoint" : "XpGain"));
    text->SetAlpha(0);
    engine::Transform& t = text->GetTransform();
    // Tweens of an earlier banner are stopped before the scale is reset; otherwise they would go
    // on writing to the same text and transform.
    Tweens::KillTarget(text);
    Tweens::KillTarget(t);
    t.SetLocalScale(1.f);
    // The sequence is linked to the view, but the text could go before it, so the callback checks
    // the text again.
    engine::Ref<engine::Text> ref(text);
    Tweens::NewSequence()
        .Append(Tweens::Fade(*text, 1.f, 0.2f))
        .Join(Tweens::Scale(t, 1.f, 0.2f).From(1.5f).SetEase(engine::Ease::OutBack))
        .AppendCallback([ref] {
            engine::Text* b = ref.Get();
            if (!b) return;
            const engine::Vector3 at = b->GetTransform().Position();
            if (engine::ParticleSystem* p = overPopup(ParticleId::EyeCatcher, at))
                p->GetTransform().SetLocalScale(0.8f);
            overPopup(ParticleId::ExplosionWhite, at);
            Sfx::Play(Sfx::Jingle::UpgradeSkill, 0.5f, 1.2f);
        })
        .AppendInterval(1.5f)
        .Append(Tweens::Fade(*text, 0.f, 0.3f))
        .SetRealtime()
        .SetLink(this);
}
