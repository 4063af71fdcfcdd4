/*
 * Keeps the hero menu's stat buttons in step with the hero's state and turns clicks on main stats
 * into spent points. Init supplies the services, Awake gathers the derived-stat buttons and
 * attaches the handlers, and OnEnable and each level-up redraw everything through updateView.
 * Hover handlers only change highlights, previews and the description, while a click also changes
 * HeroState. Buttons are tied to stats by their scene object's name, which serves as the key in
 * the state, the training unlocks and the description terms.
 */
#include "heromenu/TabStats.h"

#include "state/XpHero.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/StatsHelper.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/HeroMenuAlert.h"
#include "ui/StatsMainView.h"
#include "heromenu/StatsView.h"
#include "library/TextFormat.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"
#include "state/Tutorial.h"
#include "state/TrainingState.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(TabStats)
ENGINE_INJECT(TabStats)

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::ZBButton;

void TabStats::Reflect(engine::TypeBuilder<TabStats>& t) {
    t.Field("statsPointsFrame", &TabStats::statsPointsFrame).Field("btnStatsMain", &TabStats::btnStatsMain);
}

// Must run before Awake for level-ups to be heard: subscribe attaches to heroXp only if it is
// already set, and subscribed_ then turns a second subscribe(true) into a no-op.
void TabStats::Init(HeroStats& heroStats_, HeroState& heroState_, resources::XpHero& heroXp_, Tutorial& tutorial_,
                    Training::TrainingState& trainingState_) {
    heroStats = &heroStats_;
    heroState = &heroState_;
    heroXp = &heroXp_;
    tutorial = &tutorial_;
    trainingState = &trainingState_;
}

void TabStats::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    engine::SceneObject& o = Owner();
    statsPoints = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsPoints", true);
    statsDesc = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsDesc", true);
    statsDescLoc = ZBExtWorldObject::GetComponentNamed<engine::Localize>(o, "StatsDesc", true);
    // A button needs both the tag and the component to be gathered. Its object name becomes the
    // derived stat's id, so of two buttons with the same name only the last one walked stays in
    // the map and gets handlers.
    o.Walk(
        [this](engine::SceneObject& child) {
            if (!child.CompareTag(DerivedTag)) return;
            if (auto* b = child.GetComponent<ButtonStatsDerived>()) {
                b->ForceAwake();
                statsDerived[child.Name()] = b;
            }
        },
        true);
    for (const auto& ref : btnStatsMain)
        if (ButtonStatsMain* b = ref.Get()) b->ForceAwake();
    // Comes after the walk because subscribe iterates statsDerived; a button added to the map
    // later would get no handlers.
    subscribe(true);
    setDescription("");
}

// Adds or removes all handlers in one place, so both directions stay symmetrical. The flag makes
// repeated calls harmless, and OnDestroy does nothing here if Awake never subscribed.
void TabStats::subscribe(bool add) {
    if (add == subscribed_) return;
    subscribed_ = add;
    for (const auto& ref : btnStatsMain) {
        ButtonStatsMain* b = ref.Get();
        if (!b) continue;
        if (add) {
            b->Clicked.Add(this, &TabStats::onClickStatsMain);
            b->Entered.Add(this, &TabStats::onEnterStatsMain);
            b->Exited.Add(this, &TabStats::onExitStatsMain);
        } else {
            b->Clicked.Remove(this, &TabStats::onClickStatsMain);
            b->Entered.Remove(this, &TabStats::onEnterStatsMain);
            b->Exited.Remove(this, &TabStats::onExitStatsMain);
        }
    }
    for (auto& [id, ref] : statsDerived) {
        ButtonStatsDerived* b = ref.Get();
        if (!b) continue;
        if (add) {
            b->Entered.Add(this, &TabStats::onEnterStatsDerived);
            b->Exited.Add(this, &TabStats::onExitStatsDerived);
        } else {
            b->Entered.Remove(this, &TabStats::onEnterStatsDerived);
            b->Exited.Remove(this, &TabStats::onExitStatsDerived);
        }
    }
    if (heroXp) {
        if (add) heroXp->LevelUp.Add(this, &TabStats::onHeroLevelUp);
        else heroXp->LevelUp.Remove(this, &TabStats::onHeroLevelUp);
    }
}

void TabStats::OnDestroy() {
    subscribe(false);
    ZBBehaviour::OnDestroy();
}

void TabStats::OnEnable() {
    ZBBehaviour::OnEnable();
    updateView(true);
}

ButtonStatsMain* TabStats::Main(const std::string& stat) const {
    for (const auto& ref : btnStatsMain)
        if (ButtonStatsMain* b = ref.Get(); b && b->Owner().Name() == stat) return b;
    return nullptr;
}

// An unknown id and a button that no longer exists both give nullptr, so callers need a single
// check.
ButtonStatsDerived* TabStats::Derived(const std::string& id) const {
    auto it = statsDerived.find(id);
    return it == statsDerived.end() ? nullptr : it->second.Get();
}

// A non-empty id shows its localized description, for example "Melee" gives the term
// "HeroStats/Description/Melee". An empty id clears the term and then the text itself; the text is
// also cleared when there is no Localize component.
void TabStats::setDescription(const std::string& id) {
    if (engine::Localize* loc = statsDescLoc.Get()) {
        if (!id.empty()) {
            loc->SetTerm("HeroStats/Description/" + id);
            return;
        }
        loc->SetTerm("");
    }
    if (engine::Text* t = statsDesc.Get()) t->SetText("");
}

// Redraws the points, main stats and derived stats from the current state. The menu alert is
// refreshed first, so that happens even when heroState is missing. Pass false for updateRank when
// the caller updates the card's rank itself, as the click handler does.
void TabStats::updateView(bool updateRank) {
    if (HeroMenu* menu = HeroMenu::Instance())
        if (HeroMenuAlert* alerts = menu->Alerts()) alerts->UpdateTabStats();
    if (!heroState) return;
    if (engine::Text* t = statsPoints.Get())
        t->SetText(engine::format::Shortest(heroState->StatsPoints()) + " " + Loc::Get("Common/PointsShort"));
    for (const auto& ref : btnStatsMain) {
        ButtonStatsMain* b = ref.Get();
        if (!b) continue;
        const std::string& name = b->Owner().Name();
        if (StatsView* v = b->View(); v && v->StatsValue())
            v->StatsValue()->SetText(engine::format::Shortest(heroState->Stats().ContainsKey(name) ? heroState->Stats().At(name) : 0.f));
        // A stat without an entry in the training state counts as locked. The click and hover
        // handlers read this flag, so it is only as fresh as the last updateView.
        b->Unlocked = trainingState && trainingState->Unlocked().ContainsKey(name) && trainingState->Unlocked().At(name);
        b->SetAvailableView(b->Unlocked);
        if (updateRank)
            if (StatsMainView* c = b->Card()) c->UpdateRank(false, true);
    }
    for (auto& [id, ref] : statsDerived) {
        ButtonStatsDerived* b = ref.Get();
        if (!b || !heroStats) continue;
        if (StatsView* v = b->View()) {
            if (v->StatsValue())
                v->StatsValue()->SetText(StatsHelper::Format(id, heroStats->GetStatsDerivedValueFromString(id), false));
            // Drops any hover highlight, so a caller that wants derived stats highlighted must do
            // it after updateView.
            v->HighlightOut();
        }
    }
}

// Focuses each derived stat fed by the given main stat. With showVariation false the change passed
// is 0, which is how a locked stat still shows what it influences without promising a gain.
void TabStats::highlightDerivedStats(const std::string& main, bool showVariation) {
    if (!heroStats) return;
    for (const std::string& id : heroStats->GetDerivedFrom(main)) {
        const float variation =
            showVariation ? heroStats->GetValueIncrease(main, id, heroStats->StatsPointPitch()) : 0.f;
        if (ButtonStatsDerived* d = Derived(id)) d->Focus(variation, false, true);
    }
}

void TabStats::onClickStatsMain(ZBButton* button) {
    auto* b = dynamic_cast<ButtonStatsMain*>(button);
    // Clicks are ignored while a card is ranking up and for locked stats, before any point is
    // taken.
    if (!b || StatsMainView::RankingUp() || !b->Unlocked || !heroStats || !heroState) return;
    const std::string name = b->Owner().Name();
    // The amount returned here is what gets added to the stat; zero or less means nothing could be
    // spent and leads to the denied animation.
    const float p = heroStats->TryUseStatsPoint();
    StatsMainView* card = b->Card();
    if (p > 0) {
        Sfx::Play(Sfx::Jingle::StatsUp);
        if (card && card->ParticleIncrease()) card->ParticleIncrease()->Play();
        if (StatsView* v = b->View()) v->DisplayVariationMainStats(heroStats->StatsPointPitch());
        heroState->IncreaseStats(name, p);
        // Runs after IncreaseStats so the new total and remaining points are shown, and before
        // highlightDerivedStats, whose highlights it would otherwise erase.
        updateView(false);
        if (card) {
            card->UpdateValue();
            card->UpdateRank(true, true);
            if (card->ParticleIncrease()) card->ParticleIncrease()->Play();
        }
        highlightDerivedStats(name, true);
    } else if (RUzevivur::UI::ZBUIElement* frame = statsPointsFrame.Get()) {
        RUzevivur::UI::UIAnimation::ResourceDenied(*frame, nullptr, statsPoints.Get());
    }
    // Sits outside the branches, so the tutorial is also checked after a refused click with no
    // points left.
    if (heroState->StatsPoints() == 0 && tutorial) tutorial->CheckProgress(Tutorial::StepSpendStats);
}

void TabStats::onEnterStatsMain(ZBButton* button) {
    auto* b = dynamic_cast<ButtonStatsMain*>(button);
    if (!b || !heroStats) return;
    const std::string name = b->Owner().Name();
    const float pitch = heroStats->StatsPointPitch();
    // No preview when the stat is locked or the next click would add nothing; the derived stats
    // and description below still respond.
    if (b->Unlocked && pitch != 0)
        if (StatsView* v = b->View()) v->DisplayVariationMainStats(pitch);
    highlightDerivedStats(name, b->Unlocked);
    setDescription(name);
}

void TabStats::onExitStatsMain(ZBButton* button) {
    auto* b = dynamic_cast<ButtonStatsMain*>(button);
    if (!b) return;
    if (StatsView* v = b->View()) v->HideVariation();
    // Undoes the highlights set on enter by walking the same list of derived stats.
    if (heroStats)
        for (const std::string& id : heroStats->GetDerivedFrom(b->Owner().Name()))
            if (ButtonStatsDerived* d = Derived(id); d && d->View()) d->View()->HighlightOut();
    setDescription("");
}

void TabStats::onEnterStatsDerived(ZBButton* button) {
    auto* b = dynamic_cast<ButtonStatsDerived*>(button);
    if (!b) return;
    if (StatsView* v = b->View()) v->Highlight();
    setDescription(b->Owner().Name());
}

void TabStats::onExitStatsDerived(ZBButton* button) {
    auto* b = dynamic_cast<ButtonStatsDerived*>(button);
    if (!b) return;
    if (StatsView* v = b->View()) v->HighlightOut();
    setDescription("");
}
