#pragma once
// Balancing: the designers' screen of the economy. Every frame it fills its fifteen texts with the
// tables the current money settings and fighter rules give: the melee sets' prices, the home
// parts' prices, the chest money per stage, the hire prices at the lowest and the highest
// coefficient, an enemy's damage and health by level and the mercenaries' relation levels. It
// changes nothing in the game (the debug scene "Balancing").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace resources {
class MoneySettings;
}

class Balancing : public engine::Component {
    ENGINE_TYPE(Balancing, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<Balancing>& t);

    engine::Ref<engine::Text> meleeTitle, meleeCost;
    engine::Ref<engine::Text> stageNum, stageGain;
    engine::Ref<engine::Text> mercTitle, mercCost;
    engine::Ref<engine::Text> merc2Title, merc2Cost;
    engine::Ref<engine::Text> statsTitle, statsValue1, statsValue2;
    engine::Ref<engine::Text> mercPattern, mercValue;
    engine::Ref<engine::Text> homeTitle, homeCost;

    void Init(engine::Ref<resources::MoneySettings> money);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<resources::MoneySettings> money_;
    engine::Ref<engine::SceneObject> ownSettings_;  // made when none was injected
};
