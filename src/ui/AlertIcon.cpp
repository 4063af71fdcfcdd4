/*
 * Shows one marker above an animated figure and keeps it pulsing. SetIcon picks the sprite and
 * stores the row index and bone scale, which Start and FixedUpdate read later. Start turns the
 * index into the delay of the pulse, so SetIcon has to run before Start for a row to beat in turn.
 */
#include "ui/AlertIcon.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(RUzevivur::UI::AlertIcon)

void RUzevivur::UI::AlertIcon::Reflect(engine::TypeBuilder<RUzevivur::UI::AlertIcon>& t) {
    t.Field("normal", &AlertIcon::normal)
        .Field("quest", &AlertIcon::quest)
        .Field("big", &AlertIcon::big)
        .Field("compensateCameraZoom", &AlertIcon::compensateCameraZoom)
        .Field("icon", &AlertIcon::icon)
        .Field("frame", &AlertIcon::frame)
        .Field("anim", &AlertIcon::anim)
        .Field("offsetFromAnim", &AlertIcon::offsetFromAnim)
        .Field("tweenTarget", &AlertIcon::tweenTarget);
}

namespace RUzevivur::UI {

void AlertIcon::SetIcon(AlertId type, int index, float bonePositionScale) {
    if (!sprites_) {
        std::vector<std::string> names;
        for (AlertId id : engine::EnumValues<AlertId>()) names.push_back("Icon" + engine::Str(id));
        // Only these two kinds have a "Big" name in the pool, so the big flag belongs with them.
        names.push_back("Icon" + engine::Str(AlertId::Dialog) + "Big");
        names.push_back("Icon" + engine::Str(AlertId::Quest) + "Big");
        sprites_ = std::make_unique<SpritePool>(SpritesPath, names);
    }
    if (engine::SceneObject* n = normal.Get()) n->SetActive(type != AlertId::Quest);
    if (engine::SceneObject* q = quest.Get()) q->SetActive(type == AlertId::Quest);
    index_ = index;
    bonePositionScale_ = bonePositionScale;
    if (engine::SpriteRenderer* i = icon.Get())
        i->SetSprite(sprites_->Get("Icon" + engine::Str(type) + (big ? "Big" : "")));
    if (engine::SpriteRenderer* f = frame.Get()) {
        engine::Vector3 s = f->GetTransform().LocalScale();
        // The x scale is overwritten, not multiplied, so repeated calls cannot flip the frame
        // back.
        f->GetTransform().SetLocalScale({index < 3 ? 1.f : -1.f, s.y, s.z});
    }
}

void AlertIcon::Start() {
    ZBBehaviour::Start();
    if (Owner().Name().find("AlertIconCanvas") != std::string::npos)
        engine::Log::Info(Owner().Name() + "This is AlertIconCanvas !!!");
    // FixedUpdate writes this object's own scale when it compensates for zoom; a separate
    // tweenTarget keeps the pulse from competing for it.
    engine::Transform& t = tweenTarget ? tweenTarget->GetTransform() : GetTransform();
    engine::Tweens::Scale(t, t.LocalScale() * 0.89f, 0.45f)
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(static_cast<float>(index_) * 0.1f);
}

void AlertIcon::FixedUpdate() {
    if (ZBAnimation* a = anim.Get())
        GetTransform().SetPosition(a->GetBonePos("PointAbove", bonePositionScale_) + offsetFromAnim);
    if (compensateCameraZoom)
        if (engine::Camera* cam = engine::Camera::Main()) {
            // At orthographic size 8.1 the scale is 8.1 / 5.4 = 1.5, which cancels the wider view.
            float s = cam->OrthographicSize() / ReferenceOrthoSize;
            GetTransform().SetLocalScale({s, s, s});
        }
}

}  // namespace RUzevivur::UI
