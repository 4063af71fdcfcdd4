/*
 * Turns a pet's stored experience total into the figures shown on the garden panel and the hover
 * card, and grants the experience of a feeding. Both views pass the total through Figures and
 * write the result with PetTexts. TryLevelUp only tests whether feeding is allowed, while Feed
 * changes the total and redraws the panel. Init has to run first, since without the pet state
 * these methods return early.
 */
#include "town/PetInfoDisplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ids/ParticleId.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "library/TextFormat.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "state/PetState.h"
#include "state/XPSettings.h"
#include "state/XpPet.h"
#include "town/PetDisplayer.h"
#include "ui/TextPopAlert.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Pet::PetInfoDisplayer)
ENGINE_INJECT(Pet::PetInfoDisplayer)
ENGINE_REGISTER(Pet::PetPopupLite)
ENGINE_INJECT(Pet::PetPopupLite)

namespace Pet {

namespace {

using RUzevivur::ZBExtWorldObject;

// Falls back on a straight line when the settings are missing. The fallback is static so that the
// returned reference stays valid.
const engine::AnimationCurve& curveOf(const engine::Ref<resources::XPSettings>& settings) {
    static const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const resources::XPSettings* s = settings.Get();
    return s ? s->XpNeededCurve() : linear;
}

// Figures and FeedGain both prepare their XpSystem here, so the level shown and the gain granted
// rest on the same limits.
void petCurve(RUzevivur::XpSystem& xp, const engine::AnimationCurve& curve, float totalXp) {
    xp.SetEvolution(resources::XpPet::LevelMax, resources::XpPet::XpNeededBase, resources::XpPet::XpNeededMax, curve);
    xp.SetValue(totalXp);
}

template <typename T>
T* named(engine::SceneObject& owner, std::string_view name) {
    return ZBExtWorldObject::GetComponentNamed<T>(owner, name, true);
}

void write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- the pet's figures

int PetInfoDisplayer::StrongestEnemyKilled() {
    return static_cast<int>(RUzevivur::GameStats::Get(GameStatsId::StrongestEnemyKilled));
}

// Sums the needs from the pet's level up to, but not including, the strongest enemy's. At level 3
// against 5, levels 3 and 4 count: needs of 90 and 120 would give 60 + 80 = 140. At level 2
// against 30 the cap stops the sum after level 17.
float PetInfoDisplayer::FeedGain(float totalXp, int strongest, const engine::AnimationCurve& curve) {
    RUzevivur::XpSystem xp;
    petCurve(xp, curve, totalXp);
    const int level = xp.Level();
    float sum = 0;
    for (int i = 0; i < FeedLevelsMax && strongest > level + i; ++i)
        sum += static_cast<float>(xp.GetNeededForLevel(level + i)) / FeedDivider;
    // Without this floor a pet at or above the strongest enemy's level would gain 0, as the loop
    // adds nothing.
    return std::max(sum, static_cast<float>(xp.GetNeededForLevel(-1)));
}

PetFigures PetInfoDisplayer::Figures(NpcId id, float totalXp, const engine::AnimationCurve& curve) {
    RUzevivur::XpSystem xp;
    petCurve(xp, curve, totalXp);
    PetFigures f;
    f.level = xp.Level();
    f.name = NpcHelper::GetNameTerm(id);
    const Combat::NpcFighterDataStru& data = NpcFighterData::Get(id);
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    f.health = RUzevivur::TextFormat::USNumber(engine::format::RoundHalfEven(NpcHelper::HealthPet(data, f.level)));
    f.power = RUzevivur::TextFormat::USNumber(engine::format::RoundHalfEven(NpcHelper::PowerPet(data, f.level)));
    f.xpRatio = xp.ProgressRatio();
    return f;
}

void PetTexts::Find(engine::SceneObject& o) {
    if (!idText) idText = named<engine::Localize>(o, "Name");
    if (!levelText) levelText = named<engine::Text>(o, "Level");
    if (!healthValue) healthValue = named<engine::Text>(o, "Health");
    if (!powerValue) powerValue = named<engine::Text>(o, "Power");
}

void PetTexts::Show(const PetFigures& f) const {
    write(levelText.Get(), std::to_string(f.level));
    // The name is a localization term, not finished text, so it goes through Localize.
    if (engine::Localize* n = idText.Get()) n->SetTerm(f.name);
    write(healthValue.Get(), f.health);
    write(powerValue.Get(), f.power);
}

// ---- the panel

PetInfoDisplayer::PetInfoDisplayer() = default;

void PetInfoDisplayer::Init(PetState& petState, engine::Ref<resources::XPSettings> xpSettings) {
    petState_ = &petState;
    xpSettings_ = xpSettings;
}

const engine::AnimationCurve& PetInfoDisplayer::curve() const { return curveOf(xpSettings_); }

void PetInfoDisplayer::Awake() {
    ZBUIElement::Awake();
    findParts();
}

void PetInfoDisplayer::findParts() {
    engine::SceneObject& o = Owner();
    texts_.Find(o);
    if (!xpBar_) xpBar_ = named<engine::Image>(o, "XpFill");
    if (!notHungry_) notHungry_ = named<RUzevivur::UI::TextPopAlert>(o, "NotHungry");
    if (!buttonFeed_) buttonFeed_ = named<RUzevivur::UI::ZBButton>(o, "ButtonFeed");
    if (!buttonRelease_) buttonRelease_ = named<RUzevivur::UI::ZBButton>(o, "ButtonRelease");
    // The home position is kept once. ShowInfo and HideInfo move the panel, so a later reading
    // could take a mid-slide or lowered position for home.
    if (!originKept_)
        if (engine::RectTransform* r = Rect()) {
            origin_ = r->AnchoredPosition();
            originKept_ = true;
        }
}

void PetInfoDisplayer::ShowInfo(NpcId id) {
    findParts();
    currId_ = id;
    if (!petState_) return;
    const PetFigures f = Figures(id, petState_->Get(id).TotalXp(), curve());
    texts_.Show(f);
    if (engine::Image* bar = xpBar_.Get()) bar->SetFillAmount(f.xpRatio);

    Enable();
    engine::RectTransform* r = Rect();
    if (!r) return;
    // A slide still running would pull against the new one, so it is ended before the panel is
    // placed at its start.
    engine::Tweens::KillTarget(r);
    r->SetAnchoredPosition({origin_.x, -225});
    engine::Tweens::AnchorMove(*r, origin_, 0.4f).SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet());
}

// Lowers the panel without disabling it; currId_ keeps the last pet shown.
void PetInfoDisplayer::HideInfo() {
    engine::RectTransform* r = Rect();
    if (!r) return;
    engine::Tweens::KillTarget(r);
    engine::Tweens::AnchorMove(*r, {origin_.x, -225}, 0.2f).SetEase(engine::Ease::OutExpo);
}

bool PetInfoDisplayer::TryLevelUp() {
    if (!petState_) return false;
    const int level = PetState::LevelOf(petState_->Get(currId_).TotalXp(), curve());
    // The comparison is strict: a level 5 pet is refused when the strongest enemy killed is also
    // 5.
    if (StrongestEnemyKilled() > level) return true;
    if (RUzevivur::UI::TextPopAlert* alert = notHungry_.Get()) alert->Pop("", false);
    Sfx::Play("Denied");
    return false;
}

// The gain is worked out from currId_ but added to pet.Id, so the caller must pass the displayer
// of the pet on the panel. TryLevelUp's test is not repeated here.
void PetInfoDisplayer::Feed(PetDisplayer& pet) {
    if (!petState_) return;
    const float gain = FeedGain(petState_->Get(currId_).TotalXp(), StrongestEnemyKilled(), curve());
    petState_->IncreaseXp(pet.Id, gain);
    engine::Vector3 at = pet.GetTransform().Position();
    if (RUzevivur::ZBAnimation* a = pet.Anim()) at = a->GetTransform().Position();
    RUzevivur::Particles::Play(ParticleId::LevelUpPet, at + engine::Vector3{0, 1, 0});
    // Redraws the figures from the raised total, which also replays the panel's slide from below.
    ShowInfo(currId_);
}

// ---- the hover card

void PetPopupLite::Init(PetState& petState, engine::Ref<resources::XPSettings> xpSettings) {
    petState_ = &petState;
    xpSettings_ = xpSettings;
}

void PetPopupLite::Awake() {
    ZBUIElement::Awake();
    // The texts are found before the card is switched off.
    texts_.Find(Owner());
    Owner().SetActive(false);
}

void PetPopupLite::ShowInfo(PetDisplayer& pet) {
    if (!petState_) return;
    texts_.Show(PetInfoDisplayer::Figures(pet.Id, petState_->Get(pet.Id).TotalXp(), curveOf(xpSettings_)));
    Enable();
    engine::RectTransform* r = Rect();
    if (!r) return;
    engine::Tweens::KillTarget(r);
    FadeGroup(1, 0.15f);
    // Above the pet's figure, sliding down a little as it appears.
    engine::Vector3 at = pet.GetTransform().Position();
    at.y += 2.6f;
    GetTransform().SetPosition(at);
    // Read after the move above the pet, because that move changes the anchored position. Read
    // earlier, the slide would head for the card's previous place.
    const engine::Vector2 home = r->AnchoredPosition();
    engine::Tweens::AnchorMove(*r, {home.x, home.y - 15}, 0.14f).SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet());
}

void PetPopupLite::HideInfo() { FadeGroup(0, 0.1f); }

}  // namespace Pet
