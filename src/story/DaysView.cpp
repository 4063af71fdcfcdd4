#include "story/DaysView.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "story/Days.h"

ENGINE_REGISTER(DaysView)
ENGINE_INJECT(DaysView)

DaysView::~DaysView() {
    Unsubscribe();
}

void DaysView::Init(Days& days) {
    Unsubscribe();
    days_ = &days;
}

void DaysView::Start() {
    ZBUIElement::Start();
    if (!days_) return;
    if (!token_) token_ = days_->OnIncrease.Add(this, [this](float) { Refresh(); });
    Refresh();
}

void DaysView::OnDestroy() {
    Unsubscribe();
    ZBUIElement::OnDestroy();
}

void DaysView::Refresh() {
    if (engine::Text* text = Text(); text && days_) text->SetText(days_->Date());
}

void DaysView::Unsubscribe() {
    if (days_ && token_) days_->OnIncrease.Remove(token_);
    token_ = {};
}
