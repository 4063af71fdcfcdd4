#pragma once
// EndlessView: the endless popup's view. It shows the number of the next endless stage, the
// experience multiplier, a row of five shells that fill one per stage won and the rank badges of
// the two shell types. Back from a won fight it pops the newly won shell; after every fifth stage
// it plays a rank-up that grants the type's reward (the experience bonus of the A rank, a skill
// point for B). Its play button starts the next endless fight. While the rank-up plays the
// popup's buttons take no input (RankingUp).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "ids/ParticleId.h"
#include "ids/ScenesId.h"
#include "ids/ShellType.h"
#include "library/IScenesManager.h"
#include "ui/ShellView.h"
#include "ui/ZBButton.h"
#include "ui/ZBUIElement.h"

class EndlessState;
class SkillState;
namespace resources {
class XpCoef;
}

class EndlessView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(EndlessView, RUzevivur::UI::ZBUIElement)
public:
    /// Distance between two slots of the row.
    static constexpr float ShellInterval = 55;
    static constexpr int NbShells = 5;
    /// Where the banner's bursts draw: over the popup's canvas.
    static constexpr const char* PopupParticlesLayer = "UI overlay";
    static constexpr int PopupParticlesOrder = 40;

    engine::Ref<engine::Text> stage;
    engine::Ref<engine::Text> xpCoefValue;
    engine::Ref<engine::Text> bonus;
    engine::Ref<RUzevivur::UI::ZBButton> buttonPlay;
    /// The slot template, copied five times at creation and then destroyed.
    engine::Ref<ShellView> shellModel;
    engine::Ref<ShellView> shellViewRankA;
    engine::Ref<ShellView> shellViewRankB;

    static void Reflect(engine::TypeBuilder<EndlessView>& t);

    void Init(EndlessState& endlessState, RUzevivur::IScenesManager<ScenesId>& scenesManager,
              resources::XpCoef& xpCoef, SkillState& skillState);

    static bool RankingUp() { return rankingUp_; }
    static void SetRankingUp(bool v) { rankingUp_ = v; }

    /// The five slots, in row order.
    const std::vector<engine::Ref<ShellView>>& Shells() const { return shells_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onClickPlay(RUzevivur::UI::ZBButton*);
    void drawShown();
    void updateView();
    void updateCoefValue();
    void rankUp();
    void showBonus(ShellType type);
    static engine::ParticleSystem* overPopup(ParticleId id, engine::Vector3 at);

    engine::Ref<engine::Localize> bonusLoc_;
    std::vector<engine::Ref<ShellView>> shells_;
    std::string previousXpCoefValue_;
    bool shownSinceEnabled_ = false;
    engine::ServiceRef<EndlessState> state_;
    engine::ServiceRef<RUzevivur::IScenesManager<ScenesId>> scenesManager_;
    engine::ServiceRef<resources::XpCoef> xpCoef_;
    engine::ServiceRef<SkillState> skillState_;

    static inline engine::RunVar<bool> rankingUp_{false};
};
