/*
 * Answers the input gate's rank-up question from one static flag shared by the cards, and resets
 * it when a card is destroyed.
 */
#include "heromenu/StatsMainView.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(StatsMainView)

namespace {
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::StatsMainViewRankingUp,
                                                            [] { return StatsMainView::RankingUp(); }),
                        true);
}

void StatsMainView::OnDestroy() {
    RUzevivur::UI::ZBUIElement::OnDestroy();
    rankingUp_ = false;
}
