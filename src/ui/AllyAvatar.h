#pragma once
// AllyAvatar: the base of the mercenary and pet portraits of the heads-up display. They slide in
// from below and out again, and shift sideways to make room for each other; the two moves have
// ids of their own, so a shift never disturbs a slide.

#include <string>

#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class AllyAvatar : public ZBUIElement {
    ENGINE_TYPE(AllyAvatar, ZBUIElement)
public:
    static constexpr float PosX1 = 297;
    static constexpr float PosX2 = 438;
    static constexpr float PosY = 105;

    std::string TweenExpandId() const { return "AvatarTweenXId" + Owner().Name(); }
    std::string TweenPopId() const { return "AvatarTweenYId" + Owner().Name(); }

    void popIn();
    void popOut();
    void expand();
    void collapse();
};

}  // namespace RUzevivur::UI
