#pragma once
// StatsGainPopUp: the gain of a main stat ("+2.5" beside the stat's icon) in the training results
// and the museum. It rises and fades in, and unless it is permanent fades out and hides a second
// later.

#include "engine/tween/Tween.h"
#include "hero/MainStats.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class StatsGainPopUp : public ZBUIElement {
    ENGINE_TYPE(StatsGainPopUp, ZBUIElement)
public:
    bool permanent = false;

    static void Reflect(engine::TypeBuilder<StatsGainPopUp>& t);

    void Pop(float value, MainStats stats);
    /// Shows the stat's icon and "+" followed by the value, at once.
    void Set(float value, MainStats stats);

    ZBUIElement* ValueText() const { return valueText_.Get(); }
    ZBUIElement* Icon() const { return icon_.Get(); }
    const engine::Sequence& GetSequence() const { return sequence_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ZBUIElement> valueText_;
    engine::Ref<ZBUIElement> icon_;
    engine::Sequence sequence_;
};

}  // namespace RUzevivur::UI
