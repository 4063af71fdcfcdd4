#pragma once
// ZBUIElement: the base of every screen widget. It caches its own graphics once, when it is
// created, and gives them fixed meanings:
//   Enable / Disable   switch the scene object on and off;
//   Show / Hide        switch only the graphics (images, sprite renderers, texts), so scripts and
//                      layout keep running;
//   Fade / FadeGroup   fade the first image / the canvas group;
//   Slide              moves the anchored position, in real time.
// The fade and slide tweens carry ids made from the instance id, so Disable or destruction
// cancels exactly this element's tweens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/IDisplay.h"
#include "library/ZBDisplay.h"

namespace RUzevivur::UI {

class ZBUIElement : public engine::Component, public IDisplay {
    ENGINE_TYPE(ZBUIElement, engine::Component)
public:
    ZBUIElement();
    ~ZBUIElement() override;

    // ---- IDisplay ----
    /// The display handle (made by the creation step; made on first read if asked earlier).
    ZBDisplay& Display() override;
    /// The same handle, shared (effect sets keep it so that a replaced handle cannot dangle).
    std::shared_ptr<ZBDisplay> DisplayHandle();
    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }

    // ---- caches (filled once by the creation step) ----
    engine::Canvas* Canvas() const { return canvas_.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
    engine::RectTransform* Rect() const { return rect_.Get(); }
    engine::Image* Image() const { return image_.Get(); }
    engine::Text* Text() const { return text_.Get(); }
    const std::vector<engine::Ref<engine::Image>>& Images() const { return images_; }
    void SetImages(std::vector<engine::Ref<engine::Image>> images) { images_ = std::move(images); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Sprites() const { return sprites_; }
    void SetSprites(std::vector<engine::Ref<engine::SpriteRenderer>> sprites) {
        sprites_ = std::move(sprites);
    }
    const std::vector<engine::Ref<engine::Text>>& Texts() const { return texts_; }
    void SetTexts(std::vector<engine::Ref<engine::Text>> texts) { texts_ = std::move(texts); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    /// True once the creation step has run.
    bool Awaken() const { return awaken_; }

    // ---- operations ----
    /// Activates the object, sets Visible, and runs the creation step if it has not run.
    virtual ZBUIElement* Enable();
    /// Cancels the slide and fade tweens, deactivates the object, clears Visible.
    virtual void Disable();
    /// Enable when asked true and the object is not active by itself; Disable when asked false
    /// and it is; nothing otherwise.
    void SetEnable(bool active);
    /// Enables every cached graphic and sets Visible; the object's active state is untouched.
    virtual ZBUIElement* Show();
    /// Disables every cached graphic and clears Visible; the object stays active.
    virtual void Hide();
    /// Fades the alpha of Image from `from` to `to` (-1: its current alpha) in game time. The
    /// element is enabled when the tween starts (after any delay the caller adds).
    engine::Tween Fade(float from, float to, float duration);
    /// The canvas group's alpha to `value` (game time, no id).
    engine::Tween FadeGroup(float value, float duration);
    /// Puts the anchored position at `from` now and moves it to `to` after `dellay` seconds, in
    /// real time. A new slide cancels the running one (which then never completes).
    virtual engine::Tween Slide(engine::Vector2 from, engine::Vector2 to, float duration, float dellay = 0,
                                engine::Ease ease = engine::Ease::InOutQuad,
                                std::function<void()> callback = {});
    /// Runs the creation step now if it has not run.
    void ForceAwake();

    /// The ids of this element's fade and slide tweens.
    std::string TweenFadeId() const { return "ZBUIElementTweenFade" + std::to_string(InstanceId()); }
    std::string TweenSlideId() const { return "ZBUIElementTweenSlide" + std::to_string(InstanceId()); }

protected:
    /// The creation step; overrides return at once when Awaken is already true, then call it.
    void Awake() override;
    void OnDestroy() override;

    void SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup_ = group; }
    void SetRect(engine::RectTransform* rect) { rect_ = rect; }
    void SetDisplay(std::shared_ptr<ZBDisplay> display) { display_ = std::move(display); }
    void SetImage(engine::Image* image) { image_ = image; }
    void SetText(engine::Text* text) { text_ = text; }

    /// A subclass drawn by a sprite instead of an image keeps its renderer here.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::RectTransform> rect_;
    std::shared_ptr<ZBDisplay> display_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> text_;
    std::vector<engine::Ref<engine::Image>> images_;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
    std::vector<engine::Ref<engine::Text>> texts_;
    bool visible_ = false;
    bool awaken_ = false;
};

}  // namespace RUzevivur::UI
