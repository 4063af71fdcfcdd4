/*
 * Runs the hero menu's life: one persistent instance that is woken, hidden at Start and then shown
 * and hidden again across scenes. Open switches off the scene's UI, purse and pause button,
 * remembering what it hid, and starts the opening animation; Close saves, brings those back and
 * plays the closing one. Tab switches and finished openings are reported to the tutorial. Because
 * a hidden menu gets no updates, a separate HeroMenuShortcut object watches the keys and calls
 * HandleShortcut.
 */
#include "heromenu/HeroMenu.h"

#include "scenes/EscapeMenu.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/HeroAvatar.h"
#include "state/HeroStats.h"
#include "heromenu/HeroMenuAlert.h"
#include "heromenu/SkillSuperMegaView.h"
#include "ui/StatsMainView.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabInventory.h"
#include "heromenu/TabSkills.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"
#include "persistence/SaveManager.h"
#include "presentation/Sfx.h"
#include "presentation/ZBBlur.h"
#include "state/Tutorial.h"
#include "ui/ButtonShowHide.h"
#include "ui/MoneyView.h"
#include "ui/TabSystem.h"
#include "ui/UIGateFlags.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(HeroMenu)
ENGINE_INJECT(HeroMenu)
ENGINE_REGISTER(HeroMenuShortcut)

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::ZBButton;

namespace {
// The constant exists for its side effect: initialising it registers the gate during static
// initialisation, and the comma expression simply yields true. The lambda looks the menu up each
// time it is asked, so it answers false while there is none.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::HeroMenuOpen,
                                                            [] {
                                                                const IHeroMenu* menu = MainBase::heroMenu();
                                                                return menu && menu->IsOpen();
                                                            }),
                        true);
}

void HeroMenu::Init(HeroStats&, Tutorial& tutorial_) {
    tutorial = &tutorial_;
    // Awake compares itself with this registration, so a second instance, which only gets the
    // warning, neither becomes persistent nor creates a shortcut listener.
    if (!registerPersistent(ScenesId::HeroMenu)) engine::Log::Warning("Already one instance of hero menu", this);
}

void HeroMenu::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    // The registered one keeps itself across scene loads.
    if (persistent(ScenesId::HeroMenu) == this) {
        engine::World::Current().MarkPersistent(Owner());
        // The listener needs an object of its own, outside the menu, to keep updating while the
        // menu is inactive. It is made persistent as well, or the shortcut would be lost at the
        // next scene load.
        engine::SceneObject* listener = engine::SceneObject::Create("HeroMenuShortcut");
        listener->AddComponent<HeroMenuShortcut>();
        engine::World::Current().MarkPersistent(*listener);
        shortcutListener_ = listener;
    }
    engine::SceneObject& o = Owner();
    tabAnimation = GetComponent<TabAnimation>();
    canvas = GetComponent<engine::Canvas>();
    alerts_ = GetComponent<HeroMenuAlert>();
    tabInventory = GetComponentInChildren<TabInventory>(true);
    // The inventory finds its parts at creation, though its page starts hidden.
    if (TabInventory* inventory = tabInventory.Get()) inventory->ForceAwake();
    // The skills tab builds its tree once, at creation.
    if (TabSkills* skills = GetComponentInChildren<TabSkills>(true)) skills->ForceAwake();
    btnOut = ZBExtWorldObject::GetComponentNamed<ZBButton>(o, "ButtonOut", true);
    if (ZBButton* b = btnOut.Get()) b->SetActiveSfx(false);
    blur = GetComponentInChildren<RUzevivur::ZBBlur>(true);
    mainTabs_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::TabSystem>(o, "HEADER", true);
    buttonBack_ = ZBExtWorldObject::GetComponentNamed<ZBButton>(o, "ButtonBack", true);
    // No tab switches while a rank-up or a skill evolution plays.
    if (RUzevivur::UI::TabSystem* tabs = mainTabs_.Get()) {
        engine::Ref<HeroMenu> self(this);
        // The rule is evaluated when asked, so the tabs free themselves as soon as the animation
        // ends, with nothing to reset.
        for (const auto& tab : tabs->Tabs())
            if (ZBButton* b = tab.btn.Get()) b->SetInteractable([self] { return self && self->canSwitchTab(); });
    }
}

bool HeroMenu::canSwitchTab() const { return !StatsMainView::RankingUp() && !SkillSuperMegaView::IsUnlocking(); }

void HeroMenu::Start() {
    MainBase::Start();
    // The first tab is chosen before onSwitchTab is subscribed, so this initial switch doesn't
    // count as tutorial progress.
    if (RUzevivur::UI::TabSystem* tabs = mainTabs_.Get()) tabs->Switch(0, true);
    if (RUzevivur::ZBBlur* b = blur.Get()) b->SetEnabled(false);
    // The menu has to start active for its set-up to run; it hides itself only here.
    Owner().SetActive(false);
    // The flag keeps a handler from being added twice and tells OnDestroy whether there is
    // anything to remove.
    if (!subscribed_) {
        subscribed_ = true;
        if (ZBButton* b = buttonBack_.Get()) b->Clicked.Add(this, &HeroMenu::onClickClose);
        if (ZBButton* b = btnOut.Get()) b->Clicked.Add(this, &HeroMenu::onClickClose);
        if (RUzevivur::UI::TabSystem* tabs = mainTabs_.Get()) tabs->Switched.Add(this, &HeroMenu::onSwitchTab);
        if (TabAnimation* a = tabAnimation.Get()) a->Open.Add(this, &HeroMenu::onTabOpened);
    }
    checkBoot();
}

void HeroMenu::OnEnable() {
    MainBase::OnEnable();
    // Open activates the object, which leads here, so the alerts are up to date each time the menu
    // appears.
    if (HeroMenuAlert* a = alerts_.Get()) {
        a->UpdateTabStats();
        a->UpdateTabSkill();
        a->UpdateTabInventory();
    }
}

void HeroMenu::OnDestroy() {
    if (subscribed_) {
        if (ZBButton* b = buttonBack_.Get()) b->Clicked.Remove(this, &HeroMenu::onClickClose);
        if (ZBButton* b = btnOut.Get()) b->Clicked.Remove(this, &HeroMenu::onClickClose);
        if (RUzevivur::UI::TabSystem* tabs = mainTabs_.Get()) tabs->Switched.Remove(this, &HeroMenu::onSwitchTab);
        if (TabAnimation* a = tabAnimation.Get()) a->Open.Remove(this, &HeroMenu::onTabOpened);
    }
    // The listener is not a child of the menu and would outlive it if not destroyed explicitly.
    if (engine::SceneObject* listener = shortcutListener_.Get()) engine::World::Current().Destroy(listener);
    MainBase::OnDestroy();
}

// The tab is read from the name of the current tab's button object, so those objects must be named
// after the Tabs values. Without a current button, or with an unknown name, the answer is STATS.
Tabs HeroMenu::CurrTab() const {
    RUzevivur::UI::TabSystem* tabs = mainTabs_.Get();
    engine::SceneObject* tab = tabs ? tabs->CurrTab().btn.Get() ? &tabs->CurrTab().btn->Owner() : nullptr : nullptr;
    if (!tab) return Tabs::STATS;
    return engine::TryToEnum<Tabs>(tab->Name()).value_or(Tabs::STATS);
}

void HeroMenu::Open() {
    if (Owner().ActiveSelf()) return;
    // The object can be inactive while the animation still counts as open, so both are checked.
    if (tabAnimation && tabAnimation->IsOpen()) return;
    if (!RUzevivur::UI::UISettings::UIClearAndUnpaused()) return;
    Owner().SetActive(true);
    // The menu outlives scenes and their cameras, so the canvas takes the current main camera at
    // each opening.
    if (engine::Canvas* c = canvas.Get()) c->SetWorldCamera(engine::Camera::Main());
    // The reference is kept so that Close reactivates this very object without searching for it
    // again.
    uiToHide = engine::World::Current().ActiveScene().FindRoot("UI");
    if (engine::SceneObject* ui = uiToHide.Get()) ui->SetActive(false);
    // purseHidden_ is set only if the purse was visible, so Close doesn't bring up one that was
    // already hidden.
    if (resources::MoneyView* purse = resources::MoneyView::Instance(); purse && purse->Visible()) {
        purse->Hide();
        purseHidden_ = true;
    }
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* pause = menu->BtnEscapeMenu()) pause->Disable();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeIn(-1);
    if (TabAnimation* a = tabAnimation.Get()) a->PopIn(CurrTab());
}

void HeroMenu::Close(ZBButton*) {
    // Same condition as canSwitchTab: a rank-up or skill evolution must finish before the menu may
    // go.
    if (SkillSuperMegaView::IsUnlocking() || StatsMainView::RankingUp()) return;
    // A second request while the menu is already closing stops here, before it could save or raise
    // Closed again.
    if (!tabAnimation || !tabAnimation->IsOpen()) return;
    if (saveManager) saveManager->Save();
    if (engine::SceneObject* ui = uiToHide.Get()) ui->SetActive(true);
    uiToHide = nullptr;
    if (resources::MoneyView* purse = resources::MoneyView::Instance(); purse && purseHidden_) purse->Show();
    purseHidden_ = false;
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* pause = menu->BtnEscapeMenu()) pause->Enable();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeOut(-1);
    // The object isn't deactivated in this method; that is left to what follows the closing
    // animation.
    tabAnimation->PopOut(CurrTab());
    if (tutorial) tutorial->CheckProgress(Tutorial::StepCloseHeroMenu);
    Closed.Invoke();
}

// The immediate way out: unlike Close it plays no animation, doesn't save, doesn't bring back what
// Open hid and doesn't raise Closed.
void HeroMenu::HardClose() {
    if (TabAnimation* a = tabAnimation.Get()) a->SetIsOpen(false);
    Owner().SetActive(false);
}

void HeroMenuShortcut::Update() {
    HeroMenu* menu = HeroMenu::Instance();
    if (!menu) return;
    Hero::HeroAvatar* avatar = Hero::HeroAvatar::Shown();
    RUzevivur::UI::ZBButton* portrait = avatar ? avatar->Button() : nullptr;
    // An open menu can always be closed by key, but a closed one reacts only while the hero's
    // portrait button is there and enabled, so the key opens nothing that the portrait couldn't.
    if (menu->Owner().ActiveSelf() || (portrait && portrait->IsActiveAndEnabled())) menu->HandleShortcut();
}

void HeroMenu::HandleShortcut() {
    if (Tutorial::Running()) return;
    // This key toggles, while Escape below only closes. The press sound plays even when Open or
    // Close refuses.
    if (RUzevivur::ZBInput::GetDown(InputIds::Inventory, true)) {
        if (Owner().ActiveSelf()) Close();
        else Open();
        Sfx::Play(ZBButton::SfxDownOf(RUzevivur::UI::ButtonType::Base));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && Owner().ActiveSelf()) Close();
}

// An index of -1 means leave as it is, and an inventoryIndex of -1 skips the page as well. With
// inventoryIndex 1 and inventoryPageIndex -1, the inventory's tab changes and its pages stay.
void HeroMenu::SetTab(int mainIndex, int inventoryIndex, int inventoryPageIndex) {
    if (RUzevivur::UI::TabSystem* tabs = mainTabs_.Get()) tabs->Switch(mainIndex, false);
    TabInventory* inventory = tabInventory.Get();
    if (inventoryIndex == -1 || !inventory || !inventory->Tabs()) return;
    inventory->Tabs()->Switch(inventoryIndex, false);
    if (inventoryPageIndex == -1) return;
    // Both page systems get the same page, whichever inventory tab was chosen, so armour and melee
    // stay in step.
    if (RUzevivur::UI::TabSystem* p = inventory->MeleePages()) p->Switch(inventoryPageIndex, true);
    if (RUzevivur::UI::TabSystem* p = inventory->ArmorPages()) p->Switch(inventoryPageIndex, true);
}

void HeroMenu::onSwitchTab() {
    if (tutorial) tutorial->CheckProgress(Tutorial::StepClicInventory);
    if (TabAnimation* a = tabAnimation.Get()) a->CheckPopedOut(CurrTab());
}

void HeroMenu::onTabOpened() {
    if (tutorial) tutorial->CheckProgress(Tutorial::StepClickHeroMenu);
}
