#pragma once
// PetInfoDisplayer: the garden's panel of the pet shown: its name, level, health, power and
// experience bar, the feed and release buttons and the "not hungry" alert. PetPopupLite: the small
// card shown while the pointer is over a pet. Both read a pet's level from its stored total on
// the pet curve.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/NpcId.h"
#include "state/XpSystem.h"
#include "ui/ZBUIElement.h"

namespace engine {
class AnimationCurve;
class Image;
class Localize;
class SceneObject;
class Text;
}  // namespace engine
namespace resources {
class XPSettings;
}
namespace RUzevivur::UI {
class TextPopAlert;
class ZBButton;
}  // namespace RUzevivur::UI

namespace Pet {

class PetDisplayer;
class PetState;

/// The texts a pet's panel and card show.
struct PetFigures {
    int level = 0;
    std::string name;
    std::string health;
    std::string power;
    float xpRatio = 0;
};

/// The name, level, health and power texts of a panel or a card (each optional), found by name.
struct PetTexts {
    engine::Ref<engine::Localize> idText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> healthValue;
    engine::Ref<engine::Text> powerValue;

    void Find(engine::SceneObject& owner);
    void Show(const PetFigures& figures) const;
};

class PetInfoDisplayer : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(PetInfoDisplayer, RUzevivur::UI::ZBUIElement)
public:
    /// Feeding adds, for each level from the pet's up to the strongest enemy killed (sixteen at
    /// most), this share of the level's need.
    static constexpr float FeedDivider = 1.5f;
    static constexpr int FeedLevelsMax = 16;

    PetInfoDisplayer();
    void Init(PetState& petState, engine::Ref<resources::XPSettings> xpSettings);

    NpcId CurrId() const { return currId_; }
    RUzevivur::UI::ZBButton* ButtonFeed() const { return buttonFeed_.Get(); }
    RUzevivur::UI::ZBButton* ButtonRelease() const { return buttonRelease_.Get(); }
    RUzevivur::UI::TextPopAlert* NotHungry() const { return notHungry_.Get(); }
    engine::Text* LevelText() const { return texts_.levelText.Get(); }

    void ShowInfo(NpcId id);
    void HideInfo();
    /// Whether the shown pet is below the strongest enemy killed; else the "not hungry" alert
    /// pops and the denial sounds.
    bool TryLevelUp();
    /// Feeds the pet (one food's worth of experience) and shows it again.
    void Feed(PetDisplayer& pet);

    /// The experience one food gives a pet with that total when the strongest enemy killed has
    /// that level: two thirds of the need of each level between, at least the current level's need.
    static float FeedGain(float totalXp, int strongestEnemyKilled, const engine::AnimationCurve& curve);
    /// The level, name, health and power of a pet with that total.
    static PetFigures Figures(NpcId id, float totalXp, const engine::AnimationCurve& curve);
    static int StrongestEnemyKilled();

protected:
    void Awake() override;

private:
    void findParts();
    const engine::AnimationCurve& curve() const;

    engine::ServiceRef<PetState> petState_;
    engine::Ref<resources::XPSettings> xpSettings_;
    PetTexts texts_;
    engine::Ref<engine::Image> xpBar_;
    engine::Ref<RUzevivur::UI::TextPopAlert> notHungry_;
    engine::Ref<RUzevivur::UI::ZBButton> buttonFeed_;
    engine::Ref<RUzevivur::UI::ZBButton> buttonRelease_;
    engine::Vector2 origin_{};
    bool originKept_ = false;
    NpcId currId_ = NpcId::None;
};

class PetPopupLite : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(PetPopupLite, RUzevivur::UI::ZBUIElement)
public:
    void Init(PetState& petState, engine::Ref<resources::XPSettings> xpSettings);
    void ShowInfo(PetDisplayer& pet);
    void HideInfo();

protected:
    void Awake() override;

private:
    engine::ServiceRef<PetState> petState_;
    engine::Ref<resources::XPSettings> xpSettings_;
    PetTexts texts_;
};

}  // namespace Pet
