#pragma once
// ZBTooltip: the one tooltip label of the game. It exists active and invisible from its creation
// on; the buttons show it, write its message and hide it. Its placement is part of its template
// ("UI/Tooltip"): nothing moves it.

#include <string>

#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class ZBTooltip : public ZBUIElement {
    ENGINE_TYPE(ZBTooltip, ZBUIElement)
public:
    engine::Vector3 offset{};
    engine::Vector3 free{};
    float marginX = 2;
    float marginY = 1.2f;

    static void Reflect(engine::TypeBuilder<ZBTooltip>& t);

    /// The string of its Text ("" without one).
    std::string Message() const;
    void SetMessage(std::string message);

protected:
    void Awake() override;
};

}  // namespace RUzevivur::UI
