#pragma once
// TabStats: the hero menu's statistics tab: the unspent points, one card and row per main stat
// and the derived statistics. Hovering a main stat previews what the next click adds and how the
// derived stats it drives change; a click spends the points (the hero's level at most) and may
// start the card's rank-up. Only stats whose training is unlocked take points.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class ButtonStatsDerived;
class ButtonStatsMain;
class HeroState;
class HeroStats;
class Tutorial;
namespace engine {
class Localize;
class Text;
}  // namespace engine
namespace resources {
class XpHero;
}
namespace Training {
class TrainingState;
}
namespace RUzevivur::UI {
class ZBButton;
class ZBUIElement;
}  // namespace RUzevivur::UI

class TabStats : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TabStats, RUzevivur::ZBBehaviour)
public:
    /// The tag of the derived-stat buttons the tab gathers.
    static constexpr const char* DerivedTag = "StatsDerived";

    engine::Ref<RUzevivur::UI::ZBUIElement> statsPointsFrame;
    std::vector<engine::Ref<ButtonStatsMain>> btnStatsMain;

    static void Reflect(engine::TypeBuilder<TabStats>& t);

    void Init(HeroStats& heroStats, HeroState& heroState, resources::XpHero& heroXp, Tutorial& tutorial,
              Training::TrainingState& trainingState);

    ButtonStatsMain* Main(const std::string& stat) const;
    ButtonStatsDerived* Derived(const std::string& id) const;
    engine::Text* StatsPoints() const { return statsPoints.Get(); }
    engine::Localize* StatsDescLoc() const { return statsDescLoc.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void updateView(bool updateRank);
    void highlightDerivedStats(const std::string& main, bool showVariation);
    void setDescription(const std::string& id);
    void onClickStatsMain(RUzevivur::UI::ZBButton* b);
    void onEnterStatsMain(RUzevivur::UI::ZBButton* b);
    void onExitStatsMain(RUzevivur::UI::ZBButton* b);
    void onEnterStatsDerived(RUzevivur::UI::ZBButton* b);
    void onExitStatsDerived(RUzevivur::UI::ZBButton* b);
    void onHeroLevelUp() { updateView(true); }
    void subscribe(bool add);

    std::map<std::string, engine::Ref<ButtonStatsDerived>> statsDerived;
    engine::Ref<engine::Text> statsPoints;
    engine::Ref<engine::Text> statsDesc;
    engine::Ref<engine::Localize> statsDescLoc;
    engine::ServiceRef<HeroStats> heroStats;
    engine::ServiceRef<HeroState> heroState;
    engine::ServiceRef<resources::XpHero> heroXp;
    engine::ServiceRef<Tutorial> tutorial;
    engine::ServiceRef<Training::TrainingState> trainingState;
    bool subscribed_ = false;
};
