/*
 * Carries one garden pet from set-up to removal. Set loads the figure for an id and starts its
 * idle, SetFill whitens it, and Release closes the button and lets the object fade before it is
 * destroyed. Parts are child objects found by name, and a missing figure, button or alert is
 * skipped.
 */
#include "town/PetDisplayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/Math.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/ui/Image.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBSkin.h"
#include "presentation/ResourcePath.h"
#include "state/NpcSkinData.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Pet::PetDisplayer)

namespace Pet {

void PetDisplayer::Awake() {
    ZBUIElement::Awake();
    findParts();
    if (RUzevivur::UI::ZBButton* b = button_.Get()) {
        const auto guard = [] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); };
        b->SetClickable(guard);
        b->SetOverable(guard);
    }
}

// Looks up just the refs that are still empty, so both Awake and Set can call it, in whichever
// order they run.
void PetDisplayer::findParts() {
    using RUzevivur::ZBExtWorldObject;
    if (!button_) button_ = Owner().GetComponent<RUzevivur::UI::ZBButton>();
    if (!anim_) anim_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), "Anim", true);
    if (!clickable_) clickable_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Clickable", true);
    if (!alert_)
        if (engine::SceneObject* a = Owner().FindChild("Alert", true)) alert_ = a;
}

void PetDisplayer::Set(NpcId id) {
    findParts();
    Id = id;
    Owner().SetName(std::string(engine::Str(id)));
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) return;
    a->Owner().SetActive(true);
    a->SetFromResources("Enemy", "", ResourcePath::GetSkeleton(id), nullptr, true);
    skelGraph_ = a->SkelGraph();
    a->Play("idleFight", true, {}, 1, true);
    if (a->HasSlot("Shadow")) a->SetAlphaSlots(0.7f, {"Shadow"});
    if (NpcSkinData::IsSkinnable(id))
        if (RUzevivur::Animation::ZBSkin* skin = NpcSkinData::Get(id)) skin->Apply(a, false);
}

void PetDisplayer::SetFill(float intensity) {
    // Slots exist once a skeleton is loaded, so a figure without one is left alone.
    if (RUzevivur::ZBAnimation* a = anim_.Get(); a && a->SkelGraph())
        a->FillAllSlots(engine::Color{1, 1, 1, 1}, intensity);
}

void PetDisplayer::Release() {
    // The object lives one more second, so the button is shut off first. The fade and the destroy
    // delay are both 1; a shorter delay would cut the fade.
    if (RUzevivur::UI::ZBButton* b = button_.Get()) {
        b->SetClickable([] { return false; });
        b->SetOverable([] { return false; });
    }
    if (engine::SceneObject* a = alert_.Get()) a->SetActive(false);
    FadeGroup(0, 1);
    engine::World::Current().Destroy(&Owner(), 1);
}

}  // namespace Pet
