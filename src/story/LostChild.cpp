/*
 * Runs a hidden child from scene start to its catch. Start turns the object's name into a trophy
 * id, dresses the figure and listens to the button; onClick unlocks the trophy and lets the figure
 * fade before the object goes off. The id gates everything: without it no click is wired up.
 */
#include "story/LostChild.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "library/ZBAnimation.h"
#include "presentation/ResourcePath.h"
#include "presentation/Sfx.h"
#include "services/SteamAPI.h"
#include "state/Trophy.h"
#include "state/Tutorial.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(LostChild)

void LostChild::Reflect(engine::TypeBuilder<LostChild>& t) {
    t.Field("anim", &LostChild::anim)
        .Field("button", &LostChild::button)
        .Field("colorFill", &LostChild::colorFill)
        .Field("fillRatio", &LostChild::fillRatio)
        .Field("alpha", &LostChild::alpha);
}

namespace {
/// The canvas that draws the button: its own, else the nearest above it.
engine::Canvas* canvasOf(engine::SceneObject& o) {
    // Starts at the object itself, so a canvas of its own wins over one on a parent.
    for (engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (engine::Canvas* c = t->Owner().GetComponent<engine::Canvas>()) return c;
    return nullptr;
}
}  // namespace

void LostChild::Start() {
    ZBBehaviour::Start();
    const std::optional<TrophyId> named = engine::TryToEnum<TrophyId>(Owner().Name());
    if (!named || !Trophy::IsLostChild(*named)) {
        // No trophy to find: a child without one would unlock nothing, or another trophy.
        engine::Log::Error("LostChild: the object " + Owner().Name() + " is named after no lost child", &Owner());
        // Returning here leaves id_ empty and listening_ false, so OnDestroy has no handler to
        // remove.
        Owner().SetActive(false);
        return;
    }
    id_ = named;
    const std::string gender = Trophy::ToChildGender(*id_);

    // The figure draws where the designers put the object's renderer.
    int order = 0;
    // Without a renderer the layer stays empty and the order 0; the canvas below then keeps its
    // own layer but still gets order 1.
    std::string layer;
    if (const engine::Renderer* r = Owner().GetComponent<engine::Renderer>()) {
        order = r->SortingOrder();
        layer = r->SortingLayerName();
    }
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        a->SetSortOrderOrigin(order);
        a->SetFromResources(std::string(engine::Str(*id_)), layer, ResourcePath::GetSkeleton(gender));
        a->FillAllSlots(colorFill, fillRatio);
        a->SetAlpha(alpha);
    }
    if (RUzevivur::UI::ZBButton* b = button.Get()) {
        b->SetActiveSfx(false);
        b->Clicked.Add(this, &LostChild::onClick);
        listening_ = true;
        if (engine::Canvas* c = canvasOf(b->Owner())) {
            if (!layer.empty()) c->SetSortingLayerName(layer);
            // One above the figure: a renderer at order 7 puts the button's canvas at 8.
            c->SetSortingOrder(order + 1);
        }
    }
    // Comes last, so an already found child is fully set up before it is switched off.
    if (Trophy::IsUnlocked(*id_) || ::Tutorial::Running()) Owner().SetActive(false);
}

void LostChild::onClick(RUzevivur::UI::ZBButton*) {
    if (found_ || !id_) return;
    // Set before the unlock and the fade, since the button can still be clicked while the figure
    // fades out.
    found_ = true;
    const std::string gender = Trophy::ToChildGender(*id_);
    Trophy::Unlock(*id_);
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        a->CancelFill();
        a->Play(AnimCatch);
        // The fade belongs to the figure and dies with it; the end asks for this object again.
        engine::Ref<LostChild> self(this);
        // Starts from the designers' alpha, so a half-transparent child does not jump to full
        // opacity first.
        a->Fade(alpha, 0, FadeDuration, engine::Ease::InCirc, [self] {
            if (LostChild* child = self.Get()) child->Owner().SetActive(false);
        });
    } else {
        // With no figure there is no fade whose end could switch the object off.
        Owner().SetActive(false);
    }
    Sfx::Play(gender, 1, std::nullopt, SoundDelay);
    SteamAPI::SubmitChildren();
}

void LostChild::OnDestroy() {
    // The button may already be gone, in which case there is nothing to detach from.
    if (listening_)
        if (RUzevivur::UI::ZBButton* b = button.Get()) b->Clicked.Remove(this, &LostChild::onClick);
    listening_ = false;
    ZBBehaviour::OnDestroy();
}
