#pragma once
// ButtonLeaderboard: the button that opens the leaderboard overlay. On a build whose store has no
// leaderboards (neither Steam nor GOG Galaxy) it stays hidden for good; otherwise it shows once the
// hero has a main stat above rank 3 or has beaten Zaze.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ZBButton.h"

class ButtonLeaderboard : public engine::Component {
    ENGINE_TYPE(ButtonLeaderboard, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<ButtonLeaderboard>& t);
    /// Whether the build's store keeps leaderboards.
    static bool StoreHasLeaderboards();

    engine::Ref<RUzevivur::UI::ZBButton> button;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onClick(RUzevivur::UI::ZBButton* b);
};
