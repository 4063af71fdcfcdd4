/*
 * Shows either a skill's icon or its cover. Both public setters look the children up first, so
 * they can be called in either order.
 */
#include "ui/SkillDisplayer.h"

#include "presentation/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(SkillDisplayer)

using RUzevivur::ZBExtWorldObject;

void SkillDisplayer::find() {
    if (found_) return;
    // Set before the search, so a missing child is not searched for on every call; children added
    // later stay unseen.
    found_ = true;
    icon_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
    engine::SceneObject* locked = nullptr;
    // The test on locked keeps the first match.
    Owner().Walk([&](engine::SceneObject& o) {
        if (!locked && o.Name() == "Locked") locked = &o;
    }, true);
    locked_ = locked;
}

void SkillDisplayer::Set(SkillId skill) {
    find();
    skill_ = skill;
    if (engine::Image* icon = icon_.Get()) icon->SetSprite(Icons::Get(skill));
}

void SkillDisplayer::UpdateState(bool unlocked) {
    find();
    unlocked_ = unlocked;
    if (engine::Image* icon = icon_.Get()) icon->SetEnabled(unlocked);
    if (engine::SceneObject* locked = locked_.Get()) locked->SetActive(!unlocked);
}
