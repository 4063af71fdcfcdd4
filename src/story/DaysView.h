#pragma once
// DaysView: a text element that shows the calendar's date and follows every increase.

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
    Days* Calendar() const { return days_.Get(); }

    engine::ServiceRef<Days> days_;
    engine::EventToken token_;
};
