/*
 * Keeps a text in step with the calendar: Start draws the date once and subscribes, and each
 * increase redraws it.
 */
#include "story/DaysView.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "state/Days.h"

ENGINE_REGISTER(DaysView)
ENGINE_INJECT(DaysView)

DaysView::~DaysView() {
    Unsubscribe();
}

void DaysView::Init(Days& days) {
    // The token belongs to the old calendar, so it must go before days_ changes.
    Unsubscribe();
    days_ = &days;
}

void DaysView::Start() {
    ZBUIElement::Start();
    Days* days = Calendar();
    if (!days) return;
    // A token already held means no second handler is added.
    if (!token_) token_ = days->OnIncrease.Add(this, [this](float) { Refresh(); });
    Refresh();
}

void DaysView::OnDestroy() {
    Unsubscribe();
    ZBUIElement::OnDestroy();
}

void DaysView::Refresh() {
    Days* days = Calendar();
    if (engine::Text* text = Text(); text && days) text->SetText(days->Date());
}

void DaysView::Unsubscribe() {
    if (Days* days = Calendar(); days && token_) days->OnIncrease.Remove(token_);
    token_ = {};
}
