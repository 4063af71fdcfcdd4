#pragma once
// TrophyView: one trophy of the trophy hall, a button named after its trophy. It shows only once
// the trophy is won; the pointer over it tells about it in the room's info panel.

#include "ids/TrophyId.h"
#include "library/ZBBehaviour.h"
#include "ui/ZBButton.h"

namespace Museum {

class TrophyView : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(TrophyView, RUzevivur::UI::ZBButton)
public:
    TrophyId id = TrophyId::Boss1;

    void Enter() override;

protected:
    void Awake() override;
};

/// GameStatsView: one line of the trophy hall's statistics: its title (set in the scene) and its
/// value (set by the hall), the children "Title" and "Value".
class GameStatsView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(GameStatsView, RUzevivur::ZBBehaviour)
public:
    engine::Text* Title() const { return title_.Get(); }
    engine::Text* Value() const { return value_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> value_;
};

}  // namespace Museum
