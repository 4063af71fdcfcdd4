#pragma once
// MainTavern: the tavern's scene. The Barman stands behind his counter; one card per unlocked
// mercenary is fanned out across the room by the fire. A click on a free card pays for a contract
// and begins the mercenary's hire dialog; its help button has the mercenary tell the attacks it
// uses at its relation level. The Barman's chapter dialogs end with the chapter's title card, and
// his first chat after the last boss with the credits.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/NpcId.h"
#include "scenes/MainRoom.h"

class Dialog;
namespace Map {
class StagesState;
}
namespace Merc {
class MercState;
class MercStateStru;
}  // namespace Merc
namespace resources {
class MoneySettings;
}
namespace RUzevivur {
class ButtonBuy;
namespace UI {
class PopupChapter;
class ZBButton;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {

class ButtonHireMerc;

class MainTavern : public MainRoom {
    ENGINE_TYPE(MainTavern, MainRoom)
public:
    engine::Vector2 intervalCard{300, 10};

    static void Reflect(engine::TypeBuilder<MainTavern>& t);

    void Init(Merc::MercState& mercState, engine::Ref<Dialog> dialog, engine::Ref<resources::MoneySettings> moneySettings,
              engine::Ref<RUzevivur::UI::PopupChapter> chapterJingle, Map::StagesState& stagesState);

    const std::vector<engine::Ref<ButtonHireMerc>>& ButtonsMerc() const { return buttonsMerc_; }
    /// The help of a mercenary at relation level n: its first n attacks, then, below level 5, what
    /// it learns next.
    static std::vector<std::string> HelpLines(NpcId id, int relationLevel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onMercChanged(Merc::MercStateStru&);
    void refreshCards();
    void onHire(RUzevivur::ButtonBuy* button);
    void onHelp(RUzevivur::UI::ZBButton* button);
    void onDialogCompleted();

    engine::ServiceRef<Merc::MercState> mercState_;
    engine::Ref<Dialog> dialog_;
    engine::Ref<resources::MoneySettings> moneySettings_;
    engine::Ref<RUzevivur::UI::PopupChapter> chapterJingle_;
    engine::ServiceRef<Map::StagesState> stagesState_;

    std::vector<engine::Ref<ButtonHireMerc>> buttonsMerc_;
    bool subscribed_ = false;
};

}  // namespace Town
