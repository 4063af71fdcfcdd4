/*
 * Runs the base start, then gives its canvas, if it has one, the main camera.
 */
#include "ui/CanvasCameraSetter.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER(RUzevivur::UI::CanvasCameraSetter)

namespace RUzevivur::UI {

void CanvasCameraSetter::Start() {
    ZBUIElement::Start();
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
}

}  // namespace RUzevivur::UI
