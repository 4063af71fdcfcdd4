#pragma once
// The buttons of the stats tab. ButtonStatsMain is named after its main stat and carries the
// stat's card and row; ButtonStatsDerived is named after a derived statistic of HeroStats and
// carries its row, silent, with its "Max" child hidden.

#include "engine/core/Ref.h"
#include "ui/ZBButton.h"

class StatsView;
class StatsMainView;

class ButtonStatsMain : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonStatsMain, RUzevivur::UI::ZBButton)
public:
    /// The stat's training is unlocked.
    bool Unlocked = false;

    StatsView* View() const { return statsView_.Get(); }
    StatsMainView* Card() const { return statsMainView_.Get(); }
    /// The off look shows exactly when the stat is not available.
    void SetAvailableView(bool available);

    /// How near the pointer (world units) the developer's held press pours points in.
    static constexpr float PourReachX = 1.5f;
    static constexpr float PourReachY = 0.4f;

protected:
    void Awake() override;
    /// With the developer modifier and the left button held near it, the button presses itself
    /// every frame.
    void Update() override;

private:
    engine::Ref<StatsView> statsView_;
    engine::Ref<StatsMainView> statsMainView_;
};

class ButtonStatsDerived : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonStatsDerived, RUzevivur::UI::ZBButton)
public:
    StatsView* View() const { return statsView_.Get(); }
    /// Highlights the row with the button's hover look (no sound) and shows the variation, or
    /// hides it for 0; nothing for 0 with dontFocusIfNoVariation.
    void Focus(float variation, bool dontFocusIfNoVariation, bool forcePositive);

protected:
    void Awake() override;

private:
    engine::Ref<StatsView> statsView_;
};
