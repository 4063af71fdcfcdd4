#pragma once
// ScoreEntry: one row of the leaderboard: rank, name and score, the avatar and its frame, the
// highlight of the player's own row and the score's background. It finds its parts by name when it
// comes up.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SteamAPI.h"

class ScoreEntry : public engine::Component {
    ENGINE_TYPE(ScoreEntry, engine::Component)
public:
    /// A Steam row: the player's own one in white on yellow, with its highlight; others in yellow
    /// on brown.
    void SetData(const SteamScoreEntry& entry);
    /// A GOG Galaxy row: yellow on brown, no highlight.
    void SetDataGog(unsigned int rank, int score, const std::string& name);
    /// Hidden, its texts empty.
    void SetEmpty();

    engine::Text* RankValue() const { return rankValue_.Get(); }
    engine::Text* NameText() const { return name_.Get(); }
    engine::Text* ScoreText() const { return score_.Get(); }
    engine::SceneObject* PlayerBg() const;

protected:
    void Awake() override;

private:
    void findParts();
    void show(const std::string& rank, const std::string& name, const std::string& score, bool own);

    bool found_ = false;
    engine::Ref<engine::Text> rankValue_, name_, score_;
    engine::Ref<engine::RawImage> avatar_;
    engine::Ref<engine::Image> avatarFrame_, playerBg_, scoreBg_;
};
