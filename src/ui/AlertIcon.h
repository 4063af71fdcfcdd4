#pragma once
// AlertIcon: the pulsing marker over what waits for the player (a dialog, a quest, an affordable
// purchase). It follows a bone of a figure, can keep its size on screen while the camera zooms,
// and pulses one after the other with the other icons of its row.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "library/SpritePool.h"
#include "library/ZBBehaviour.h"
#include "library/ZBAnimation.h"
#include "ids/AlertId.h"

namespace RUzevivur::UI {

class AlertIcon : public ZBBehaviour {
    ENGINE_TYPE(AlertIcon, ZBBehaviour)
public:
    static constexpr const char* SpritesPath = "Sprites/AlertIcons/";
    /// The orthographic size at which the icon has its designed size.
    static constexpr float ReferenceOrthoSize = 5.4f;

    engine::Ref<engine::SceneObject> normal;
    engine::Ref<engine::SceneObject> quest;
    bool big = false;
    bool compensateCameraZoom = false;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> frame;
    engine::Ref<ZBAnimation> anim;
    engine::Vector3 offsetFromAnim{};
    engine::Ref<engine::SceneObject> tweenTarget;

    static void Reflect(engine::TypeBuilder<AlertIcon>& t);

    /// Shows the icon of the kind; `index` is the icon's place in its row (the fourth and later
    /// ones have a mirrored frame).
    void SetIcon(AlertId type, int index, float bonePositionScale);

    ZBAnimation* Anim() const { return anim.Get(); }
    void SetAnim(ZBAnimation* a) { anim = a; }
    int Index() const { return index_; }
    float BonePositionScale() const { return bonePositionScale_; }

    /// The shared icon set (made by the first SetIcon).
    static SpritePool* Sprites() { return sprites_.get(); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    int index_ = 0;
    float bonePositionScale_ = 1;
    static inline std::unique_ptr<SpritePool> sprites_;
};

}  // namespace RUzevivur::UI
