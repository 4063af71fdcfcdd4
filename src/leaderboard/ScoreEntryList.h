#pragma once
// ScoreEntryList: the rows of the leaderboard and the state of their download. A download empties
// the rows, asks both storefront facades and waits with the loading mark shown and the tabs
// blocked; the first answer fills the rows or shows the error text. In this build neither facade
// answers, so the list waits until the overlay is opened again or another download is asked.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneObject.h"
#include "ids/LeaderboardFilter.h"
#include "leaderboard/ScoreEntry.h"
#include "services/SteamAPI.h"

class ScoreEntryList : public engine::Component {
    ENGINE_TYPE(ScoreEntryList, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<ScoreEntryList>& t);
    static ScoreEntryList* Instance() { return instance_.Value().Get(); }

    engine::Ref<engine::SceneObject> loading;
    engine::Ref<engine::SceneObject> errorMsg;
    std::vector<engine::Ref<ScoreEntry>> scoreEntries;

    /// Whether the tab buttons may be used (false while a download waits).
    bool CanSwitch() const { return canSwitch_; }
    void SetCanSwitch(bool can) { canSwitch_ = can; }

    void UpdateView(const std::string& board, LeaderboardFilter filter);
    void OnGogDownloadScore();
    void OnGogFailDownloadScore();
    void onSteamDownloadedScores(const SteamDownloadResult& result);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Ends the wait; false when the overlay is closed (nothing more to show).
    bool answered();
    void setError(bool shown);

    bool canSwitch_ = true;
    static inline engine::RunVar<engine::Ref<ScoreEntryList>> instance_;
};
