/*
 * Turns pointer events on buttons into changes of the hero's skin and redraws what depends on it.
 * Init stores the collaborators, Awake gathers the child views and subscribes once, and OnEnable
 * refreshes the texts and, the first time, binds the hero display to the tab's own figure.
 * Equipping follows one path: the handler changes the skin or the ring system, applySkin puts the
 * result on the figure, and updateView rewrites selection, pagers and stats. Hover handlers show
 * stat differences and descriptions, which the exit handlers clear again.
 */
#include "heromenu/TabInventory.h"

#include "state/XpHero.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "presentation/HeroDisplay.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/ItemHelper.h"
#include "ui/ItemView.h"
#include "state/SetPart.h"
#include "state/StatsHelper.h"
#include "heromenu/ButtonEquipmentList.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/HeroMenuAlert.h"
#include "heromenu/RingSystem.h"
#include "heromenu/StatsView.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "ui/TabSystem.h"
#include "ui/TitlePopup.h"
#include "ui/ZBButtonSwitch.h"

ENGINE_REGISTER(TabInventory)
ENGINE_INJECT(TabInventory)

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::TitlePopup;
using RUzevivur::UI::ZBButton;

void TabInventory::Reflect(engine::TypeBuilder<TabInventory>& t) {
    t.Field("tabs", &TabInventory::tabs)
        .Field("meleePages", &TabInventory::meleePages)
        .Field("armorPages", &TabInventory::armorPages)
        .Field("titlePopupInfo", &TabInventory::titlePopupInfo)
        .Field("titlePopupContent", &TabInventory::titlePopupContent)
        .Field("heroLevel", &TabInventory::heroLevel)
        .Field("heroName", &TabInventory::heroName)
        .Field("specialTitle", &TabInventory::specialTitle)
        .Field("infoDesc", &TabInventory::infoDesc)
        .Field("frameDesc", &TabInventory::frameDesc);
}

// Has to run before Awake for the helmet switch to start in the right position, since Awake reads
// the hidden state through hero and skips it when hero is empty.
void TabInventory::Init(engine::Ref<Hero::HeroDisplay> hero_, EquipmentState& equipmentState_,
                        RingSystem& ringSystem_, Tutorial& tutorial_) {
    hero = hero_;
    equipmentState = &equipmentState_;
    ringSystem = &ringSystem_;
    tutorial = &tutorial_;
    if (Hero::HeroDisplay* h = hero.Get()) {
        // The display lives with the menu from now on; its own figure is not needed.
        h->Owner().SetParent(&Owner(), false);
        if (RUzevivur::ZBAnimation* a = h->Anim()) {
            // The display lets go of the figure before it is destroyed, so it keeps no pointer to
            // it; the empty Anim() is also what makes OnEnable attach the tab's own figure later.
            h->SetAnim(nullptr);
            engine::World::Current().Destroy(&a->Owner());
        }
    }
}

void TabInventory::Awake() {
    // A second pass would append the same ItemViews to items again, so an awakened tab returns at
    // once.
    if (Awaken()) return;
    ZBBehaviour::Awake();
    engine::SceneObject& o = Owner();
    buttonEquipmentList = GetComponentInChildren<ButtonEquipmentList>(true);
    btnHideHelmet = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBButtonSwitch>(o, "BtnHideHelmet", true);
    btnEquipBest = ZBExtWorldObject::GetComponentNamed<ZBButton>(o, "BtnEquipBest", true);
    o.Walk(
        [this](engine::SceneObject& child) {
            // Derived rows are keyed by object name, which is also the stat id that updateView
            // passes to HeroStats; if two rows share a name, the later one wins.
            if (child.CompareTag(DerivedTag))
                if (auto* b = child.GetComponent<ButtonStatsDerived>()) {
                    b->ForceAwake();
                    derived[child.Name()] = b;
                }
            if (auto* view = child.GetComponent<ItemView>()) items.emplace_back(view);
        },
        true);
    for (const auto& ref : items)
        if (ItemView* v = ref.Get()) {
            v->ForceAwake();
            // The object's name doubles as the item id: a name that matches an ItemId value sets
            // it, another name leaves the view's id as it was.
            if (auto id = engine::TryToEnum<ItemId>(v->Owner().Name())) v->SetId(*id);
        }
    if (RUzevivur::UI::TabSystem* t = tabs.Get()) t->Switch(0, true);
    // The switch takes its position from the skin before subscribe(true), so setting it here
    // cannot reach onSwitchHideHelmet and play a sound.
    if (AnimationArmature::VizeSkin* skin = hero ? hero->Skin() : nullptr)
        if (RUzevivur::UI::ZBButtonSwitch* s = btnHideHelmet.Get()) s->SetOn(skin->IsHidden("Helmet"));
    subscribe(true);
}

// Adds or removes the whole set of handlers in one function, so that both directions cover the
// same buttons. subscribed_ makes a repeated call with the same value do nothing: no handler is
// added twice, and OnDestroy on a tab that never woke removes nothing.
void TabInventory::subscribe(bool add) {
    if (add == subscribed_) return;
    subscribed_ = add;
    // click may be a null member pointer for buttons that need hover handling alone, such as the
    // items; enter and exit are required.
    auto hook = [add](ZBButton* b, auto* self, auto click, auto enter, auto exit) {
        if (!b) return;
        if (add) {
            if (click) b->Clicked.Add(self, click);
            b->Entered.Add(self, enter);
            b->Exited.Add(self, exit);
        } else {
            if (click) b->Clicked.Remove(self, click);
            b->Entered.Remove(self, enter);
            b->Exited.Remove(self, exit);
        }
    };
    using Handler = void (TabInventory::*)(ZBButton*);
    for (const auto& ref : items)
        if (ItemView* v = ref.Get())
            hook(v->Btn(), this, Handler{}, &TabInventory::onEnterItem, &TabInventory::onExit);
    hook(btnEquipBest.Get(), this, &TabInventory::onClickEquipBest, &TabInventory::onEnterEquipBest,
         &TabInventory::onExit);
    if (RUzevivur::UI::ZBButtonSwitch* s = btnHideHelmet.Get()) {
        hook(s, this, Handler{}, &TabInventory::onEnterHideHelmet, &TabInventory::onExit);
        if (add) s->OnSwitch.Add(this, &TabInventory::onSwitchHideHelmet);
        else s->OnSwitch.Remove(this, &TabInventory::onSwitchHideHelmet);
    }
    if (ButtonEquipmentList* list = buttonEquipmentList.Get()) {
        if (add) {
            list->EnterEquipement.Add(this, &TabInventory::onEnterEquipment);
            list->ClickEquipment.Add(this, &TabInventory::onClickEquipment);
            list->ExitEquipment.Add(this, &TabInventory::onExitEquipment);
        } else {
            list->EnterEquipement.Remove(this, &TabInventory::onEnterEquipment);
            list->ClickEquipment.Remove(this, &TabInventory::onClickEquipment);
            list->ExitEquipment.Remove(this, &TabInventory::onExitEquipment);
        }
    }
}

void TabInventory::OnDestroy() {
    subscribe(false);
    ZBBehaviour::OnDestroy();
}

// Brings the tab up to date when it is shown, as equipment or level may have changed while it was
// inactive. The figure is bound only while the display has no Anim(), so later activations skip
// that block.
void TabInventory::OnEnable() {
    ZBBehaviour::OnEnable();
    hideInfo();
    updateView();
    if (RUzevivur::UI::ZBButtonSwitch* s = btnHideHelmet.Get())
        s->Owner().SetActive(equipmentState && equipmentState->OwnAHelmet());
    Hero::HeroDisplay* h = hero.Get();
    if (!h) return;
    if (!h->Anim()) {
        if (auto* anim = ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), FigureName, true)) {
            h->SetAnim(anim);
            h->Owner().SetParent(&anim->Owner(), false);
            auto* graphic = ZBExtWorldObject::GetComponentNamed<engine::ScreenSkeleton>(Owner(), GraphicName, true);
            // The figure is below this tab and wakes after it: its skeleton is built now, so that
            // the skin dresses it instead of being overwritten by the skeleton's default look.
            if (graphic) graphic->ForceAwake();
            anim->SetFromComponent("HeroMenu", "UI top", graphic ? &graphic->Owner() : nullptr,
                                   graphic ? &graphic->GetTransform() : nullptr);
            applySkin();
        }
    }
    h->IdleFight();
    if (AnimationArmature::VizeSkin* skin = h->Skin()) {
        skin->SetOverShow("ShieldFront", false);
        applySkin();
    }
}

// Polls the current tab instead of listening for a switch. With no current tab button the
// equip-best button stays usable, and the early return keeps an unchanged state from being set
// again on each fixed step.
void TabInventory::FixedUpdate() {
    ZBBehaviour::FixedUpdate();
    ZBButton* best = btnEquipBest.Get();
    RUzevivur::UI::TabSystem* t = tabs.Get();
    if (!best || !t) return;
    engine::SceneObject* tab = t->CurrTab().btn ? &t->CurrTab().btn->Owner() : nullptr;
    const bool itemsOrRings = tab && (tab->Name() == "TabItem" || tab->Name() == "TabRing");
    const bool usable = !itemsOrRings;
    if (best->Enabled() == usable) return;
    best->SetEnabled(usable);
    best->UpdateStateOnOff(usable);  // greyed while it has nothing to do, as other buttons that are off
}

ButtonStatsDerived* TabInventory::Derived(const std::string& id) const {
    auto it = derived.find(id);
    return it == derived.end() ? nullptr : it->second.Get();
}

ItemView* TabInventory::Item(const std::string& id) const {
    for (const auto& ref : items)
        if (ItemView* v = ref.Get(); v && v->Owner().Name() == id) return v;
    return nullptr;
}

// Carries the skin over to the figure, so it follows the changes made through SetAttachment and
// SetHidden. It does nothing until a figure is bound, which OnEnable takes care of.
void TabInventory::applySkin() {
    Hero::HeroDisplay* h = hero.Get();
    if (!h || !h->Skin() || !h->Anim()) return;
    h->Skin()->Apply(h->Anim(), false);
}

void TabInventory::updateAlerts() {
    if (HeroMenu* menu = HeroMenu::Instance())
        if (HeroMenuAlert* a = menu->Alerts()) a->UpdateTabInventory();
}

void TabInventory::showPager(RUzevivur::UI::TabSystem& pages, bool on) {
    // A single page needs no pager: its arrows, page marks and cursor show only while paging is on.
    pages.SetPageSystemOn(on);
    // With paging off, the grid goes back to the first page, since the hidden arrows would leave
    // no way out of a later one.
    if (!on) pages.Switch(0, false);
    for (ZBButton* b : {pages.Prev(), pages.Next()})
        if (b) b->Owner().SetActive(on);
    for (const auto& tab : pages.Tabs())
        if (ZBButton* b = tab.btn.Get()) b->Owner().SetActive(on);
    if (engine::SceneObject* c = pages.cursor.Get()) c->SetActive(on);
}

// Rewrites what depends on equipment or level and passes over missing widgets or services. It also
// drops highlights and variations on the derived rows, so a hover preview has to be built again
// afterwards, as onClickEquipment does.
void TabInventory::updateView() {
    Hero::HeroDisplay* h = hero.Get();
    AnimationArmature::VizeSkin* skin = h ? h->Skin() : nullptr;
    if (ButtonEquipmentList* list = buttonEquipmentList.Get(); list && skin) list->UpdateSelection(*skin);
    if (equipmentState) {
        // A best level of 6 still counts as a single page and hides the pager; 7 brings it up.
        if (RUzevivur::UI::TabSystem* p = armorPages.Get()) showPager(*p, equipmentState->BestArmorLevel() > 6);
        if (RUzevivur::UI::TabSystem* p = meleePages.Get()) showPager(*p, equipmentState->BestMeleeLevel() > 6);
    }
    if (engine::Text* t = heroName.Get()) t->SetText(HeroState::Name());
    if (engine::Text* t = heroLevel.Get(); t && h && h->Xp()) t->SetText(" " + std::to_string(h->Xp()->Level()));
    HeroStats* stats = h ? h->Stats() : nullptr;
    for (auto& [id, ref] : derived) {
        ButtonStatsDerived* b = ref.Get();
        if (!b || !b->View()) continue;
        b->View()->HighlightOut();
        b->View()->HideVariation();
        if (stats && b->View()->StatsValue())
            b->View()->StatsValue()->SetText(StatsHelper::Format(id, stats->GetStatsDerivedValueFromString(id), false));
    }
    for (const auto& ref : items)
        if (ItemView* v = ref.Get()) v->UpdateView();
}

void TabInventory::hideInfo() {
    if (engine::Image* f = frameDesc.Get()) f->Owner().SetActive(false);
    if (engine::Text* t = specialTitle.Get()) t->Owner().SetActive(false);
    if (TitlePopup* p = titlePopupInfo.Get()) p->Disappear();
    if (TitlePopup* p = titlePopupContent.Get()) p->Disappear();
    if (engine::Localize* d = infoDesc.Get()) d->Owner().SetActive(false);
}

void TabInventory::showDesc(const std::string& term) {
    if (engine::Image* f = frameDesc.Get()) f->Owner().SetActive(true);
    if (engine::Localize* d = infoDesc.Get()) {
        d->Owner().SetActive(true);
        d->SetTerm(term);
    }
}

// Places the popup over a target that may have a different parent: the world position is turned
// into the popup parent's local space, and above is added there. A target at local (120, 40) with
// above 30 puts the title at (120, 70, 0).
void TabInventory::titleAbove(TitlePopup* popup, const std::string& term, engine::SceneObject& target, float above) {
    if (!popup) return;
    engine::Transform* parent = popup->GetTransform().Parent();
    engine::Vector3 pos = target.GetTransform().Position();
    if (parent) pos = parent->InverseTransformPoint(pos);
    popup->Appear(term, {pos.x, pos.y + above, 0}, false);
}

void TabInventory::onEnterEquipment(ButtonEquipment* b) {
    if (!b || !equipmentState) return;
    const EquipmentIds& id = b->Id();
    EquipmentPieceState* state = equipmentState->Get(id.Full);
    if (!state) return;
    // Hovering is enough for a piece to count as seen. The flag is cleared before the button and
    // the alerts are refreshed, so that they are updated from the new state.
    if (state->IsNew()) {
        state->SetIsNew(false);
        b->UpdateState(state);
        updateAlerts();
    }
    Hero::HeroDisplay* h = hero.Get();
    HeroStats* stats = h ? h->Stats() : nullptr;
    EquipmentStats* equip = h ? h->EquipStats() : nullptr;
    const int level = state->Level();
    const std::string slot = id.Slot.value_or("");
    // variation is the stat with the piece worn minus the current stat: 34 against 28 gives 6, and
    // a weaker piece gives a negative number.
    auto focus = [this](const char* row, float variation) {
        if (ButtonStatsDerived* d = Derived(row)) d->Focus(variation, true, false);
    };
    if (stats) {
        // A weapon is compared on three rows, as it also bears on blocking and magic, a shield on
        // two and a bow on one. A piece without a slot reads as an empty name, so no slot branch
        // takes it and the armour test decides by attachment.
        if (slot == "Weapon") {
            focus("MeleeDmg", stats->MeleeDmgIfEquip(level, id.Part) - stats->MeleeDmg());
            focus("BlockedDmg", stats->BlockedDmgIfEquipWeapon(level, id.Part) - stats->BlockedDmg());
            focus("MagicDmg", stats->MagicDmgIfEquip(id.Part) - stats->MagicDmg());
        } else if (slot == "Shield") {
            focus("MeleeDmg", stats->MeleeDmgIfEquipShield() - stats->MeleeDmg());
            focus("BlockedDmg", stats->BlockedDmgIfEquipShield(level) - stats->BlockedDmg());
        } else if (slot == "Bow") {
            focus("RangeDmg", stats->RangeDmgIfEquip(level) - stats->RangeDmg());
        } else if (equip && EquipmentHelper::IsArmor(id.Attachment, false)) {
            focus("Armor", equip->ArmorSetProtection(id.Part, level) - equip->ArmorSetProtection("", -1));
        }
    }
    titleAbove(titlePopupContent.Get(), EquipmentHelper::GetNameTerm(id.Attachment), b->Owner(), 30);
    // Rings describe their effect, weapons the special that belongs to their part; other pieces
    // get the title alone.
    if (id.IsRing()) {
        showDesc(EquipmentHelper::GetRingEffectTerm(id.Attachment));
    } else if (slot == "Weapon") {
        if (engine::Text* t = specialTitle.Get()) t->Owner().SetActive(true);
        showDesc("HeroSkills/Name/Special" + id.Part);
    }
}

void TabInventory::onExitEquipment(ButtonEquipment*) {
    for (auto& [id, ref] : derived)
        if (ButtonStatsDerived* b = ref.Get(); b && b->View()) {
            b->View()->HighlightOut();
            b->View()->HideVariation();
        }
    hideInfo();
}

void TabInventory::onClickEquipment(ButtonEquipment* b) {
    Hero::HeroDisplay* h = hero.Get();
    AnimationArmature::VizeSkin* skin = h ? h->Skin() : nullptr;
    if (!b || !skin || !equipmentState) return;
    const EquipmentIds& id = b->Id();
    if (id.IsRing()) {
        if (ringSystem) ringSystem->Equip(id.Attachment);
    } else if (id.Slot) {
        // For example, with a two-handed weapon worn, the weapon slot first gets the best sword
        // and then the shield goes into its own slot; with a one-handed weapon only the shield
        // changes. The denied case returns before the skin is touched.
        if (*id.Slot == "Shield" && (skin->IsDualWield() || skin->IsTwoHanded())) {
            // A shield needs a one-handed weapon: the best sword takes the weapon's place.
            const EquipmentIds sword = equipmentState->GetBest(SetPart::Sword);
            if (sword.Attachment.empty()) {
                // No sword owned: nothing changes.
                Sfx::Play("Denied");
                return;
            }
            skin->SetAttachment("Weapon", sword.Attachment);
        }
        skin->SetAttachment(*id.Slot, id.Attachment);
    }
    applySkin();
    h->PlayAnimEquip(id.Slot.value_or(id.Part));
    Sfx::PlayEquip(id);
    if (tutorial) tutorial->CheckProgress(Tutorial::StepChooseWeapon);
    updateView();
    // The pointer is normally still over the piece, so the hover is replayed: the exit clears the
    // old preview and the entry compares with the stats as they are now. A difference worked out
    // before the click would be out of date.
    onExitEquipment(b);
    onEnterEquipment(b);
}

void TabInventory::onClickEquipBest(ZBButton* b) {
    Hero::HeroDisplay* h = hero.Get();
    AnimationArmature::VizeSkin* skin = h ? h->Skin() : nullptr;
    if (!skin || !equipmentState) return;
    // CurrMeleePart keeps the kind of weapon the hero is using: the best piece of that kind is
    // asked for, not the best melee weapon of all kinds. Rings are not in the list and stay as
    // they are. A part for which nothing is found keeps what its slot holds.
    std::vector<std::string> parts{SetPart::Helmet, SetPart::Shoulder1, SetPart::Body, SetPart::Hand1, SetPart::Foot1,
                                   skin->CurrMeleePart(), SetPart::Bow, SetPart::Throw};
    if (!skin->IsDualWield()) parts.emplace_back(SetPart::Shield);
    for (const std::string& part : parts) {
        const EquipmentIds best = equipmentState->GetBest(part);
        if (best.Attachment.empty() || !best.Slot) continue;
        skin->SetAttachment(*best.Slot, best.Attachment);
    }
    equipmentState->CleanIsNewExceptRing();
    if (ButtonEquipmentList* list = buttonEquipmentList.Get()) list->UpdateButtonState();
    updateAlerts();
    applySkin();
    h->PlayAnimEquip(skin->CurrMeleePart());
    Sfx::Play("EquipMelee", 0.35f);
    Sfx::Play("EquipArmor", 0.35f);
    Sfx::Play("EquipBow", 0.35f);
    Sfx::Play("ButtonSpecial");
    if (b)
        if (engine::ParticleSystem* p =
                RUzevivur::Particles::Play(ParticleId::EyeCatcher, b->GetTransform().Position(), 0, "UI overlay", true))
            p->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    updateView();
}

void TabInventory::onEnterEquipBest(ZBButton* b) {
    if (b) titleAbove(titlePopupContent.Get(), "Equipment/EquipBest", b->Owner(), 30);
}

void TabInventory::onEnterHideHelmet(ZBButton* b) {
    if (b) titleAbove(titlePopupInfo.Get(), "Equipment/HideHelmet", b->Owner(), 60);
}

// Here on means hidden, matching the start position set in Awake. Without a skin only the sound
// plays.
void TabInventory::onSwitchHideHelmet(bool on) {
    Sfx::Play(on ? "ButtonSmallDown" : "ButtonSmallUp");
    Hero::HeroDisplay* h = hero.Get();
    if (AnimationArmature::VizeSkin* skin = h ? h->Skin() : nullptr) skin->SetHidden("Helmet", on);
    applySkin();
}

void TabInventory::onEnterItem(ZBButton* b) {
    if (!b) return;
    ItemView* view = nullptr;
    // The event carries just the button, so its view is found by comparing pointers; a button that
    // belongs to no view ends the handler.
    for (const auto& ref : items)
        if (ItemView* v = ref.Get(); v && v->Btn() == b) view = v;
    if (!view) return;
    titleAbove(titlePopupContent.Get(), ItemHelper::GetNameTerm(view->Id), view->Owner(), 30);
    showDesc(ItemHelper::GetDescTerm(view->Id));
}
