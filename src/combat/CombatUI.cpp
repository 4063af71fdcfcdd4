/*
 * Runs the combat screen: the row of wave slots, the fighters' panels, the taming hearts, the
 * stage title, and the result with its buttons. CombatUI's Awake looks its parts up by name and
 * sets which of them show at first; a part that isn't found leaves an empty ref, which later calls
 * skip. A fight then goes through DisplayIntro, DisplayResult and DisplayButtonResult in that
 * order, the last one bringing back the buttons the second has hidden. The wave row keeps its own
 * state: Set builds it, SetCurrWave fills it, and Complete fills the rest and drops the crown. The
 * exits all follow the endless flag held by CombatManager.
 */
#include "combat/CombatUI.h"

#include "combat/FighterEnemy.h"
#include "combat/FighterTaming.h"
#include "combat/HeartSlot.h"
#include "combat/HeroUI.h"
#include "ui/TextDisplayer.h"

#include "engine/core/Reflect.h"

#include "combat/CombatManager.h"
#include "combat/FighterUI.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/HeroAvatar.h"
#include "state/DialogState.h"
#include "library/ProjectService.h"
#include "state/Tutorial.h"
#include "ui/ButtonNavigate.h"
#include "ui/TextPopAlert.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(Combat::WaveSlot)
ENGINE_REGISTER(Combat::WaveView)
ENGINE_REGISTER(Combat::CombatUI)

namespace Combat {

using engine::SceneObject;
using engine::Tweens;
using RUzevivur::UI::ButtonNavigate;
using RUzevivur::UI::ZBUIElement;

// ---- wave slots ----

void WaveSlot::Reflect(engine::TypeBuilder<WaveSlot>& t) {
    t.Field("Frame", &WaveSlot::Frame).Field("Curr", &WaveSlot::Curr).Field("Full", &WaveSlot::Full);
}

void WaveView::Reflect(engine::TypeBuilder<WaveView>& t) {
    t.Field("interval", &WaveView::interval).Field("slotPrefab", &WaveView::slotPrefab);
}

// The row stays hidden until Set gives it a number of waves.
void WaveView::Awake() {
    ZBUIElement::Awake();
    if (SceneObject* o = Owner().FindChild("Crown")) crown_ = o->GetComponent<ZBUIElement>();
    if (SceneObject* o = Owner().FindChild("Link")) link_ = o->GetComponent<ZBUIElement>();
    Disable();
}

// Starts a new row with nothing filled. With no waves or no prefab the row still slides in, but
// link and crown keep their places.
void WaveView::Set(int nbWave) {
    Enable();
    slots_.clear();
    currWave_ = -1;
    completed_ = false;
    std::vector<RUzevivur::IDisplay*> row;
    WaveSlot* prefab = slotPrefab.Get();
    for (int i = 0; i < nbWave && prefab; ++i) {
        SceneObject* copy = engine::Instantiate(prefab->Owner(), &Owner());
        WaveSlot* slot = copy ? copy->GetComponent<WaveSlot>() : nullptr;
        if (!slot) continue;
        copy->SetActive(true);
        slot->Display().Set(&GetTransform(), engine::Vector3{}, engine::Vector3{1, 1, 1}, RUzevivur::ZBDisplay::KeepAngle,
                            true);
        // The active state of Full is also the mark SetCurrWave reads to know whether a slot has
        // been filled, so each slot must start with it off.
        if (SceneObject* full = slot->Full.Get()) full->SetActive(false);
        slots_.emplace_back(slot);
        row.push_back(slot);
    }
    // Has to run before the slots' positions are read below, since link and crown are placed from
    // them.
    RUzevivur::UI::UIHelper::DistributeX(row, interval, engine::Vector2{}, false);
    slideIn();
    // front() and back() may not be called on an empty vector.
    if (slots_.empty()) return;
    // Slots at -60, 0 and 60 give a link 120 wide and a crown at x = 60; a single slot gives a
    // link of width 0.
    const float first = slots_.front()->GetTransform().LocalPosition().x;
    const float last = slots_.back()->GetTransform().LocalPosition().x;
    // The link reaches from the first slot to the last (its width, not its scale: the picture
    // has a width of its own).
    if (ZBUIElement* link = link_.Get()) {
        if (auto* rect = link->Owner().GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta({last - first, rect->SizeDelta().y});
        } else {
            engine::Vector3 s = link->GetTransform().LocalScale();
            link->GetTransform().SetLocalScale({last - first, s.y, s.z});
        }
    }
    if (ZBUIElement* crown = crown_.Get()) {
        engine::Vector3 p = crown->GetTransform().LocalPosition();
        crown->GetTransform().SetLocalPosition({last, p.y, p.z});
    }
}

// num counts waves from 1, while slots count from 0. With num = 2 of 3, slots 0 and 1 are full,
// slot 1 is marked current and slot 2 is untouched. Zero changes nothing, and a lower number than
// before doesn't empty slots.
void WaveView::SetCurrWave(int num) {
    currWave_ = num;
    for (int i = 0; i < num && i < NbSlots(); ++i) {
        WaveSlot* slot = slots_[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        if (ZBUIElement* curr = slot->Curr.Get()) curr->SetEnable(i == num - 1);
        // Only a slot that wasn't full yet plays its looks, so repeating a wave number doesn't
        // replay the earlier ones.
        if (SceneObject* full = slot->Full.Get(); full && !full->ActiveSelf()) {
            full->SetActive(true);
            fillLooks(*slot);
        }
    }
}

// The remaining slots fill after 0.3 s, ahead of the crown, which starts moving at 0.5 s. Passing
// NbSlots fills the whole row whatever the current wave was.
void WaveView::Complete() {
    completed_ = true;
    crownLooks();
    engine::Ref<WaveView> self(this);
    Tweens::DelayedCall(this, 0.3f, [self] {
        if (WaveView* v = self.Get()) v->SetCurrWave(v->NbSlots());
    });
}

// ---- the screen ----

void CombatUI::Reflect(engine::TypeBuilder<CombatUI>& t) {
    t.Field("victoryScreen", &CombatUI::victoryScreen)
        .Field("defeatScreen", &CombatUI::defeatScreen)
        .Field("buttonsVictory", &CombatUI::buttonsVictory)
        .Field("buttonsDefeat", &CombatUI::buttonsDefeat)
        .Field("avatars", &CombatUI::avatars)
        .Field("common", &CombatUI::common)
        .Field("heroAvatar", &CombatUI::heroAvatar)
        .Field("goMapLoc", &CombatUI::goMapLoc);
}

template <typename T>
T* CombatUI::find(const char* name, SceneObject* below) const {
    // Without `below` the whole screen is searched. Null means either that no object has the name
    // or that it lacks a T.
    SceneObject* root = below ? below : &Owner();
    SceneObject* o = root->FindChild(name, true);
    return o ? o->GetComponent<T>() : nullptr;
}

Combat::HeroUI* CombatUI::HeroUI() const { return heroUI_.Get(); }

void CombatUI::HeartsInit() {
    // At most three hearts are driven, however many the scene holds; HeartsFade and HeartsUpdate
    // keep the same limit.
    for (size_t k = 0; k < heartSlots_.size() && k < 3; ++k)
        if (HeartSlot* h = heartSlots_[k].Get()) h->UpdateView(true, false);
}

void CombatUI::HeartsFade() {
    for (size_t k = 0; k < heartSlots_.size() && k < 3; ++k)
        if (HeartSlot* h = heartSlots_[k].Get()) h->PopOut();
}

void CombatUI::HeartsUpdate(FighterEnemy* target) {
    FighterTaming* taming = target ? target->Taming() : nullptr;
    // No target, or one without taming, counts as step 0 and clears both flags on every heart.
    // From step 1 the first flag is on for all; the second follows one step behind: step 2 sets it
    // on heart 0, step 3 on hearts 0 and 1, step 4 on all three.
    const int step = taming ? taming->Step() : 0;
    for (size_t k = 0; k < heartSlots_.size() && k < 3; ++k)
        if (HeartSlot* h = heartSlots_[k].Get()) h->UpdateView(step > 0, step > static_cast<int>(k) + 1);
}

void CombatUI::Awake() {
    ZBBehaviour::Awake();
    intro_ = Owner().FindChild("Intro", true);
    fight_ = Owner().FindChild("Fight", true);
    result_Object_ = Owner().FindChild("Result", true);
    SceneObject* intro = intro_.Get();
    SceneObject* fight = fight_.Get();
    SceneObject* result = result_Object_.Get();
    if (intro) {
        battleTitle_ = find<engine::Text>("BattleTitle", intro);
        battleJingle_ = find<engine::Text>("BattleJingle", intro);
    }
    if (result) {
        defeatText_ = find<engine::Text>("DefeatText", result);
        victoryText_ = find<engine::Text>("VictoryText", result);
    }
    buttonBack_ = find<ButtonNavigate>("ButtonBack");
    buttonContinue_ = find<ButtonNavigate>("ButtonContinue");
    buttonGoMap_ = find<ButtonNavigate>("ButtonGoMap");
    buttonGoTraining_ = find<ButtonNavigate>("ButtonGoTraining");
    buttonRetry_ = find<ButtonNavigate>("ButtonRetry");
    if (fight) {
        waveView_ = fight->GetComponentInChildren<Combat::WaveView>(true);
        fightersUI_ = fight->FindChild("FightersUI", true);
        catchProgress_ = fight->FindChild("CatchProgress", true);
        textPopAlert_ = fight->GetComponentInChildren<RUzevivur::UI::TextPopAlert>(true);
        heroUI_ = fight->GetComponentInChildren<Combat::HeroUI>(true);
        // The order of this list decides which heart stands for which step in HeartsUpdate.
        heartSlots_.clear();
        for (HeartSlot* h : fight->GetComponentsInChildren<HeartSlot>(true)) heartSlots_.emplace_back(h);
        for (int i = 0; i < NbPanels; ++i) {
            // The number in the object's name is the panel's index, counted from 0 up to NbPanels
            // - 1.
            alliesUI_[static_cast<size_t>(i)] = find<FighterUI>(("AllyUI" + std::to_string(i)).c_str(), fight);
            enemiesUI_[static_cast<size_t>(i)] = find<FighterUI>(("EnemyUI" + std::to_string(i)).c_str(), fight);
        }
    }
    // Every combat text rises under the screen's own container.
    if (SceneObject* texts = Owner().FindChild("TextsContainer", true)) TextDisplayer::Container = texts;
    if (SceneObject* o = avatars.Get()) o->SetActive(true);
    if (SceneObject* o = common.Get()) o->SetActive(true);
    // Both texts go off here, and DisplayResult switches on the one that fits the outcome.
    if (engine::Text* t = defeatText_.Get()) t->Owner().SetActive(false);
    if (engine::Text* t = victoryText_.Get()) t->Owner().SetActive(false);
    for (ZBUIElement* e : {defeatScreen.Get(), victoryScreen.Get()})
        if (e) e->Enable();
    if (SceneObject* o = catchProgress_.Get()) o->SetActive(true);
    if (fight) fight->SetActive(true);
    if (result) result->SetActive(false);
    if (intro) intro->SetActive(false);
    // A running tutorial leaves no way out of the fight through the back button.
    if (::Tutorial::Running())
        if (ButtonNavigate* back = buttonBack_.Get()) back->Owner().SetActive(false);
    // Every fighter shows its own panel. They go now, not at the first frame: the fight is set up
    // in that frame too, and the hero shows his at once.
    for (int i = 0; i < NbPanels; ++i) {
        if (FighterUI* p = alliesUI_[static_cast<size_t>(i)].Get()) p->Disable();
        if (FighterUI* p = enemiesUI_[static_cast<size_t>(i)].Get()) p->Disable();
    }
}

void CombatUI::Start() {
    if (Hero::HeroAvatar* avatar = heroAvatar.Get()) avatar->SetInteraction(false, true);
}

// The one place that decides where a fight leads back to; the back, continue and map buttons and
// the map button's label all ask it, so they agree.
ScenesId CombatUI::WayOut() { return CombatManager::IsEndless() ? ScenesId::Town : ScenesId::Map; }

void CombatUI::FixedUpdate() {
    // Set again at every fixed step, because the endless flag can change after this screen wakes,
    // and the button would then keep a stale destination.
    if (ButtonNavigate* back = buttonBack_.Get()) back->SetTargetScene(WayOut());
}

void CombatUI::DisplayIntro(const std::string& stageTitle) {
    introShown_ = true;
    introTitle_ = stageTitle;
    SceneObject* intro = intro_.Get();
    if (!intro) return;
    intro->SetActive(true);
    if (engine::Text* title = battleTitle_.Get()) title->SetText(stageTitle);
    introLooks();
    engine::Ref<SceneObject> introRef(intro);
    // Matches introLooks, whose fade-out ends at 2 + 0.5 s. The ref covers an intro object
    // destroyed in the meantime.
    Tweens::DelayedCall(this, 2.5f, [introRef] {
        if (SceneObject* o = introRef.Get()) o->SetActive(false);
    });
}

void CombatUI::DisplayResult(bool victory, bool newlyCompleted) {
    result_ = victory;
    newlyCompleted_ = newlyCompleted;
    if (SceneObject* result = result_Object_.Get()) result->SetActive(true);
    // Both groups are hidden until DisplayButtonResult, so the outcome can be seen before there is
    // anything to press.
    for (ZBUIElement* group : {buttonsVictory.Get(), buttonsDefeat.Get()})
        if (group) group->Disable();
    if (ButtonNavigate* back = buttonBack_.Get()) back->Owner().SetActive(false);
    if (victory) {
        if (Combat::WaveView* w = waveView_.Get()) w->Complete();
        if (engine::Text* t = victoryText_.Get()) t->Owner().SetActive(true);
    } else if (engine::Text* t = defeatText_.Get()) {
        t->Owner().SetActive(true);
    }
    // Comes last: the looks animate a text that must already be active.
    resultLooks(victory, newlyCompleted);
}

void CombatUI::DisplayButtonResult(bool victory) {
    // A fight lost during the tutorial shows no buttons, except at the boss step; a win always
    // passes.
    if (!victory && ::Tutorial::Running() && ::Tutorial::Step() != ::Tutorial::StepBoss) return;
    buttonsShown_ = victory;
    const DialogState* dialogState = RUzevivur::ProjectService<DialogState>();
    // Training is offered only once quest 1 has been given; without it, or without a dialog state,
    // the button leads to the town.
    if (ButtonNavigate* training = buttonGoTraining_.Get())
        training->SetTargetScene(dialogState && dialogState->HasGivenQuest(1) ? ScenesId::Training : ScenesId::Town);
    for (ButtonNavigate* b : {buttonContinue_.Get(), buttonGoMap_.Get()})
        if (b) b->SetTargetScene(WayOut());
    // The term ends with the destination's own name, so another destination in WayOut needs a term
    // of its own.
    if (engine::Localize* label = goMapLoc.Get())
        label->SetTerm("Combat/Result/To" + std::string(engine::Str(WayOut())));
    // The back button stays hidden: the result's own buttons lead the same ways, and a way to flee
    // a fight that is over reads wrong.
    if (ZBUIElement* screen = victory ? victoryScreen.Get() : defeatScreen.Get()) screen->Enable();
    if (ZBUIElement* group = victory ? buttonsVictory.Get() : buttonsDefeat.Get()) {
        // Enabled first, then moved below its place in the same call, from where buttonsLooks
        // brings it up.
        group->Enable();
        buttonsLooks(*group);
    }
}

}  // namespace Combat
