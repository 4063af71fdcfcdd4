#pragma once
// XpViewBase: the experience display over one experience object: the level number, a progress
// bar, particles and a level-up message. It shows the current value at once on every change; the
// motion comes from the tweens on the change. While the experience object counts (the training
// result), each increase sounds louder and turns a particle stand with the progress.

#include "state/XpSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/Bar.h"
#include "ui/ZBUIElement.h"

namespace resources {

class XpViewBase : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(XpViewBase, RUzevivur::UI::ZBUIElement)
public:
    static constexpr float TextOffsetSpd = 0.18f;
    static constexpr float ParticleFromAngle = -20;
    static constexpr float ParticleToAngle = -340;

    /// Redraws the level and the bar (smoothed unless skipSmoothing).
    void UpdateView(bool skipSmoothing);

    bool Counting() const { return counting_; }
    float LevelUpSfxPitch() const { return levelUpSfxPitch_; }
    RUzevivur::UI::Bar* XpBar() const { return bar_.Get(); }
    engine::Text* LevelText() const { return levelText_.Get(); }
    RUzevivur::UI::ZBUIElement* LevelUpMsg() const { return levelUpMsg_.Get(); }
    engine::SceneObject* ParticlesCountStru() const { return particlesCountStru_.Get(); }
    engine::ParticleSystem* ParticlesCount() const { return particlesCount_.Get(); }
    engine::ParticleSystem* ParticlesLevelUp() const { return particlesLevelUp_.Get(); }
    RUzevivur::XpSystem* Xp() const { return xp_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    /// The subclasses' injection stores the experience shown.
    void SetXp(RUzevivur::XpSystem& xp) { xp_ = &xp; }

private:
    void getRef();
    void onChange();
    void onLevelUp();
    void onStartCount();
    void onStopCount();
    void Unsubscribe();

    bool counting_ = false;
    float levelUpSfxPitch_ = 1;
    engine::Ref<RUzevivur::UI::Bar> bar_;
    engine::Ref<engine::Text> levelText_;
    engine::Ref<RUzevivur::UI::ZBUIElement> levelUpMsg_;
    engine::Ref<engine::SceneObject> particlesCountStru_;
    engine::Ref<engine::ParticleSystem> particlesCount_;
    engine::Ref<engine::ParticleSystem> particlesLevelUp_;
    engine::ServiceRef<RUzevivur::XpSystem> xp_;
    engine::ServiceRef<RUzevivur::XpSystem> subscribedTo_;
    engine::Sequence levelSequence_;
};

}  // namespace resources
