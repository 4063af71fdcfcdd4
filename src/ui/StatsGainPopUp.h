#pragma once
// StatsGainPopUp: the gain of a main stat ("+2.5" beside the stat's icon) in the training results
// and the museum. It rises and fades in, and unless it is permanent fades out and hides a second
// later. Its tweens are plain timed tweens rather than a sequence, and the icon is read once per
// stat, so a drill that pops it again and again makes nothing new on the heap.

#include <array>

#include "engine/tween/Tween.h"
#include "ids/MainStats.h"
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

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ZBUIElement> valueText_;
    engine::Ref<ZBUIElement> icon_;
    /// The entrance, the exit and the hiding call of the last pop.
    std::array<engine::Tween, 7> tweens_{};
    /// The stat whose icon the image shows, and that icon.
    MainStats iconStats_{};
    const engine::Sprite* iconSprite_ = nullptr;

    void killTweens();
};

}  // namespace RUzevivur::UI
