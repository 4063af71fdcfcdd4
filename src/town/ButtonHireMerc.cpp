/*
 * Presents one mercenary for hire, with a name, a relation level, a status and an animated figure
 * that stands frozen until the pointer enters. Set stores the mercenary and fills the labels, but
 * the skin, stance and price wait in applyLook until Start has run. UpdateView then chooses
 * between hired, resting and free from the mercenary's record. Enter and Exit share one tween id,
 * so that the easing back to rest never runs against the playing stance.
 */
#include "town/ButtonHireMerc.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/ZBAnimation.h"
#include "library/ZBColors.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/AnimHelper.h"
#include "presentation/ResourcePath.h"
#include "presentation/Sfx.h"
#include "state/MercData.h"
#include "state/MercState.h"
#include "state/NpcHelper.h"
#include "state/VizeSkin.h"

ENGINE_REGISTER(Town::ButtonHireMerc)
ENGINE_INJECT(Town::ButtonHireMerc)

namespace Town {

using RUzevivur::ZBExtWorldObject;

namespace {
const char* const StanceId = "idleFight";
}

void ButtonHireMerc::Init(Merc::MercState& mercState) { mercState_ = &mercState; }

Merc::MercStateStru* ButtonHireMerc::State() const {
    // Null for no mercenary, no injected state or no record under the id's name, so callers have
    // to test it.
    if (!mercState_ || id_ == NpcId::None) return nullptr;
    return mercState_->State().Find(std::string(engine::Str(id_)));
}

// Called from Set rather than Start, so the labels can be filled before the card has started.
void ButtonHireMerc::findParts() {
    nameText_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Name", true);
    relation_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Title", true);
    status_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Status", true);
    statusDuration_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "StatusDuration", true);
    help_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBButton>(Owner(), "Help", true);
}

// skin is kept as a plain pointer and not owned: when Set comes before Start, it must still be
// alive when Start applies it.
void ButtonHireMerc::Set(NpcId id, RUzevivur::Animation::ZBSkin* skin, float priceValue) {
    id_ = id;
    skin_ = skin;
    priceValue_ = priceValue;
    findParts();
    if (engine::Localize* n = nameText_.Get()) n->SetTerm(NpcHelper::GetNameTerm(id));
    // A mercenary without a record counts as having done 0 contracts and gets that relation level.
    const Merc::MercStateStru* record = State();
    if (engine::Localize* r = relation_.Get())
        r->SetTerm(TermRelation + std::to_string(Merc::MercData::RelationLevel(record ? record->NbContractDone() : 0)));

    anim_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), "Anim", true);
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        a->Owner().SetActive(true);
        a->SetFromResources("MercAvatar", "UI top", ResourcePath::GetSkeleton(id), nullptr, true);
        skeletonGraphic_ = a->SkelGraph();
    }
    // Before Start the look is only stored, and Start applies it; afterwards a new Set shows at
    // once.
    if (started_) applyLook();
}

void ButtonHireMerc::applyLook() {
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (a && a->SkelGraph()) {
        // Null for other kinds of skin, which then try the stance with an empty weapon suffix and
        // are applied whole. A VizeSkin gives its melee part as the suffix and shows its main
        // weapons.
        auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin_);
        const std::string stance(
            RUzevivur::AnimHelper::TrySuffix(*a, StanceId, vize ? vize->CurrMeleePart() : std::string()));
        a->SetMixAllTo(0, stance);
        a->Play(stance, true);
        // Freezes the stance on its pose; Enter sets it moving.
        a->SetTimeScale(0);
        if (vize) vize->ShowMainWeapons(a);
        else if (skin_) skin_->Apply(a, false);
    }
    if (resources::MoneyBox* box = GetMoneyBox())
        if (engine::RectTransform* rect = Rect()) box->SetForCard(*rect);
    // The price goes in before UpdateView, which hides the money box when Price() is 0.
    SetPrice(priceValue_);
    UpdateView(Prerequisit());
}

void ButtonHireMerc::Start() {
    ButtonBuy::Start();
    started_ = true;
    applyLook();
}

void ButtonHireMerc::OnDestroy() {
    engine::Tweens::Kill(AnimTweenId());
    ButtonBuy::OnDestroy();
}

// Without a record just the prerequisite changes, and labels and figure keep their last state.
// Otherwise a running contract wins over a rest: the counts 3 and 2 show as hired with 3 combats
// left.
void ButtonHireMerc::UpdateView(bool mightBeHired) {
    SetPrerequisit(mightBeHired);
    const Merc::MercStateStru* record = State();
    if (!record) return;
    if (resources::MoneyBox* box = GetMoneyBox()) box->Owner().SetActive(Price() > 0 && record->ContractCnt() <= 0 &&
                                                                          record->RestCnt() <= 0);
    engine::Localize* status = status_.Get();
    engine::Text* duration = statusDuration_.Get();
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (status) status->Owner().SetActive(true);
    bool figureShown = true;
    if (record->ContractCnt() <= 0) {
        if (record->RestCnt() > 0) {
            if (status) status->SetTerm(TermResting);
            figureShown = false;
            // Rounded up, so a rest of 1.2 reads 2 and a rest still running never reads 0.
            if (duration)
                duration->SetText(std::to_string(static_cast<int>(std::ceil(record->RestCnt()))) + " " +
                                  engine::Localization::Get(TermRestLeft));
        } else {
            if (status) status->Owner().SetActive(false);
            if (duration) duration->SetText("");
        }
    } else {
        if (status) status->SetTerm(TermHired);
        figureShown = false;
        if (duration)
            duration->SetText(std::to_string(record->ContractCnt()) + " " + engine::Localization::Get(TermCombatLeft));
    }
    // A hired or resting mercenary leaves the card, and the figure returns once both counts are
    // down to 0.
    if (a) a->Owner().SetActive(figureShown);
    if (engine::ScreenSkeleton* g = skeletonGraphic_.Get())
        g->SetColor(mightBeHired ? engine::Color::White() : RUzevivur::ZBColors::GreyDark);
}

void ButtonHireMerc::Enter() {
    ButtonBuy::Enter();
    if (!CanBuy()) return;
    // Stops an easing left by Exit, which would go on writing the track time while the stance
    // plays.
    engine::Tweens::Kill(AnimTweenId());
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->SetTimeScale(0.5f);
}

void ButtonHireMerc::Exit() {
    ButtonBuy::Exit();
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) return;
    // With the animation's own clock stopped, the tween below is the one thing that moves the
    // track time.
    a->SetTimeScale(0);
    engine::Tweens::Kill(AnimTweenId());
    // The stance eases back to the nearest whole second, a pose it rests well on.
    engine::AnimationState* state = a->AnimationState();
    std::shared_ptr<engine::TrackEntry> entry = state ? state->GetCurrent(0) : nullptr;
    if (!entry) return;
    // Held weakly because another animation may replace the entry during the half second. The
    // getter then answers the starting time and the setter does nothing.
    std::weak_ptr<engine::TrackEntry> weak(entry);
    const float from = entry->TrackTime();
    // The target is the rounded time: 2.3 eases back to 2, 2.6 goes on to 3, and 2.5 also ends at
    // 3, as std::round takes halves away from zero.
    engine::Tweens::To(
        [weak, from] {
            auto e = weak.lock();
            return e ? e->TrackTime() : from;
        },
        [weak](float t) {
            if (auto e = weak.lock()) e->SetTrackTime(t);
        },
        std::round(from), 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(a)
        .SetId(AnimTweenId());
}

void ButtonHireMerc::onBuySuccess() {
    ButtonBuy::onBuySuccess();
    Sfx::Play("UnlockMajor", 1);
}

}  // namespace Town
