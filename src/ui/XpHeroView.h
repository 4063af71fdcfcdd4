#pragma once
// XpHeroView: the hero's experience display.

#include "state/XpHero.h"
#include "ui/XpViewBase.h"

namespace resources {

class XpHeroView : public XpViewBase {
    ENGINE_TYPE(XpHeroView, XpViewBase)
public:
    void Init(XpHero& xp) { SetXp(xp); }
};

}  // namespace resources
