#pragma once
// ChapterManager: frames the world map on the chapters. It puts the camera on the latest chapter
// reached, marks the quest objective of each chapter whose quest is open, keeps the chapters not
// reached under their clouds, shows the two bosses' spells while they live, and the first time
// the map comes up after a chapter's quest was given plays the travel from the spell to the new
// chapter. While that travel runs, ObjectiveTraveling holds stage clicks, navigation buttons and
// the UI input gate.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "library/ZBBehaviour.h"

class DialogState;
class ItemState;
namespace RUzevivur {
class CameraControler;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

namespace Map {

class ChapterCloud;
class StagesState;

/// One chapter of the map: its quest-objective marker and the camera position that frames it.
class ChapterElements {
public:
    engine::Ref<engine::SceneObject> objective;
    engine::Vector2 chapterPos{};

    engine::SceneObject* Objective() const { return objective.Get(); }
    engine::Vector2 ChapterPos() const { return chapterPos; }
    static void Reflect(engine::StructFields<ChapterElements>& f);
};

class ChapterManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ChapterManager, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TweenTravel = "ChapterManagerTweenTravel";
    static constexpr const char* TraveledChapterKey = "TraveledChapter";
    static constexpr float SettleSize = 5.2f, SettledSize = 5.4f, SettleDuration = 3;

    engine::Ref<RUzevivur::CameraControler> camControler;
    std::vector<ChapterElements> elements;
    engine::AnimationCurve move;
    engine::AnimationCurve zoom;
    engine::AnimationCurve zoomDiscreet;
    engine::Ref<engine::SceneObject> chapterUI;
    engine::Ref<engine::SceneObject> cloudContainer;
    engine::Ref<engine::ParticleSystem> witchSpell;
    engine::Ref<engine::ParticleSystem> witchSpellGrow;
    engine::Ref<engine::ParticleSystem> zazeSpell;
    engine::Ref<RUzevivur::UI::ZBButton> buttonNext;
    engine::Ref<RUzevivur::UI::ZBButton> buttonPrev;
    engine::Ref<engine::Text> chapter;
    engine::Ref<engine::Localize> chapterTitle;
    std::vector<engine::Ref<ChapterCloud>> clouds;

    static void Reflect(engine::TypeBuilder<ChapterManager>& t);
    void Init(StagesState& stagesState, ItemState& itemState, DialogState& dialogState);

    static bool ObjectiveTraveling() { return objectiveTraveling_; }
    static void SetObjectiveTraveling(bool traveling) { objectiveTraveling_ = traveling; }

    /// Once per map start, after the stage graph is updated.
    void Setup();
    int chapterNum() const { return chapterIndex_ + 1; }
    int ChapterIndex() const { return chapterIndex_; }
    int ChapterLatest() const { return chapterLatest_; }
    static float spellScale(int i) { return static_cast<float>(i) * 0.5f + 0.6f; }
    /// The caption and the title of chapter chapterIndex + 1.
    void updateTitle();
    /// The title, then the camera to the chapter's position over 0.7 s.
    void updateSelection();
    /// Steps through the chapters reached (the chapter panel's buttons).
    void SelectNext();
    void SelectPrevious();
    void spellPop();
    void travelComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void playTravel(const ChapterElements& e);
    const ChapterElements* element() const;

    int chapterIndex_ = 0;
    int chapterLatest_ = 1;
    engine::ServiceRef<StagesState> stagesState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<DialogState> dialogState_;

    static inline engine::RunVar<bool> objectiveTraveling_{false};
};

}  // namespace Map
