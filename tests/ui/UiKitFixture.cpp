/*
 * Sets up a canvas for interface tests and turns pointer input into stepped frames. Each pointer
 * helper changes the input and then runs one frame, so its effects can be read on return.
 */
#include "UiKitFixture.h"

#include "engine/tween/Tweens.h"

using namespace engine;

namespace uikit {

// The base fixture is told not to make its own screen, since this one adds a canvas below.
UiKitTest::UiKitTest() : GameTest(gametest::GameTestOptions{.screen = false}), h(H()) {
    canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    Step();
}

UiKitTest::~UiKitTest() = default;

void UiKitTest::MoveTo(Vector2 pixel) {
    h.MovePointer(pixel);
    Step();
}
void UiKitTest::Press() {
    h.PressMouse(0);
    Step();
}
void UiKitTest::Release() {
    h.ReleaseMouse(0);
    Step();
}

SceneObject* UiKitTest::Widget(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
                               bool image) {
    SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);
    o->SetActive(false);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    if (image) o->AddComponent<Image>();
    return o;
}

void UiKitTest::GiveFlashMaterial(Image& image) {
    image.SetMaterial(Material::Flash());
}

// The handlers keep a pointer to this log, so it must outlive the button's events. The name is
// copied now, so a later rename does not alter the lines.
void EventLog::Watch(RUzevivur::UI::ZBButton& b) {
    std::string name = b.Owner().Name();
    b.Clicked.Add([this, name](RUzevivur::UI::ZBButton*) { lines.push_back(name + ":Clicked"); });
    b.Released.Add([this, name](RUzevivur::UI::ZBButton*) { lines.push_back(name + ":Released"); });
    b.Entered.Add([this, name](RUzevivur::UI::ZBButton*) { lines.push_back(name + ":Entered"); });
    b.Exited.Add([this, name](RUzevivur::UI::ZBButton*) { lines.push_back(name + ":Exited"); });
}

}  // namespace uikit
