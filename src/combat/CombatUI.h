#pragma once
// CombatUI: the combat screen. It holds the fighters' panels (three allies, three enemies), the
// wave counter, the stage-title intro, the victory or defeat result and the navigation buttons,
// all found by the names of children below the screen. The fight drives it: DisplayIntro,
// DisplayResult and DisplayButtonResult, and it keeps what each last showed for readers that
// have no eyes (the battle log, tests).
//
// WaveView: the row of wave slots with its crown; Set makes one slot per wave, SetCurrWave marks
// the waves done, Complete fills them all.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Localize;
class SceneObject;
class Text;
}  // namespace engine
namespace Hero {
class HeroAvatar;
}
namespace RUzevivur::UI {
class ButtonNavigate;
class TextPopAlert;
}  // namespace RUzevivur::UI

namespace Combat {

class FighterEnemy;
class FighterUI;
class HeartSlot;
class HeroUI;

class WaveSlot : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(WaveSlot, RUzevivur::ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<WaveSlot>& t);
    engine::Ref<RUzevivur::UI::ZBUIElement> Frame;
    engine::Ref<RUzevivur::UI::ZBUIElement> Curr;
    engine::Ref<engine::SceneObject> Full;
};

class WaveView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(WaveView, RUzevivur::UI::ZBUIElement)
public:
    static void Reflect(engine::TypeBuilder<WaveView>& t);

    /// One slot per wave laid out in a row, the link across them, the crown over the last.
    void Set(int nbWave);
    /// `num` waves are done: their slots are full, the last of them marked current.
    void SetCurrWave(int num);
    /// Every wave done (after a short pause), then the crown pops.
    void Complete();

    int NbSlots() const { return static_cast<int>(slots_.size()); }
    /// Waves shown done; -1 before the first SetCurrWave.
    int CurrWave() const { return currWave_; }
    bool Completed() const { return completed_; }
    const std::vector<engine::Ref<WaveSlot>>& Slots() const { return slots_; }

    float interval = 90;
    engine::Ref<WaveSlot> slotPrefab;

protected:
    void Awake() override;

private:
    // The looks (CombatScreenLooks.cpp).
    void slideIn();
    void fillLooks(WaveSlot& slot);
    void crownLooks();

    std::optional<engine::Vector2> origin_;
    engine::Ref<RUzevivur::UI::ZBUIElement> link_;
    engine::Ref<RUzevivur::UI::ZBUIElement> crown_;
    std::vector<engine::Ref<WaveSlot>> slots_;
    int currWave_ = -1;
    bool completed_ = false;
};

class CombatUI : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CombatUI, RUzevivur::ZBBehaviour)
public:
    static constexpr int NbPanels = 3;
    static void Reflect(engine::TypeBuilder<CombatUI>& t);

    /// The title comes in, stays two seconds and goes.
    void DisplayIntro(const std::string& stageTitle);
    /// The panels fade, the result shows; the buttons wait for DisplayButtonResult.
    void DisplayResult(bool victory, bool newlyCompleted);
    /// The result's buttons, each way out leading where the fight belongs (the town after an
    /// endless stage). A defeat in the tutorial shows them only at its boss step.
    void DisplayButtonResult(bool victory);

    // ---- found by name ----
    RUzevivur::UI::ButtonNavigate* ButtonBack() const { return buttonBack_.Get(); }
    RUzevivur::UI::ButtonNavigate* ButtonContinue() const { return buttonContinue_.Get(); }
    RUzevivur::UI::ButtonNavigate* ButtonGoMap() const { return buttonGoMap_.Get(); }
    RUzevivur::UI::ButtonNavigate* ButtonGoTraining() const { return buttonGoTraining_.Get(); }
    RUzevivur::UI::ButtonNavigate* ButtonRetry() const { return buttonRetry_.Get(); }
    Combat::WaveView* WaveView() const { return waveView_.Get(); }
    RUzevivur::UI::TextPopAlert* TextPopAlert() const { return textPopAlert_.Get(); }
    FighterUI* AllyUI(int i) const { return i >= 0 && i < NbPanels ? alliesUI_[i].Get() : nullptr; }
    FighterUI* EnemyUI(int i) const { return i >= 0 && i < NbPanels ? enemiesUI_[i].Get() : nullptr; }
    engine::SceneObject* CatchProgress() const { return catchProgress_.Get(); }
    Combat::HeroUI* HeroUI() const;
    const std::vector<engine::Ref<HeartSlot>>& HeartSlots() const { return heartSlots_; }

    // ---- the taming hearts ----
    /// The first three hearts shown empty.
    void HeartsInit();
    /// The first three hearts pop out.
    void HeartsFade();
    /// The hearts of the target's taming: shown once it started, filled per melody played.
    void HeartsUpdate(FighterEnemy* target);

    // ---- what the screen shows ----
    bool IntroShown() const { return introShown_; }
    const std::string& IntroTitle() const { return introTitle_; }
    /// Set by DisplayResult: true for a victory.
    std::optional<bool> Result() const { return result_; }
    bool ResultNewlyCompleted() const { return newlyCompleted_; }
    /// Set by DisplayButtonResult once buttons show: true for the victory buttons.
    std::optional<bool> ButtonsShown() const { return buttonsShown_; }
    /// Where the back, continue and go-map buttons lead (the town after an endless stage).
    static ScenesId WayOut();

    // ---- scene data ----
    engine::Ref<RUzevivur::UI::ZBUIElement> victoryScreen;
    engine::Ref<RUzevivur::UI::ZBUIElement> defeatScreen;
    engine::Ref<RUzevivur::UI::ZBUIElement> buttonsVictory;
    engine::Ref<RUzevivur::UI::ZBUIElement> buttonsDefeat;
    engine::Ref<engine::SceneObject> avatars;
    engine::Ref<engine::SceneObject> common;
    engine::Ref<Hero::HeroAvatar> heroAvatar;
    engine::Ref<engine::Localize> goMapLoc;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    template <typename T>
    T* find(const char* name, engine::SceneObject* below = nullptr) const;
    // The looks (CombatScreenLooks.cpp).
    void introLooks();
    void resultLooks(bool victory, bool newlyCompleted);
    void buttonsLooks(RUzevivur::UI::ZBUIElement& group);

    engine::Ref<engine::SceneObject> intro_, fight_, result_Object_;
    engine::Ref<engine::Text> battleTitle_, battleJingle_, defeatText_, victoryText_;
    engine::Ref<RUzevivur::UI::ButtonNavigate> buttonBack_, buttonContinue_, buttonGoMap_, buttonGoTraining_,
        buttonRetry_;
    engine::Ref<Combat::WaveView> waveView_;
    engine::Ref<engine::SceneObject> fightersUI_, catchProgress_;
    engine::Ref<RUzevivur::UI::TextPopAlert> textPopAlert_;
    engine::Ref<Combat::HeroUI> heroUI_;
    std::vector<engine::Ref<HeartSlot>> heartSlots_;
    std::array<engine::Ref<FighterUI>, NbPanels> alliesUI_{};
    std::array<engine::Ref<FighterUI>, NbPanels> enemiesUI_{};

    bool introShown_ = false;
    std::string introTitle_;
    std::optional<bool> result_;
    bool newlyCompleted_ = false;
    std::optional<bool> buttonsShown_;
};

}  // namespace Combat
