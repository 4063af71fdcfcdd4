/*
 * Fills a fixed set of rows from a leaderboard download. UpdateView empties them, sends the
 * request to both storefronts and starts the wait; the GOG answer returns through the two events
 * joined in Awake, the Steam one through the callback passed with the request. Each answer handler
 * calls answered() first, which ends the wait, and touches rows or error text only while the
 * overlay is open.
 */
#include "leaderboard/ScoreEntryList.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "leaderboard/Leaderboard.h"
#include "services/GalaxyAPI.h"
#include "services/GalaxyManager.h"

ENGINE_REGISTER(ScoreEntryList)

void ScoreEntryList::Reflect(engine::TypeBuilder<ScoreEntryList>& t) {
    t.Field("loading", &ScoreEntryList::loading)
        .Field("errorMsg", &ScoreEntryList::errorMsg)
        .Field("scoreEntries", &ScoreEntryList::scoreEntries);
}

void ScoreEntryList::Awake() {
    instance_.Value() = engine::Ref<ScoreEntryList>(this);
    GalaxyLeaderboards::EntriesRetrieved().Add(this, &ScoreEntryList::OnGogDownloadScore);
    GalaxyLeaderboards::EntriesFailed().Add(this, &ScoreEntryList::OnGogFailDownloadScore);
}

void ScoreEntryList::OnDestroy() {
    GalaxyLeaderboards::EntriesRetrieved().Remove(this, &ScoreEntryList::OnGogDownloadScore);
    GalaxyLeaderboards::EntriesFailed().Remove(this, &ScoreEntryList::OnGogFailDownloadScore);
    // Cleared only while it still names this list, so another list that has registered itself
    // since keeps its place.
    if (instance_.Value().Get() == this) instance_.Value() = engine::Ref<ScoreEntryList>();
}

void ScoreEntryList::setError(bool shown) {
    if (engine::SceneObject* e = errorMsg.Get()) e->SetActive(shown);
}

void ScoreEntryList::UpdateView(const std::string& board, LeaderboardFilter filter) {
    for (const auto& r : scoreEntries)
        if (ScoreEntry* e = r.Get()) e->SetEmpty();
    // The callback holds a Ref instead of a bare this, so an answer that arrives after the list is
    // destroyed finds null and is dropped.
    engine::Ref<ScoreEntryList> self(this);
    SteamAPI::DownloadScore(board, filter, [self](const SteamDownloadResult& result) {
        if (ScoreEntryList* list = self.Get()) list->onSteamDownloadedScores(result);
    });
    GalaxyAPI::DownloadScore(board, filter);
    canSwitch_ = false;
    if (engine::SceneObject* l = loading.Get()) l->SetActive(true);
    setError(false);
}

// Frees the tabs and hides the loading mark before checking the overlay, so an answer that reaches
// a closed overlay still ends the wait.
bool ScoreEntryList::answered() {
    canSwitch_ = true;
    if (engine::SceneObject* l = loading.Get()) l->SetActive(false);
    return Leaderboard::IsOpen();
}

void ScoreEntryList::OnGogDownloadScore() {
    if (!answered()) return;
    GalaxyManager* manager = GalaxyManager::Instance();
    GalaxyFriends* friends = manager ? manager->Friends() : nullptr;
    const std::vector<GalaxyLeaderboardEntry>& entries = GalaxyLeaderboards::LeaderboardEntries();
    // Stops at the shorter of the two lists: 3 entries for 10 rows fill the first 3 and leave the
    // others as UpdateView emptied them.
    for (size_t i = 0; i < entries.size() && i < scoreEntries.size(); ++i) {
        const std::string name = friends ? friends->GetFriendPersonaName(entries[i].userId) : std::string();
        if (ScoreEntry* row = scoreEntries[i].Get()) row->SetDataGog(entries[i].rank, entries[i].score, name);
    }
    if (entries.empty()) setError(true);
}

void ScoreEntryList::OnGogFailDownloadScore() {
    if (answered()) setError(true);
}

void ScoreEntryList::onSteamDownloadedScores(const SteamDownloadResult& result) {
    if (!answered()) return;
    if (!result.hasScores || result.scores.empty()) setError(true);
    if (result.error) {
        engine::Log::Info(result.errorMessage);
        return;
    }
    for (size_t i = 0; i < result.scores.size() && i < scoreEntries.size(); ++i)
        if (ScoreEntry* row = scoreEntries[i].Get()) row->SetData(result.scores[i]);
}
