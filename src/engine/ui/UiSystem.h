#pragma once
// The UI's per-frame work: places the canvases for the current screen and camera, runs the
// pointer event system before the components' Update, re-binds screen canvases to the main camera
// after every scene load, and draws every canvas into the frame's draw list.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;

/// A non-owning reference to a callable, so that walking the widgets each frame allocates nothing.
template <typename Signature>
class FunctionRef;
template <typename R, typename... A>
class FunctionRef<R(A...)> {
public:
    // Another FunctionRef is copied, not wrapped: a wrapper per pass would stack one call more
    // for every level of a walk down nested widgets.
    template <typename F>
        requires(!std::is_same_v<std::remove_cv_t<F>, FunctionRef>)
    FunctionRef(F& f)  // NOLINT: made from lambdas at the call
        : object_(static_cast<void*>(&f)), call_([](void* o, A... a) -> R { return (*static_cast<F*>(o))(a...); }) {}
    R operator()(A... a) const { return call_(object_, a...); }

private:
    void* object_;
    R (*call_)(void*, A...);
};

/// What a widget inherits from above when it is drawn or hit.
struct WidgetState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hasClip = false;
    Rect clip{};  // canvas space
};

class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;
    int Order() const override { return system_order::Ui; }
    void PreUpdate() override;
    void LateUpdate() override;
    void OnSceneLoaded(Scene& scene) override;
    /// Draws every canvas into a list, in drawing order (the render system asks each canvas).
    void Draw(DrawList& list);
    /// Draws one sorting canvas.
    static void DrawCanvas(Canvas& canvas, DrawList& list);

    EventSystem& Events() { return events_; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Canvases that draw a batch of their own (roots and overriding ones), in drawing order.
    /// The list is reused: valid until the next call.
    const std::vector<Canvas*>& SortingCanvases();
    /// Places every root canvas for the current screen and camera.
    void UpdateCanvases();

    /// Visits the graphics of a sorting canvas in drawing order (nested overriding canvases are
    /// left to their own batch), syncing the layout on the way.
    using Visitor = FunctionRef<void(Graphic&, const WidgetState&)>;
    static void WalkCanvas(Canvas& canvas, Visitor visit);

private:
    struct Entry {
        Ref<Canvas> canvas;
        uint64_t sequence;
    };
    std::vector<Entry> canvases_;
    uint64_t nextSequence_ = 0;
    struct SortItem {
        Canvas* canvas;
        int layer, order;
        uint64_t sequence;
    };
    std::vector<SortItem> sortItems_;
    std::vector<Canvas*> sorted_;
    EventSystem events_;
};

}  // namespace engine
