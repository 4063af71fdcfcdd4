#pragma once
// TabAnimation: fades the whole hero menu in and out (its canvas group over 0.25 s, the menu's
// hero figure with it) and tells when it is open.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "heromenu/Tabs.h"
#include "library/ZBBehaviour.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
namespace RUzevivur {
class ZBAnimation;
}

class TabAnimation : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TabAnimation, RUzevivur::ZBBehaviour)
public:
    static constexpr float FadeDuration = 0.25f;
    static constexpr float FigureFadeDuration = 0.2f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> statsMain;
    engine::Ref<engine::SceneObject> inventoryItems;
    engine::Ref<engine::SceneObject> skills;
    engine::Ref<RUzevivur::ZBAnimation> anim;

    static void Reflect(engine::TypeBuilder<TabAnimation>& t);

    /// Fades in; IsOpen is set and Open raised when the fade completes.
    void PopIn(Tabs tab);
    /// IsOpen clears at once; the menu's object goes inactive when the fade-out completes.
    void PopOut(Tabs tab);
    /// Pops in again when the tab's panel is not shown.
    void CheckPopedOut(Tabs tab);
    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open) { isOpen_ = open; }

    engine::Event<> Open;

private:
    void fadeFigure(float alpha);
    bool isOpen_ = false;
};
