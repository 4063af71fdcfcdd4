#pragma once
// ComboUI: the combo and star-combo counters of the training screen. Their size, colour and icon
// step up with the numbers; a broken combo shakes red for a second before it shows the cleared
// number; the two banners announce new bests.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Text;
class Image;
class Sprite;
}  // namespace engine

namespace Training {

class ProgressManager;

class ComboUI : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ComboUI, RUzevivur::ZBBehaviour)
public:
    static constexpr std::array<int, 5> StepsCombo{0, 50, 100, 300, 400};
    static constexpr std::array<int, 5> StepsComboStar{0, 10, 20, 35, 50};
    static constexpr std::array<int, 5> StepFontSize{70, 85, 100, 115, 135};

    std::vector<engine::Color> StepFontColor;
    std::vector<engine::Sprite*> StepComboIcon;
    std::vector<engine::Sprite*> StepComboStarIcon;
    engine::Ref<engine::Image> comboIcon;
    engine::Ref<engine::Image> comboStarIcon;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Text> comboStarText;
    engine::Ref<engine::SceneObject> newBest;
    engine::Ref<engine::SceneObject> newBestStar;
    static void Reflect(engine::TypeBuilder<ComboUI>& t);

    void Init(ProgressManager& progress);

    /// The display step of a value: the highest threshold index it reaches.
    static int Step(int value, const std::array<int, 5>& steps);

    void UpdateCombo(bool tweenStar);
    void Miss();
    void MissComboStar();
    void ResetHighscore();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void restyle(engine::Text& text, int step);
    void missOn(engine::Text& text, engine::Color origin);
    void onNewBest(bool star);

    engine::ServiceRef<ProgressManager> progress;
    std::vector<engine::Color> origins_;  // combo, star
};

}  // namespace Training
