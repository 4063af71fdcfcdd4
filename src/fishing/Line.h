#pragma once
// Line: the fishing line's tension (built by reeling against a forcing fish, lost while the
// player holds back), its break at the rod's limit with the warning creak before it, and its
// drawing between the rod tip and the hook on the main camera's line drawer.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/FishingData.h"

namespace RUzevivur {
class LineDrawer;
class ZBAnimation;
}  // namespace RUzevivur

namespace Fishing {

class Line {
public:
    static constexpr float WarningRatio = 0.6f;
    static constexpr float WarningRearm = 0.5f;
    static constexpr float ShakeRatio = 0.75f;

    /// Takes the main camera's line drawer (one is added to the camera when it has none) and
    /// hides it while the game is paused.
    Line(engine::Ref<RUzevivur::ZBAnimation> heroAnim, RodDataStru rodData);

    float tension = 0;
    bool hasCreaked = false;
    engine::Event<> Broke;

    const RodDataStru& RodData() const { return rodData_; }
    float TensionRatio() const { return rodData_.TensionMax > 0 ? tension / rodData_.TensionMax : 0; }
    RUzevivur::LineDrawer* Drawer() const { return drawer_.Get(); }

    void IncreaseTension(float value);
    /// Every frame while the hero rests in the struggle.
    void DecreaseTension();
    void Draw(engine::Vector3 hookPos);
    void Reset() { tension = 0; }

private:
    engine::Ref<RUzevivur::ZBAnimation> heroAnim_;
    RodDataStru rodData_;
    engine::Ref<RUzevivur::LineDrawer> drawer_;
};

}  // namespace Fishing
