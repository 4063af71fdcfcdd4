/*
 * Carries one house part between the home's state and the screen. UpdateView stores two flags,
 * built and buildable, and sets the sprite and the build button from them. The hover handlers read
 * the same flags to show a preview or take it away. A click only raises OnTryBuild; the listener
 * decides on payment and calls Build, then UpdateView, so no price or saved state is handled here.
 */
#include "town/HomePart.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "town/ButtonBuild.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Home::HomePart)

namespace Home {

using RUzevivur::UI::UIAnimation;

void HomePart::Reflect(engine::TypeBuilder<HomePart>& t) { t.Field("requiredParts", &HomePart::requiredParts); }

void HomePart::Awake() {
    // A repeated call ends here, so the three handlers below are not added a second time.
    if (Awaken()) return;
    ZBBehaviour::Awake();
    sprite_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
    btnBuild_ = Owner().GetComponentInChildren<Town::ButtonBuild>(true);
    if (Town::ButtonBuild* b = btnBuild_.Get()) {
        b->Clicked.Add(this, &HomePart::onClick);
        b->Entered.Add(this, &HomePart::onEnterBuild);
        b->Exited.Add(this, &HomePart::onExitBuild);
    }
}

void HomePart::OnDestroy() {
    if (Town::ButtonBuild* b = btnBuild_.Get()) {
        b->Clicked.Remove(this, &HomePart::onClick);
        b->Entered.Remove(this, &HomePart::onEnterBuild);
        b->Exited.Remove(this, &HomePart::onExitBuild);
    }
    ZBBehaviour::OnDestroy();
}

void HomePart::showSprite(bool shown) {
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetEnabled(shown);
}

void HomePart::UpdateView(bool built, bool canBeBuilt) {
    // For a built part the colour is left alone: a purchase calls Build first and this straight
    // after, while the fade may still be running on the same sprite.
    built_ = built;
    canBeBuilt_ = canBeBuilt;
    showSprite(built);
    if (Town::ButtonBuild* b = btnBuild_.Get()) b->Owner().SetActive(canBeBuilt && !built);
    // A preview left from a hover never outlives the button.
    if (!(canBeBuilt && !built))
        if (engine::SpriteRenderer* s = sprite_.Get(); s && !built) s->SetColor(engine::Color::White());
}

void HomePart::Build() {
    engine::SpriteRenderer* s = sprite_.Get();
    if (!s) return;
    showSprite(true);
    s->SetColor(engine::Color::White());
    // The callback holds a Ref instead of the raw pointer, so if the sprite is destroyed before
    // the fade ends, the pop is skipped.
    engine::Ref<engine::SpriteRenderer> sprite(s);
    UIAnimation::Build(
        *s,
        [sprite] {
            if (engine::SpriteRenderer* r = sprite.Get()) UIAnimation::BuildPop(*r);
        },
        0.5f, false);
}

void HomePart::onClick(RUzevivur::UI::ZBButton*) { OnTryBuild.Invoke(this); }

void HomePart::onEnterBuild(RUzevivur::UI::ZBButton*) {
    if (built_ || !canBeBuilt_) return;
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        s->SetColor(RUzevivur::ZBColors::Alpha50);
        showSprite(true);
    }
}

void HomePart::onExitBuild(RUzevivur::UI::ZBButton*) {
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetColor(engine::Color::White());
    // The picture falls back to the stored flag: a mere preview disappears, while a part bought
    // under the pointer stays visible when the pointer leaves.
    showSprite(built_);
}

}  // namespace Home
