/*
 * Decides at wake-up whether the button is visible, then turns a click into opening the shared
 * Leaderboard on a fitting tab. The tab is chosen before Open, because Open loads the board of
 * whichever tab is selected at that moment.
 */
#include "leaderboard/ButtonLeaderboard.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "ids/NpcId.h"
#include "leaderboard/Leaderboard.h"
#include "library/BuildSettings.h"
#include "scenes/ScenesManager.h"
#include "state/GameStatsHelper.h"
#include "state/StatsRankHelper.h"
#include "ui/Popup.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(ButtonLeaderboard)

void ButtonLeaderboard::Reflect(engine::TypeBuilder<ButtonLeaderboard>& t) {
    t.Field("button", &ButtonLeaderboard::button);
}

bool ButtonLeaderboard::StoreHasLeaderboards() {
    return BuildSettings::GameStore() == GameStore::Steam || BuildSettings::GameStore() == GameStore::Gog;
}

// Without a store board the method leaves before subscribing, so the hidden button never reaches
// onClick.
void ButtonLeaderboard::Awake() {
    if (!StoreHasLeaderboards()) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(StatsRankHelper::HasOnePlatinum() || GameStatsHelper::HasKilled(NpcId::Zaze));
    if (RUzevivur::UI::ZBButton* b = button.Get()) b->Clicked.Add(this, &ButtonLeaderboard::onClick);
}

void ButtonLeaderboard::OnDestroy() {
    if (RUzevivur::UI::ZBButton* b = button.Get()) b->Clicked.Remove(this, &ButtonLeaderboard::onClick);
}

void ButtonLeaderboard::onClick(RUzevivur::UI::ZBButton* b) {
    // A click counts when the UI is clear and unpaused or when a popup is running; it is dropped
    // only if neither holds.
    if (!RUzevivur::UI::UISettings::UIClearAndUnpaused() && !RUzevivur::UI::Popup::Running()) return;
    Leaderboard* board = Leaderboard::Instance();
    if (!board) return;
    if (RUzevivur::UI::TabSystem* main = board->MainTab()) {
        if (ScenesManager::ActiveScene() == ScenesId::Town) {
            main->Switch(Leaderboard::EndlessTabIndex, true);
        } else {
            // Outside the town, an endless tab left selected by an earlier visit is replaced by
            // the first tab; another selection is kept.
            const RUzevivur::UI::ZBButton* current = main->CurrTab().btn.Get();
            if (current && current->Owner().Name() == "ButtonEndless") main->Switch(0, true);
        }
    }
    board->Open(b);
}
