#pragma once
// MainHeroCreation: the hero-creation scene's controller. For now the hero keeps the defaults of a
// new game: Proceed saves them into the chosen slot and opens the town.

#include "app/MainBase.h"
#include "engine/core/Ref.h"

namespace RUzevivur::UI {
class ZBButton;
}

class MainHeroCreation : public MainBase {
    ENGINE_TYPE(MainHeroCreation, MainBase)
public:
    engine::Ref<RUzevivur::UI::ZBButton> proceed;
    static void Reflect(engine::TypeBuilder<MainHeroCreation>& t) { t.Field("proceed", &MainHeroCreation::proceed); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onProceed(RUzevivur::UI::ZBButton* b);
};
