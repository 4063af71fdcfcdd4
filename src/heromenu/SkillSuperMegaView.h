#pragma once
// SkillSuperMegaView: one evolution box (Super or Mega) of the skills tab's information panel:
// its chance, the statistic it improves, and its locked or unlocked look. Its unlock sequence
// (1.6 s) sets the run-wide IsUnlocking flag, which holds the whole menu still and closes the UI
// input gate; a box destroyed mid-sequence clears the flag.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "ids/SkillEvolution.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine

class SkillSuperMegaView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SkillSuperMegaView, RUzevivur::ZBBehaviour)
public:
    static constexpr float PulseDuration = 0.8f;

    SkillEvolution evolution = SkillEvolution::Super;
    engine::Ref<engine::ParticleSystem> particleUnlock;

    static void Reflect(engine::TypeBuilder<SkillSuperMegaView>& t);

    static bool IsUnlocking() { return isUnlocking_; }
    static void SetIsUnlocking(bool unlocking) { isUnlocking_ = unlocking; }

    /// Shows the box: its chance (30 or 10 x the coefficient, in percent), the statistic's name and
    /// value, and the unlocked or locked look.
    void UpdateView(float superMegaChanceCoef, const std::string& statsId, bool isUnlocked, float statsValue);
    /// The unlock sequence; updateView runs once the box has shaken.
    void Unlock(std::function<void()> updateView);
    void Clear();

    engine::Text* Title() const { return title_.Get(); }
    engine::Text* Value() const { return value_.Get(); }
    engine::SceneObject* LockedPart() const { return locked_.Get(); }
    engine::SceneObject* UnlockedPart() const { return unlocked_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> value_;
    engine::Ref<engine::Image> frame_;
    engine::Ref<engine::SceneObject> locked_;
    engine::Ref<engine::SceneObject> unlocked_;
    bool pulsing_ = false;
    static inline engine::RunVar<bool> isUnlocking_{false};
};
