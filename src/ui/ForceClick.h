#pragma once
// ForceClick ("UI/ForceClick"): the overlay with which the tutorial forces a click. It covers the
// screen with blockers that leave open only a window around one spot, and its own pointing hand
// nudges toward that spot. One for the whole run, made by the project container; every scene
// load closes it.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class Pointer;

class ForceClick : public ZBUIElement {
    ENGINE_TYPE(ForceClick, ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/ForceClick";
    static constexpr const char* TweenReplace = "ForceClickTweenReplace";

    static void Reflect(engine::TypeBuilder<ForceClick>& t);

    // ---- window sizes, one per kind of target (the blockers' scale) ----
    engine::Vector2 Back{1, 1};
    engine::Vector2 BoxEquipment{1, 1};
    engine::Vector2 ButtonRed{1, 1};
    engine::Vector2 HeroAvatar{1, 1};
    engine::Vector2 HeroMenuTab{1, 1};
    engine::Vector2 StageCombat{1, 1};
    engine::Vector2 StageTown{1, 1};
    engine::Vector2 StatsCard{1, 1};
    engine::Vector2 TrainingCard{1, 1};
    engine::Vector2 WeaponCard{1, 1};

    /// The overlay of the run (set when its object is created).
    static ForceClick* Instance() { return instance_.Get(); }

    /// Injection: its own pointing hand, placed under the overlay.
    void Init(engine::Ref<Pointer> pointer);

    /// Shows the window at the world position `pos` with the blockers at `scale`; with
    /// `showPointer` the hand pops in after `delay` seconds, otherwise no hand shows.
    void Show(engine::Vector3 pos, engine::Vector2 scale, float delay, bool showPointer = true);
    /// Shows the window at the current place of `target` and, after `delay` seconds of real time,
    /// places it once more where the target is then (a button still sliding in is met where it
    /// stops); the hand pops in after `delay`.
    void Show(engine::SceneObject& target, engine::Vector2 scale, float delay, engine::Vector3 offset = {});
    /// The hand pops out and the overlay is disabled.
    void Close();

    /// The blockers' transform (none before the overlay is created).
    engine::SceneObject* Blockers() const { return blockers.Get(); }
    engine::SceneObject* TransformToPoint() const { return transformToPoint_.Get(); }
    Pointer* HandPointer() const { return pointer_.Get(); }
    bool IsShown() const { return Owner().ActiveSelf(); }
    /// Whether the pointer is over a blocker of the shown overlay: world objects that listen to
    /// the pointer take no click there.
    static bool BlocksPointer();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void open(engine::Vector3 pos, engine::Vector2 scale);

    engine::Ref<engine::SceneObject> window_;
    engine::Ref<engine::SceneObject> blockers;
    engine::Ref<engine::SceneObject> transformToPoint_;
    engine::Vector3 offset_{};
    engine::Ref<Pointer> pointer_;
    std::optional<engine::EventToken> sceneLoaded_;
    static inline engine::Ref<ForceClick> instance_;
};

}  // namespace RUzevivur::UI
