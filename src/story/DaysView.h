#pragma once
// DaysView: a text element that shows the calendar's date and follows every increase.

#include <memory>

#include "engine/core/Event.h"
#include "ui/ZBUIElement.h"

class Days;

class DaysView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(DaysView, RUzevivur::UI::ZBUIElement)
public:
    ~DaysView() override;
    void Init(Days& days);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Unsubscribe();
    /// The calendar while it exists.
    Days* Calendar() const { return alive_.expired() ? nullptr : days_; }

    Days* days_ = nullptr;
    std::weak_ptr<const void> alive_;
    engine::EventToken token_;
};
