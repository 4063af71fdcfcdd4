/*
 * Turns the answers of AlertHeroState into marker objects switched on or off. Each of the three
 * update methods asks its question, shows or hides its markers, then calls Refresh on the state. A
 * level-up event runs the stats and skill updates; the inventory update has no event here and
 * waits for a caller. Init has to come before Awake, because the event is subscribed to in Awake
 * alone.
 */
#include "heromenu/HeroMenuAlert.h"

#include "state/XpHero.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "state/AlertHeroState.h"

ENGINE_REGISTER(HeroMenuAlert)
ENGINE_INJECT(HeroMenuAlert)

namespace {
void Show(const engine::Ref<engine::SceneObject>& marker, bool on) {
    // A marker that is not assigned is skipped, so a layout may leave some out.
    if (engine::SceneObject* o = marker.Get()) o->SetActive(on);
}
}  // namespace

void HeroMenuAlert::Reflect(engine::TypeBuilder<HeroMenuAlert>& t) {
    t.Field("statsPoint", &HeroMenuAlert::statsPoint)
        .Field("statsTab", &HeroMenuAlert::statsTab)
        .Field("inventoryTab", &HeroMenuAlert::inventoryTab)
        .Field("skillsTab", &HeroMenuAlert::skillsTab)
        .Field("skillPoint", &HeroMenuAlert::skillPoint)
        .Field("meleeTab", &HeroMenuAlert::meleeTab)
        .Field("armorTab", &HeroMenuAlert::armorTab)
        .Field("rangeTab", &HeroMenuAlert::rangeTab)
        .Field("ringTab", &HeroMenuAlert::ringTab)
        .Field("itemsTab", &HeroMenuAlert::itemsTab);
}

void HeroMenuAlert::Init(AlertHeroState& state_, resources::XpHero& xpHero_) {
    state = &state_;
    xpHero = &xpHero_;
}

void HeroMenuAlert::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    if (xpHero && !subscribed_) {
        xpHero->LevelUp.Add(this, &HeroMenuAlert::onLevelUp);
        subscribed_ = true;
    }
}

void HeroMenuAlert::OnDestroy() {
    if (xpHero && subscribed_) xpHero->LevelUp.Remove(this, &HeroMenuAlert::onLevelUp);
    subscribed_ = false;
    ZBBehaviour::OnDestroy();
}

void HeroMenuAlert::onLevelUp() {
    UpdateTabStats();
    UpdateTabSkill();
}

void HeroMenuAlert::UpdateTabStats() {
    // The answer is read before Refresh runs, so both markers show the state as it stood when this
    // update began.
    const bool on = state && state->HasStatsPoint();
    Show(statsTab, on);
    Show(statsPoint, on);
    if (state) state->Refresh();
}

void HeroMenuAlert::UpdateTabSkill() {
    const bool on = state && state->HasSkillPoint();
    Show(skillsTab, on);
    Show(skillPoint, on);
    if (state) state->Refresh();
}

void HeroMenuAlert::UpdateTabInventory() {
    const EquipmentNews news = state ? state->GetEquipmentNews() : EquipmentNews{};
    Show(inventoryTab, news.Any());
    Show(meleeTab, news.Melee);
    Show(armorTab, news.Armor);
    Show(rangeTab, news.Range);
    Show(ringTab, news.Rings);
    // No field of the news drives this marker; each update switches it off.
    Show(itemsTab, false);
    if (state) state->Refresh();
}
