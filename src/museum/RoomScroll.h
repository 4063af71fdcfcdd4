#pragma once
// RoomScroll: the gallery and the armory are wider than the screen; the visitor walks along them
// with the two arrows, the arrow keys (or A and D) or the mouse wheel. It slides its target's
// local x between minX and maxX (world units for a world object, canvas units for a widget).

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::UI {
class ZBButton;
}

namespace Museum {

class RoomScroll : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(RoomScroll, RUzevivur::ZBBehaviour)
public:
    engine::Ref<engine::SceneObject> target;
    float minX = 0;
    float maxX = 0;
    /// The slide of one arrow click or one wheel notch.
    float step = 1;
    /// The slide per second while an arrow key is held.
    float keySpeed = 10;
    float slideDuration = 0.35f;
    engine::Ref<RUzevivur::UI::ZBButton> buttonLeft;
    engine::Ref<RUzevivur::UI::ZBButton> buttonRight;

    static void Reflect(engine::TypeBuilder<RoomScroll>& t);

    float X() const;
    /// Moves the target to x (kept within the limits), sliding or at once.
    void MoveTo(float x, bool slide);
    /// The limits from the width of the content and of the view: the first item at the left
    /// margin, the last one reachable.
    void FitContent(float contentWidth, float viewWidth, float margin);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onLeft(RUzevivur::UI::ZBButton*);
    void onRight(RUzevivur::UI::ZBButton*);
    void setX(float x);
    void refreshArrows();
    float goal_ = 0;
    bool subscribed_ = false;
};

}  // namespace Museum
