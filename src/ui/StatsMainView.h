#pragma once
// StatsMainView: the card of one main stat, shared by the hero menu's stats tab and the training
// lobby and result. It shows the stat's value, its rank title, a bar of the points gathered
// toward the next rank and the rank's card and frame pictures; when the stat crosses a rank it
// plays the rank-up sequence (load, explode, the difficulty message for ranks 1 to 3, the skill
// popup of the new rank) while RankingUp holds the UI input gate.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/tween/Tween.h"
#include "ids/MainStats.h"
#include "ui/ZBUIElement.h"

class HeroState;
class SkillState;
namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
namespace RUzevivur::UI {
class Bar;
class PopupSkill;
}  // namespace RUzevivur::UI

class StatsMainView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(StatsMainView, RUzevivur::UI::ZBUIElement)
public:
    /// The sequence's tweens and delayed calls carry this id + the card's instance number.
    static constexpr const char* TweenId = "StatsMainViewRankUp";
    static constexpr float LoadDuration = 2;
    static constexpr float ExplodeToNext = 0.8f;
    static constexpr float ChallengeToSkill = 1;

    /// A lite card drops the word "Rank" from its title and shows the lite card pictures.
    bool liteCard = false;

    static void Reflect(engine::TypeBuilder<StatsMainView>& t);

    void Init(HeroState& heroState, SkillState& skillState, engine::Ref<RUzevivur::UI::PopupSkill> popupSkill);

    /// The hero's value of the stat in its plain form (25, not 25.0).
    void UpdateValue();
    /// Recomputes the rank: with checkRankUp and a rank above the last one shown, starts the
    /// rank-up sequence; otherwise refreshes the bar, the title and the pictures. The first call
    /// of a card only records the rank.
    void UpdateRank(bool checkRankUp, bool skipBarSmooth);

    static bool RankingUp() { return rankingUp_; }
    static void SetRankingUp(bool rankingUp) { rankingUp_ = rankingUp; }

    MainStats Stats() const { return stats_; }
    void SetStats(MainStats stats) { stats_ = stats; }
    int PreviousRank() const { return previousRank; }
    engine::Image* FrameIcon() const { return frameIcon_.Get(); }
    engine::ParticleSystem* ParticleIncrease() const { return particleIncrease_.Get(); }
    RUzevivur::UI::Bar* RankBar() const { return rankBar_.Get(); }
    engine::Text* StatsValueText() const { return statsValueText.Get(); }
    engine::Text* RankTitle() const { return rankTitle.Get(); }
    engine::Image* Card() const { return card.Get(); }
    engine::Image* CardFill1() const { return cardFill1.Get(); }
    engine::Image* CardFill2() const { return cardFill2.Get(); }
    RUzevivur::UI::ZBUIElement* DifficultyUpMsg() const { return difficultyUpMsg.Get(); }

    engine::Event<> RankUpEnded;
    engine::Event<> RankUpStarted;

protected:
    void Awake() override;
    /// A card destroyed mid-sequence must not hold the interface for good.
    void OnDestroy() override;

private:
    float value() const;
    void refresh(int rank, float value, bool skipBarSmooth);
    std::string tweenId() const;
    void load();
    void explode();
    void challenge();
    void skill();
    void end();
    void unsubscribePopup();

    engine::Ref<engine::Text> statsValueText;
    engine::Ref<engine::Text> rankTitle;
    engine::Ref<RUzevivur::UI::ZBUIElement> difficultyUpMsg;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> cardFill1;
    engine::Ref<engine::Image> cardFill2;
    engine::Ref<engine::ParticleSystem> particleRankUp;
    int previousRank = -1;
    engine::ServiceRef<HeroState> heroState;
    engine::ServiceRef<SkillState> skillState;
    engine::Ref<RUzevivur::UI::PopupSkill> popupSkill;
    MainStats stats_ = MainStats::None;
    engine::Ref<engine::Image> frameIcon_;
    engine::Ref<engine::ParticleSystem> particleIncrease_;
    engine::Ref<RUzevivur::UI::Bar> rankBar_;
    /// The popup whose Closed the end step waits on (once).
    engine::Ref<RUzevivur::UI::PopupSkill> waitingPopup_;
    engine::Sequence shake_;
    static inline engine::RunVar<bool> rankingUp_{false};
};
