#pragma once
// StatsMainView: the card of one main stat. So far only its rank-up flag: set while a card plays
// its rank-up sequence, it holds the UI input gate.

#include "ui/ZBUIElement.h"

class StatsMainView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(StatsMainView, RUzevivur::UI::ZBUIElement)
public:
    static bool RankingUp() { return rankingUp_; }
    static void SetRankingUp(bool rankingUp) { rankingUp_ = rankingUp; }

protected:
    /// A card destroyed mid-sequence must not hold the interface for good.
    void OnDestroy() override;

private:
    static inline bool rankingUp_ = false;
};
