/*
 * Shows one stat's value, rank and progress, and plays the timed sequence that follows a rise in
 * rank. UpdateRank compares the new rank with previousRank: no rise goes straight to refresh,
 * while a rise grants skill points and runs load, explode, challenge (new ranks below 4), skill
 * and end. Each step schedules the next through a tween or delayed call that carries this card's
 * id, so OnDestroy can cancel what is pending. The ranking-up flag is static, shared by all cards
 * and read by the UI gate, so a started sequence has to reach end or OnDestroy to lower it.
 */
#include "ui/StatsMainView.h"

#include "presentation/Icons.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "state/SkillState.h"
#include "state/StatsRankHelper.h"
#include "library/ProjectService.h"
#include "library/TextFormat.h"
#include "library/ZBColors.h"
#include "library/ZBDebug.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"
#include "state/Trophy.h"
#include "presentation/EffectHelper.h"
#include "presentation/Sfx.h"
#include "state/DialogState.h"
#include "ui/Bar.h"
#include "ui/PopupSkill.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(StatsMainView)
ENGINE_INJECT(StatsMainView)

namespace {
// The comma expression runs Provide while statics are initialised; the constant itself only gives
// that call a place to run. The gate receives a function rather than a value, so it can read the
// current flag whenever it asks.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::StatsMainViewRankingUp,
                                                            [] { return StatsMainView::RankingUp(); }),
                        true);
}

using RUzevivur::ZBExtWorldObject;

// Until this has run, value() reads 0 and a rise in rank grants no skill points.
void StatsMainView::Init(HeroState& heroState_, SkillState& skillState_,
                         engine::Ref<RUzevivur::UI::PopupSkill> popupSkill_) {
    heroState = &heroState_;
    skillState = &skillState_;
    popupSkill = popupSkill_;
}

void StatsMainView::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    engine::SceneObject& o = Owner();
    statsValueText = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsValue", true);
    rankTitle = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "RankTitle", true);
    difficultyUpMsg = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBUIElement>(o, "DifficultyUpMsg", true);
    card = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "Card", true);
    cardFill1 = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "CardFill1", true);
    cardFill2 = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "CardFill2", true);
    particleRankUp = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(o, "ParticleRankUp", true);
    frameIcon_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "FrameIcon", true);
    particleIncrease_ = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(o, "ParticleIncrease", true);
    rankBar_ = GetComponentInChildren<RUzevivur::UI::Bar>(true);
    if (RUzevivur::UI::Bar* b = rankBar_.Get()) b->ForceAwake();
    // The fills stay inactive outside the sequence: load switches them on and skill switches them
    // off again.
    for (engine::Image* fill : {cardFill1.Get(), cardFill2.Get()})
        if (fill) fill->Owner().SetActive(false);
}

// The hero's stats are keyed by the stat's name as a string. No hero state, a stat of None or a
// missing key all give 0, so the card still draws a rank.
float StatsMainView::value() const {
    if (!heroState || stats_ == MainStats::None) return 0;
    const auto& stats = heroState->Stats();
    const std::string name = engine::Str(stats_);
    return stats.ContainsKey(name) ? stats.At(name) : 0.f;
}

void StatsMainView::UpdateValue() {
    if (engine::Text* t = statsValueText.Get()) t->SetText(engine::format::Shortest(value()));
}

void StatsMainView::UpdateRank(bool checkRankUp, bool skipBarSmooth) {
    const float v = value();
    const int r = StatsRankHelper::Rank(stats_, v);
    // A previousRank of -1 means nothing has been recorded yet, so a card opened on a hero of rank
    // 3 does not celebrate it. A fall in rank takes the refresh path and lowers previousRank, so
    // climbing back with checkRankUp starts the sequence again.
    if (checkRankUp && previousRank != -1 && previousRank < r) {
        // One skill point for every rank 1 to 4 crossed, also when a stat jumps several at once.
        if (skillState)
            for (int crossed = previousRank + 1; crossed <= r; ++crossed) skillState->CheckNewPointsFromRankUp(crossed);
        const bool instant = RUzevivur::ZBDebug::IsPressing();
        // Stored before the sequence starts, because later steps read the new rank from here and a
        // repeated call at the same rank must not start a second sequence.
        previousRank = r;
        // The instant path draws the new rank and ends at once, so RankUpEnded fires here with no
        // RankUpStarted before it.
        if (instant) {
            UpdateRank(false, true);
            end();
        } else {
            // The title and pictures keep showing the old rank until explode refreshes them.
            load();
        }
        if (DialogState* dialogs = RUzevivur::ProjectService<DialogState>()) dialogs->CheckNewAfterRankup();
        if (StatsRankHelper::NbRankMax() == 5) Trophy::Unlock(TrophyId::TrainingMaster);
        return;
    }
    previousRank = r;
    refresh(r, v, skipBarSmooth);
}

// The rank and v must belong together, as the pictures follow the rank while the bar's points are
// worked out from v.
void StatsMainView::refresh(int rank, float v, bool skipBarSmooth) {
    if (RUzevivur::UI::Bar* b = rankBar_.Get())
        b->Set(StatsRankHelper::CurrPoint(stats_, v), static_cast<float>(StatsRankHelper::NeededPoint(stats_, v)),
               skipBarSmooth);
    if (engine::Text* t = rankTitle.Get()) {
        const std::string name = Loc::Get("HeroStats/Rank" + std::to_string(rank));
        t->SetText(liteCard ? name : Loc::Get("Common/Rank") + " " + name);
    }
    if (engine::Image* c = card.Get()) c->SetSprite(Icons::GetCards(rank, liteCard));
    if (engine::Image* f = frameIcon_.Get()) f->SetSprite(Icons::GetStatsFrameRank(rank));
}

// The instance number keeps cards apart: killing one card's tweens leaves another card's sequence
// running.
std::string StatsMainView::tweenId() const { return TweenId + std::to_string(InstanceId()); }

void StatsMainView::load() {
    // Listeners run before the flag is raised, so RankingUp() does not yet reflect this sequence
    // inside the event.
    RankUpStarted.Invoke();
    rankingUp_ = true;
    if (RUzevivur::UI::Bar* b = rankBar_.Get()) {
        // Holds the bar just short of full, without smoothing, until explode draws the points of
        // the new rank.
        b->Set(0.999f, 1, true);
        if (engine::Image* img = b->BarImage(); img && img->GetMaterial())
            RUzevivur::EffectHelper::Pulse(*img->GetMaterial(), engine::Color::White(), 1, 1, engine::Ease::Linear, {}, img);
    }
    Sfx::Play(Sfx::Jingle::RankBarFull);
    Sfx::Play(Sfx::Jingle::RankUpLoad);
    const std::string id = tweenId();
    for (auto [fill, alpha] : {std::pair{cardFill1.Get(), 0.7f}, std::pair{cardFill2.Get(), 0.5f}}) {
        if (!fill) continue;
        fill->Owner().SetActive(true);
        // An earlier fade still running on the image would compete with the new one for its
        // colour. The fills then start from Alpha0 and reach 0.7 and 0.5 over LoadDuration, just
        // as the shake ends.
        engine::Tweens::KillTarget(fill);
        fill->SetColor(RUzevivur::ZBColors::Alpha0);
        engine::Tweens::Fade(*fill, alpha, LoadDuration).SetEase(engine::Ease::InSine).SetId(id);
    }
    engine::Ref<StatsMainView> self(this);
    // The shake doubles as the timer of this step. Without a card picture, a delayed call of the
    // same length takes its place, so the sequence still goes on to end and lowers the flag.
    if (engine::Image* c = card.Get()) {
        shake_ = RUzevivur::ZBExtTransform::DOShakePositionIn(c->GetTransform(), LoadDuration, 10, 50, 10);
        shake_.SetId(id).OnComplete([self] {
            if (self) self->explode();
        });
    } else {
        engine::Tweens::DelayedCall(this, LoadDuration, [self] { self->explode(); }).SetId(id);
    }
}

void StatsMainView::explode() {
    // Passing false for checkRankUp makes this a plain refresh, which now reveals the new rank.
    UpdateRank(false, true);
    Sfx::Play(Sfx::Jingle::RankUp, 1);
    Sfx::Play(Sfx::Impact::Deep, 0.75f);
    if (engine::ParticleSystem* p = particleRankUp.Get()) p->Play();
    const std::string id = tweenId();
    for (engine::Image* fill : {cardFill1.Get(), cardFill2.Get()}) {
        if (!fill) continue;
        engine::Tweens::KillTarget(fill);
        engine::Tweens::Fade(*fill, 0, 0.25f).SetId(id);
    }
    if (engine::Image* c = card.Get())
        engine::Tweens::PunchScale(c->GetTransform(), {0.05f, 0.05f, 0.05f}, 1, 8, 1).SetId(id);
    engine::Ref<StatsMainView> self(this);
    // Read after the refresh above, so it tests the new rank. Reaching rank 3 takes 2 + 0.8 + 1 =
    // 3.8 seconds to get to skill; reaching rank 4 skips the message and takes 2.8.
    const bool challenged = previousRank < 4;
    engine::Tweens::DelayedCall(this, ExplodeToNext, [self, challenged] {
        if (challenged) self->challenge();
        else self->skill();
    }).SetId(id);
}

void StatsMainView::challenge() {
    if (RUzevivur::UI::ZBUIElement* msg = difficultyUpMsg.Get()) RUzevivur::UI::UIAnimation::MessageUp(*msg, 2, -55);
    Sfx::Play(Sfx::Jingle::StatsUp, 1, 1.6f);
    engine::Ref<StatsMainView> self(this);
    engine::Tweens::DelayedCall(this, ChallengeToSkill, [self] { self->skill(); }).SetId(tweenId());
}

void StatsMainView::skill() {
    for (engine::Image* fill : {cardFill1.Get(), cardFill2.Get()})
        if (fill) fill->Owner().SetActive(false);
    RUzevivur::UI::PopupSkill* popup = popupSkill.Get();
    // Only the final rank is offered: after a jump from 1 to 3 the popup is asked about 3 alone.
    // If it accepts, the flag stays up until its Closed event calls end.
    if (popup && popup->Check(stats_, previousRank)) {
        unsubscribePopup();
        // Remembered separately so that the handler is removed from this same popup even if Init
        // later supplies another.
        waitingPopup_ = popup;
        popup->Closed.Add(this, &StatsMainView::end);
        return;
    }
    end();
}

// With no popup awaited this only clears an empty handle, so callers need no check of their own.
void StatsMainView::unsubscribePopup() {
    if (RUzevivur::UI::PopupSkill* p = waitingPopup_.Get()) p->Closed.Remove(this, &StatsMainView::end);
    waitingPopup_ = nullptr;
}

void StatsMainView::end() {
    // Unsubscribing first makes the wait a single one: a later closing of the popup does not end a
    // sequence again.
    unsubscribePopup();
    // Lowered before the event, so its listeners already find the gate open.
    rankingUp_ = false;
    RankUpEnded.Invoke();
}

void StatsMainView::OnDestroy() {
    RUzevivur::UI::ZBUIElement::OnDestroy();
    unsubscribePopup();
    // Cancels the pending steps; since end will then not run, the flag is lowered here instead.
    engine::Tweens::Kill(tweenId());
    rankingUp_ = false;
}

void StatsMainView::Reflect(engine::TypeBuilder<StatsMainView>& t) {
    t.Field("liteCard", &StatsMainView::liteCard);
}
