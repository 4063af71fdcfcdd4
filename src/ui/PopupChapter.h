#pragma once
// PopupChapter: the chapter title card that the tavern plays after a chapter dialog. Its texts and
// lines fade in from the designed start colour over a darkening mask, hold, and fade out: 4.2 s of
// game time in all (1.7 s in, 1.5 s held, 1 s out). Running holds the input gate meanwhile.

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/ZBBehaviour.h"
#include "ui/DynamicOutlineUI.h"

namespace RUzevivur::UI {

class PopupChapter : public ZBBehaviour {
    ENGINE_TYPE(PopupChapter, ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "UI/Popup/JingleChapter";
    /// In, held and out.
    static constexpr float TotalDuration = 4.2f;

    engine::Ref<engine::Text> chapter;
    engine::Ref<engine::Text> title;
    engine::Color startColor{1, 1, 1, 0};
    engine::Ref<engine::Image> line1;
    engine::Ref<engine::Image> line2;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::ParticleSystem> particleChapter;
    engine::Ref<DynamicOutlineUI> outlineChapter;
    engine::Ref<DynamicOutlineUI> outlineTitle;

    static void Reflect(engine::TypeBuilder<PopupChapter>& t);

    /// Plays the card of chapter `num`.
    void Pop(int num);

    static bool Running() { return running_; }
    static void SetRunning(bool v) { running_ = v; }

protected:
    void OnDestroy() override;

private:
    engine::Sequence sequence_;
    static inline engine::RunVar<bool> running_{false};
};

}  // namespace RUzevivur::UI
