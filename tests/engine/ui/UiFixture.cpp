/*
 * Builds a small canvas world for interface tests and drives it frame by frame. The pointer
 * helpers queue an input and then step, so its effects are there when they return. Probes write
 * what they receive to one shared journal, which tests read back in order.
 */
#include "UiFixture.h"

using namespace engine;

namespace uitest {

ENGINE_REGISTER(Probe)

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

void Probe::Note(const char* e) { Journal().push_back(Owner().Name() + ":" + e); }

UiFixture::UiFixture() {
    // The journal outlives a single test, so it is emptied at both ends.
    Journal().clear();
    root = SceneObject::Create("Canvas");
    canvas = root->AddComponent<Canvas>();
    // One frame passes before the test body runs, so the world has already received the screen
    // size.
    Step();
}

UiFixture::~UiFixture() { Journal().clear(); }

void UiFixture::SetScreen(int width, int height) {
    screenW = width;
    screenH = height;
    h.GetWorld().Input().OnScreenSize(width, height);
}

void UiFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        int w = screenW, hh = screenH;
        // The size is sent again with each frame, captured by value so the queued call does not
        // depend on the fixture.
        h.Platform().Push([w, hh](InputState& in) { in.OnScreenSize(w, hh); });
        h.Step();
    }
}

void UiFixture::MoveTo(Vector2 pixel) {
    h.MovePointer(pixel);
    Step();
}
void UiFixture::Press() {
    h.PressMouse(0);
    Step();
}
void UiFixture::Release() {
    h.ReleaseMouse(0);
    Step();
}
void UiFixture::ClickAt(Vector2 pixel) {
    MoveTo(pixel);
    Press();
    Release();
}

RectTransform* UiFixture::Widget(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 pivot, Vector2 position, Vector2 sizeDelta, bool image) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    if (image) o->AddComponent<Image>();
    return rt;
}

Probe* UiFixture::Button(SceneObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* rt = Widget(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rt->Owner().AddComponent<Probe>();
}

}  // namespace uitest
