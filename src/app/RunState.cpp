// The game's class-wide run state, put back to the start of a run in one call
// (engine::ResetRunState, which the test harness makes around every world). A new static flag,
// count or store of the game adds its reset here.
#include "engine/core/RunState.h"

#include "app/BuildSettings.h"
#include "app/MainBase.h"
#include "app/ScenesManager.h"
#include "engine/loc/Localization.h"
#include "fishing/MainFishing.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"
#include "map/ChapterManager.h"
#include "map/EndlessView.h"
#include "persistence/SaveSystem.h"
#include "persistence/UserSettings.h"
#include "presentation/Music.h"
#include "story/Dialog.h"
#include "story/Tutorial.h"
#include "ui/Popup.h"
#include "ui/PopupChapter.h"
#include "ui/Prompt.h"
#include "ui/TopMenu.h"

namespace {

void ResetGame() {
    ScenesManager::SetTransitioning(false);
    MainBase::ResetForTests();
    BuildSettings::ResetForTests();
    Music::ResetForTests();
    RUzevivur::GlobalManager::SetGamePaused(false);
    RUzevivur::ZBDebug::SetDebugMode(false);
    RUzevivur::ZBInput::ClearBindings();
    RUzevivur::GameStats::ClearState();
    RUzevivur::UI::Popup::ResetForTests();
    RUzevivur::UI::PopupChapter::SetRunning(false);
    RUzevivur::UI::TopMenu::SetUpgrading(false);
    RUzevivur::Prompt::ResetForTests();
    RUzevivur::SaveSystem::ResetForTests();
    RUzevivur::UserSettings::ResetForTests();
    EndlessView::SetRankingUp(false);
    Map::ChapterManager::SetObjectiveTraveling(false);
    Tutorial::SetRunning(false);
    Tutorial::SetStep(0);
    Dialog::ResetForTests();
    Fishing::MainFishing::SetDevOverrides({}, {});
    engine::Localization::Reset();
}

}  // namespace

ENGINE_RUN_STATE_RESET(ResetGame)
