#pragma once
// StageButton: one stage of the world map, a button on the stage's own world-space canvas. It
// draws the stage in its state (hidden while locked; the unlocked flag, the complete flag or the
// fishing spot), shows how hard the fight is with one to three skulls and a difficulty text while
// hovered, waves its flags and plays the unlock animation: a late spin and grow during which it
// takes no pointer events (JustUnlocked, which lets the fog drift off it). StageButtonRef holds
// the parts of one look.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ids/ScenesId.h"
#include "ids/StageState.h"
#include "ui/ZBButton.h"

namespace Map {

class StageDataBehaviour;

class StageButtonRef {
public:
    engine::Ref<engine::SceneObject> main;
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::SceneObject> iconCut;
    engine::Ref<engine::Image> outline;
    engine::Ref<engine::Image> outlineCut;
    engine::Ref<engine::ScreenSkeleton> anim;
    engine::Ref<engine::ScreenSkeleton> animCut;

    static void Reflect(engine::StructFields<StageButtonRef>& f);
};

class StageButton : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(StageButton, RUzevivur::UI::ZBButton)
public:
    static constexpr float SkullHeightCut = 0.75f;
    static constexpr float SkullHeight = 0.9f;
    static constexpr float UnlockDelay = 0.3f;

    engine::Ref<engine::SceneObject> fishingUnlocked;
    engine::Ref<engine::SceneObject> fishingComplete;
    engine::Ref<engine::Image> fishingUnlockedOutline;
    engine::Ref<engine::Image> fishingCompleteOutline;
    StageButtonRef complete;
    StageButtonRef unlocked;
    engine::Ref<engine::SceneObject> skullStru;
    std::vector<engine::Ref<engine::SceneObject>> skulls;
    engine::Ref<engine::Text> difficulty;

    static void Reflect(engine::TypeBuilder<StageButton>& t);

    /// Injection: the definition on the same object, skulls and hover parts hidden, no pointer
    /// events while the chapter travel runs.
    void Init();

    StageDataBehaviour* Data() const { return data_.Get(); }
    StageState State() const { return state_; }
    bool JustUnlocked() const { return justUnlocked_; }
    /// Raised by triggerComplete.
    engine::Event<> OnCompleteFinish;

    void UpdateState(StageState state, int skullLevel);
    void UnlockAnimation();
    /// The flag and icon look for the builder: fishing spot, or normal or cut flags.
    void SetIcon(bool flagCut, bool combat, ScenesId targetScene);
    void triggerComplete();
    /// "Stage " + the object's name.
    std::string ToString() const;

protected:
    void Enter() override;
    void Exit() override;

private:
    bool canClick() const;
    void updateSkull(int skullLevel);
    static void playFlag(engine::ScreenSkeleton* anim, const char* name);
    void retarget(engine::SceneObject* root);
    void unlockAnimationEnd();

    engine::Ref<StageDataBehaviour> data_;
    StageState state_ = StageState::Locked;
    bool justUnlocked_ = false;
    engine::Ref<engine::SceneObject> pressTarget_;
    std::shared_ptr<RUzevivur::ZBDisplay> pressDisplay_;
};

}  // namespace Map
