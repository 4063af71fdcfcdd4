#pragma once
// StatsView: one row of statistics (title, value and the variation beside it, and a card
// picture) with its highlight and variation animations. Main-stat and derived-stat buttons of the
// stats tab and the inventory's derived stats carry one.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StatsView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(StatsView, RUzevivur::ZBBehaviour)
public:
    /// How far the title slides right while the row is highlighted.
    static constexpr float HighlightOffset = 11;
    static constexpr float HighlightDuration = 0.1f;

    void Highlight();
    void HighlightOut();
    /// "+" and the amount a click would add (empty for 0), fading in.
    void DisplayVariationMainStats(float variation);
    /// The derived stat's change in its own form, the value sliding aside.
    void DisplayVariationDerivedStats(float variation, bool forcePositive);
    void HideVariation();

    engine::Text* StatsTitle() const { return statsTitle.Get(); }
    engine::Text* StatsValue() const { return statsValue.Get(); }
    engine::Text* StatsValueAdd() const { return statsValueAdd.Get(); }
    engine::Image* Card() const { return card.Get(); }
    bool Highlighted() const { return highlighted_; }

protected:
    void Awake() override;

private:
    engine::Color colorOrigin = engine::Color::White();
    engine::Vector2 titleOrigin{};
    engine::Vector2 anchoredOrigin{};
    engine::Ref<engine::Text> statsTitle;
    engine::Ref<engine::Text> statsValue;
    engine::Ref<engine::Text> statsValueAdd;
    engine::Ref<engine::Image> card;
    bool highlighted_ = false;
};
