/*
 * Each frame, works out which side a card back faces, then sets the matching stretch and sprite on
 * its image. A fixed orientation is used as it stands, while Auto follows the world x, so a card
 * that moves across the screen changes its back. The sprites come from one pool shared by all
 * instances.
 */
#include "ui/CardBackSetter.h"

#include <cmath>
#include <string>

#include "engine/core/Reflect.h"
#include "library/ZBExtRectTransform.h"

ENGINE_REGISTER(RUzevivur::UI::CardBackSetter)

void RUzevivur::UI::CardBackSetter::Reflect(engine::TypeBuilder<RUzevivur::UI::CardBackSetter>& t) {
    t.Field("orientation", &CardBackSetter::orientation).Field("cardBack", &CardBackSetter::cardBack);
}

namespace RUzevivur::UI {

SpritePool& CardBackSetter::Pool() {
    if (!spritePool_)
        spritePool_ = std::make_unique<SpritePool>(
            "Sprites/Cards/", std::vector<std::string>{"CardBackCenter", "CardBackLeft", "CardBackRight"});
    return *spritePool_;
}

CardBackSetter::Orientation CardBackSetter::SideAt(float x) {
    // The bounds are strict: 0.99 is Center, while exactly 1 is Right and -1 is Left.
    if (std::fabs(x) < 1) return Orientation::Center;
    if (x > 0) return Orientation::Right;
    return Orientation::Left;
}

CardBackSetter::Orientation CardBackSetter::Side() const {
    return orientation == Orientation::Auto ? SideAt(GetTransform().Position().x) : orientation;
}

void CardBackSetter::Update() {
    SpritePool& pool = Pool();
    if (!cardBack) cardBack = GetComponent<engine::Image>();
    engine::Image* image = cardBack.Get();
    if (!image) return;
    Orientation side = Side();
    engine::RectTransform& r = image->GetRectTransform();
    switch (side) {
        case Orientation::Left:
            ZBExtRectTransform::SetStretched(r, -1, 7, -7, 1);
            break;
        case Orientation::Right:
            ZBExtRectTransform::SetStretched(r, -7, 1, -7, 1);
            break;
        // Only Center gets here, since Side has already resolved Auto.
        default:
            ZBExtRectTransform::SetStretched(r, -4, 4, -7, 1);
            break;
    }
    // The enum's name completes the sprite's name, Left giving CardBackLeft, so renaming a value
    // means renaming its entry in the pool's list too.
    image->SetSprite(pool.Get("CardBack" + std::string(engine::Str(side))));
}

}  // namespace RUzevivur::UI
