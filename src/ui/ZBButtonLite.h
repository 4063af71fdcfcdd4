#pragma once
// ZBButtonLite: a sprite button in the scene, built on the pointer listener, with the same effect
// presets and sounds as the screen button. Its event comes first, then its look, then its sound.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ButtonType.h"
#include "ui/Effects.h"
#include "ui/MouseListener.h"

namespace RUzevivur::UI {

class ZBButtonLite : public MouseListener {
    ENGINE_TYPE(ZBButtonLite, MouseListener)
public:
    engine::Ref<engine::SceneObject> transformTarget;
    ButtonType type = ButtonType::Base;
    Effects effects;

    static void Reflect(engine::TypeBuilder<ZBButtonLite>& t);

    engine::Collider2D* MouseCollider() const { return mouseCollider_.Get(); }
    /// Tests this collider from now on.
    void SetMouseCollider(engine::Collider2D* collider);
    bool ActiveSfx() const { return activeSfx_; }
    void SetActiveSfx(bool on) { activeSfx_ = on; }
    bool ActiveSfxClick() const { return activeSfxClick_; }
    void SetActiveSfxClick(bool on) { activeSfxClick_ = on; }
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }
    engine::SpriteRenderer* Sprite2() const { return sprite2_.Get(); }
    Effects& GetEffects() { return effects; }

protected:
    void Awake() override;
    void onClick() override;
    void onEnter() override;
    void onExit() override;
    void onRightClick() override;

private:
    engine::Ref<engine::Collider2D> mouseCollider_;
    bool activeSfx_ = true;
    bool activeSfxClick_ = true;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<engine::SpriteRenderer> sprite2_;
    std::unique_ptr<ZBDisplay> targetDisplay_;
};

}  // namespace RUzevivur::UI
