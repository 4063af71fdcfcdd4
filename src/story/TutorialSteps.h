#pragma once
// TutorialSteps: the tutorial's script, the 52 step actions behind the step machine (Tutorial).
// Each action sets one thing up: a Trainer's line, a forced click on what the player must press,
// a scene change, the shipwreck that brings the hero to the town. It listens to the dialog box
// (the end of each "Tutorial" dialog, the lines of "Intro") and to every scene load while the
// tutorial runs. Every delayed call and tween it starts bears the id "TutorialTweenDelayed".

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/ScenesId.h"
#include "library/IScenesManager.h"
#include "presentation/HeroDisplay.h"
#include "scenes/Dialog.h"
#include "state/Tutorial.h"
#include "ui/ForceClick.h"
#include "ui/PopupSkill.h"

namespace resources {
class LootFactory;
}
namespace Town {
class TownState;
}
class EquipmentState;

class TutorialSteps final : public TutorialScript {
public:
    void Init(Tutorial& tutorial, engine::Ref<::Dialog> dialog, engine::Ref<RUzevivur::UI::ForceClick> forceClick,
              RUzevivur::IScenesManager<ScenesId>& scenes, resources::LootFactory& lootFactory,
              Town::TownState& townState, engine::Ref<RUzevivur::UI::PopupSkill> popupSkill,
              EquipmentState& equipmentState);

    // ---- TutorialScript ----
    void Build(Tutorial& tutorial) override;
    void Starting(Hero::HeroDisplay* hero) override;
    void Subscribe() override;
    void Leaving(int from) override;
    void ClosePointer() override;
    void Stopped() override;
    void Completing() override;
    void HeroDeath() override;
    void Skipping() override;
    void Skipped() override;

    /// The scene object a step points at, by name: the active objects of the loaded and
    /// persistent scenes first, then those of the loaded scene still switched off; a missing one
    /// is logged, naming it.
    static engine::SceneObject* Target(const std::string& name);

    /// The ship breaking up at the Sailor's fourth line: the hero falls, the camera shakes and
    /// turns, the impact's particles, the white flash and then the white fill, whose end moves the
    /// tutorial on (when it runs).
    void ShipwreckOpen();

    /// How far the window over the battle chest is raised above the chest's point, in units.
    static constexpr float ChestRaise = 0.6f;

private:
    void write(float delay, const std::string& n);
    void forceClickAt(engine::SceneObject* target, const std::string& what, engine::Vector3 offset,
                      engine::Vector2 scale, float delay);
    void forceClickFollow(engine::SceneObject* target, const std::string& what, engine::Vector2 scale, float delay);
    void unlockAndForceClickBuilding(ScenesId building, float delayPointer, float delayUnlock);
    void forceClickStage(const std::string& stage, bool town);
    void delayed(float delay, std::function<void()> f);
    engine::Vector3 screenCentre() const;
    engine::SceneObject* boughtWeapon() const;

    void onDialogCompleted();
    void onDialogWrite(int index);
    void onSceneLoaded();
    void unsubscribe();

    void shipwreckArrival();

    Tutorial* tutorial_ = nullptr;
    engine::Ref<::Dialog> dialog_;
    engine::Ref<RUzevivur::UI::ForceClick> forceClick_;
    RUzevivur::IScenesManager<ScenesId>* scenes_ = nullptr;
    resources::LootFactory* lootFactory_ = nullptr;
    Town::TownState* townState_ = nullptr;
    EquipmentState* equipmentState_ = nullptr;
    engine::Ref<RUzevivur::UI::PopupSkill> popupSkill_;
    engine::Ref<Hero::HeroDisplay> hero_;
    std::optional<engine::EventToken> completed_;
    std::optional<engine::EventToken> write_;
    std::optional<engine::EventToken> sceneLoaded_;
    std::string shownTutorial_;  // the last "Tutorial" dialog shown since the box last completed
};
