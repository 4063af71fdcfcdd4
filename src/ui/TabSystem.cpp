/*
 * Keeps one tab of a list chosen and its content visible. Tab clicks, paging clicks and Switch all
 * lead to switchTab, which records the choice in currTab_, toggles every tab, moves the cursor and
 * refreshes the paging buttons. The current index is not stored but found by looking up currTab_
 * in the list. The paging buttons' look and their click guards come from the same two tests, so
 * they agree.
 */
#include "ui/TabSystem.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::UI::TabSystem)

void RUzevivur::UI::ButtonTabStru::Reflect(engine::StructFields<RUzevivur::UI::ButtonTabStru>& f) {
    f.Field("btn", &ButtonTabStru::btn).Field("tab", &ButtonTabStru::tab);
}

namespace RUzevivur::UI {

void ButtonTabStru::SetActive(bool active) const {
    if (ZBButton* b = btn.Get()) b->UpdateStateOnOff(active, false);
    if (engine::SceneObject* content = tab.Get()) content->SetActive(active);
}

void TabSystem::Reflect(engine::TypeBuilder<TabSystem>& t) {
    t.Field("cursor", &TabSystem::cursor)
        .Field("tabs", &TabSystem::tabs)
        .Field("next", &TabSystem::next)
        .Field("prev", &TabSystem::prev)
        .Field("pageSystemOn", &TabSystem::pageSystemOn);
}

void TabSystem::Awake() {
    ZBBehaviour::Awake();
    for (const ButtonTabStru& tab : tabs) {
        if (ZBButton* b = tab.btn.Get()) b->Clicked.Add(this, &TabSystem::onClickTab);
        tab.SetActive(false);
    }
    // The guards outlive nothing: they read the tab system through a weak handle.
    engine::Ref<TabSystem> self(this);
    if (ZBButton* b = next.Get()) b->Clicked.Add(this, &TabSystem::onClickNext);
    if (ZBButton* b = prev.Get()) b->Clicked.Add(this, &TabSystem::onClickPrev);
    if (ZBButton* b = next.Get()) b->SetInteractable([self] { return self && self->canClickNext(); });
    if (ZBButton* b = prev.Get()) b->SetInteractable([self] { return self && self->canClickPrev(); });
    // Runs after all contents were hidden, so only the first tab ends up shown. Switched already
    // fires here, and a listener added after Awake misses it; an empty list stops at the range
    // check.
    Switch(0, true);
}

// Mirrors the subscriptions made in Awake. The guards given to the paging buttons stay behind and
// answer false once their handle is empty.
void TabSystem::OnDestroy() {
    ZBBehaviour::OnDestroy();
    if (ZBButton* b = next.Get()) b->Clicked.Remove(this, &TabSystem::onClickNext);
    if (ZBButton* b = prev.Get()) b->Clicked.Remove(this, &TabSystem::onClickPrev);
    for (const ButtonTabStru& tab : tabs)
        if (ZBButton* b = tab.btn.Get()) b->Clicked.Remove(this, &TabSystem::onClickTab);
}

const std::vector<engine::Ref<ZBButton>>& TabSystem::Buttons() {
    // The list is a snapshot: tabs added after the first call do not appear in it.
    if (!buttonsBuilt_) {
        buttonsBuilt_ = true;
        for (const ButtonTabStru& tab : tabs) buttons_.push_back(tab.btn);
    }
    return buttons_;
}

int TabSystem::CurrIndex() const {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == currTab_) return static_cast<int>(i);
    return -1;
}

void TabSystem::SetPageSystemOn(bool on) {
    pageSystemOn = on;
    RefreshPaging();
}

void TabSystem::Switch(int index, bool fireEvent) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    switchTab(tabs[static_cast<size_t>(index)].btn.Get(), fireEvent);
}

void TabSystem::switchTab(ZBButton* b, bool fireEventSwitched) {
    for (const ButtonTabStru& tab : tabs) {
        // Tabs are told apart by button alone, so each needs its own: tabs sharing one would all
        // be shown, and currTab_ would keep the last.
        if (tab.btn.Get() == b) {
            currTab_ = tab;
            tab.SetActive(true);
        } else {
            tab.SetActive(false);
        }
    }
    // Listeners see the new tab and content, but the cursor and the paging buttons have not been
    // updated yet.
    if (fireEventSwitched) Switched.Invoke();
    engine::SceneObject* c = cursor.Get();
    if (c && b) {
        engine::Transform& t = c->GetTransform();
        engine::Vector3 p = t.LocalPosition();
        // Only x follows the button. Both positions are local, so the cursor lines up when it and
        // the buttons share a parent space.
        t.SetLocalPosition({b->GetTransform().LocalPosition().x, p.y, p.z});
    }
    RefreshPaging();
}

void TabSystem::RefreshPaging() {
    if (ZBButton* p = prev.Get()) p->UpdateStateOnOff(canClickPrev(), false);
    if (ZBButton* n = next.Get()) n->UpdateStateOnOff(canClickNext(), false);
}

bool TabSystem::canClickPrev() const {
    return pageSystemOn && CurrIndex() > 0;
}
bool TabSystem::canClickNext() const {
    // Casting before subtracting keeps an empty list at -1, where unsigned arithmetic would wrap
    // to a huge number. With three tabs, indexes 0 and 1 pass and 2 does not.
    return pageSystemOn && CurrIndex() < static_cast<int>(tabs.size()) - 1;
}

void TabSystem::onClickTab(ZBButton* b) {
    // Switched fires before ClickedTab, and both fire again when the current tab is clicked.
    switchTab(b, true);
    ClickedTab.Invoke();
}

void TabSystem::onClickNext(ZBButton* b) {
    Switch(CurrIndex() + 1, true);
    if (b) b->ApplyFXExit();
}

void TabSystem::onClickPrev(ZBButton* b) {
    Switch(CurrIndex() - 1, true);
    if (b) b->ApplyFXExit();
}

}  // namespace RUzevivur::UI
