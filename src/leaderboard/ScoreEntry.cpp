/*
 * Fills one row of the score list from a Steam entry or from GOG values; both go through show,
 * which sets texts, colours and the player's highlight. The child objects are found by name once,
 * on first need, and a missing child is skipped wherever it is used.
 */
#include "leaderboard/ScoreEntry.h"

#include "engine/core/SceneObject.h"
#include "library/BuildSettings.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(ScoreEntry)

namespace {
// Returns an empty Ref when the child or its component is missing, so callers test Get() before
// use.
template <typename T>
engine::Ref<T> part(engine::SceneObject& owner, std::string_view name) {
    engine::SceneObject* o = owner.FindChild(name);
    return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}
}  // namespace

void ScoreEntry::Awake() { findParts(); }

// Called from Awake and again from show and SetEmpty, so a row can be filled before it has woken.
// The flag is set before the search, and a child missing then isn't looked for again.
void ScoreEntry::findParts() {
    if (found_) return;
    found_ = true;
    engine::SceneObject& o = Owner();
    rankValue_ = part<engine::Text>(o, "RankValue");
    name_ = part<engine::Text>(o, "Name");
    score_ = part<engine::Text>(o, "Score");
    avatar_ = part<engine::RawImage>(o, "Avatar");
    avatarFrame_ = part<engine::Image>(o, "AvatarFrame");
    playerBg_ = part<engine::Image>(o, "PlayerBg");
    scoreBg_ = part<engine::Image>(o, "ScoreBg");
    // GOG rows show no picture, so avatar and frame are switched off once here; show changes only
    // the picture's alpha and doesn't bring them back.
    if (BuildSettings::GameStore() == GameStore::Gog) {
        if (engine::RawImage* a = avatar_.Get()) a->Owner().SetActive(false);
        if (engine::Image* f = avatarFrame_.Get()) f->Owner().SetActive(false);
    }
}

engine::SceneObject* ScoreEntry::PlayerBg() const {
    engine::Image* bg = playerBg_.Get();
    return bg ? &bg->Owner() : nullptr;
}

// The player's own row gets white text on yellow with PlayerBg on; other rows get yellow text on
// brown. Both cases set every colour, so a reused row keeps nothing of its previous entry.
void ScoreEntry::show(const std::string& rank, const std::string& name, const std::string& score, bool own) {
    findParts();
    Owner().SetActive(true);
    const engine::Color textColor = own ? engine::Color::White() : RUzevivur::UI::UIAnimation::ColorYellow;
    for (engine::Text* t : {rankValue_.Get(), name_.Get(), score_.Get()})
        if (t) t->SetColor(textColor);
    if (engine::Text* t = rankValue_.Get()) t->SetText(rank);
    if (engine::Text* t = name_.Get()) t->SetText(name);
    if (engine::Text* t = score_.Get()) t->SetText(score);
    // No avatar picture is fetched in this build: it stays transparent.
    if (engine::RawImage* a = avatar_.Get()) a->SetAlpha(0);
    if (engine::Image* bg = scoreBg_.Get())
        bg->SetColor(own ? RUzevivur::UI::UIAnimation::ColorYellow : RUzevivur::UI::UIAnimation::ColorBrown);
    if (engine::SceneObject* p = PlayerBg()) p->SetActive(own);
}

void ScoreEntry::SetData(const SteamScoreEntry& entry) {
    show(std::to_string(entry.globalRank), entry.userName, entry.score, entry.isCurrentUser);
}

// Passes false for own, so a row filled this way never gets the player's highlight.
void ScoreEntry::SetDataGog(unsigned int rank, int score, const std::string& name) {
    show(std::to_string(rank), name, std::to_string(score), false);
}

// Hides the row and clears its texts, so no old entry remains in it.
void ScoreEntry::SetEmpty() {
    findParts();
    Owner().SetActive(false);
    if (engine::RawImage* a = avatar_.Get()) a->SetAlpha(0);
    for (engine::Text* t : {rankValue_.Get(), name_.Get(), score_.Get()})
        if (t) t->SetText("");
}
