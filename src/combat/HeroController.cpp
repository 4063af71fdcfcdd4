/*
 * Player input and the turn loop meet here in one vector of action ids. Clicks and key presses
 * pass isQueueable and are appended by tryQueue; ExecuteTurn later takes ids out, and doAction
 * hands them to the hero's ActionManager. Bow, block and dodge bypass that vector and reach the
 * hero directly from Update and the pointer routes. Init must run before Set, which reads the
 * stats objects, and Set before start, which readies the counters that Set built.
 */
#include "combat/HeroController.h"

#include "engine/di/Injection.h"

#include <algorithm>

#include "combat/ActionHelper.h"
#include "combat/ButtonAction.h"
#include "combat/ButtonActionInstant.h"
#include "combat/ButtonItem.h"
#include "combat/CombatDraw.h"
#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/FluteController.h"
#include "combat/HeroUI.h"
#include "combat/JoinedName.h"
#include "ui/TextDisplayer.h"
#include "state/XpHero.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "presentation/HeroBase.h"
#include "state/HeroStats.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "library/Counter.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"
#include "scenes/Dialog.h"
#include "state/TrainingState.h"
#include "ui/Prompt.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"
#include "ui/SkillDisplayer.h"
#include "state/HeroState.h"

ENGINE_REGISTER(Combat::HeroController)
ENGINE_INJECT(Combat::HeroController)

namespace Combat {

HeroUI* HeroController::GetHeroUI() const { return heroUI_.Get(); }

using RUzevivur::Counter;
using RUzevivur::GameStats;
using RUzevivur::Timer;
using RUzevivur::ZBInput;
using RUzevivur::UI::UIAnimation;
using RUzevivur::UI::ZBButton;

namespace {

/// The active skill named like the action, if the action is one of the eight.
std::optional<SkillId> activeSkillOf(ActionId id) {
    // The two enums are joined by spelling alone, so an active skill and its action must keep the
    // same enumerator name.
    const std::string name = engine::Str(id);
    for (SkillId s : SkillData::ActiveSkills)
        if (engine::Str(s) == name) return s;
    return std::nullopt;
}

// The way back by name; a skill without an action of the same name gives AtkMelee.
ActionId actionOf(SkillId id) { return engine::TryToEnum<ActionId>(engine::Str(id)).value_or(ActionId::AtkMelee); }

}  // namespace

HeroController::HeroController() = default;
HeroController::~HeroController() = default;

void HeroController::Init(engine::Ref<FighterHero> hero, SkillState& skillState, SkillStats& skillStats,
                          resources::XpHero& xp, Training::TrainingState& trainingState,
                          std::shared_ptr<Timer::Factory> timerFactory, HeroStats& heroStats, ItemState& itemState) {
    hero_ = hero;
    skillState_ = &skillState;
    skillStats_ = &skillStats;
    xp_ = &xp;
    trainingState_ = &trainingState;
    timerFactory_ = std::move(timerFactory);
    heroStats_ = &heroStats;
    itemState_ = &itemState;
    // Keeps Update off until start() or Resume(), so keys pressed before the fight begins queue
    // nothing.
    SetEnabled(false);
}

// The counter is shared: Set hands the same object to the skill's button, while counters_ keeps it
// for isQueueable and CountTurn.
std::shared_ptr<Counter> HeroController::newCounter(int duration) {
    auto counter = std::make_shared<Counter>();
    counter->Set(duration, 1);
    return counter;
}

// Gives null when there is no factory or it creates nothing, which is why stop and Update test
// each entry. The timer already runs when it is returned; start() does not touch it.
Timer* HeroController::newTimer(float duration) {
    engine::Ref<Timer> timer = timerFactory_ ? timerFactory_->Create() : engine::Ref<Timer>{};
    if (!timer) return nullptr;
    timer->Set(&GetTransform(), duration, 1, 0);
    timer->start();
    return timer.Get();
}

void HeroController::Set(HeroUI* heroUI) {
    // Must come before heroUI_ is replaced, because unhook takes the handlers off the buttons of
    // the panel stored there.
    unhook();
    heroUI_ = heroUI;
    // Each timer sits on a scene object of its own, so clearing the map would leave that object
    // alive; it is destroyed first. The counters are plain shared objects and go with their last
    // holder.
    for (auto& [id, t] : timers_)
        if (Timer* timer = t.Get()) engine::World::Current().Destroy(&timer->Owner());
    timers_.clear();
    counters_.clear();

    timers_[ActionId::AtkBow] = newTimer(skillStats_->RangeCooldown());
    timers_[ActionId::Block] = newTimer(heroStats_->BlockCooldown());
    timers_[ActionId::Dodge] = newTimer(heroStats_->DodgeCooldown());

    // The keys are base actions. doAction may swap in an evolved action later, but the cooldown
    // stays with the base: a mega Fireball still uses the Fireball counter.
    counters_[ActionId::Bash] = newCounter(skillStats_->BashCooldown());
    counters_[ActionId::WeaponSpecial] = newCounter(skillStats_->WeaponSpecialCooldown());
    counters_[ActionId::Poison] = newCounter(skillStats_->PoisonCooldown());
    counters_[ActionId::Omnivize] = newCounter(skillStats_->OmnivizeCooldown());
    counters_[ActionId::Fireball] = newCounter(skillStats_->FireballCooldown());
    counters_[ActionId::Thunder] = newCounter(skillStats_->ThunderCooldown());
    counters_[ActionId::Shield] = newCounter(skillStats_->ShieldCooldown());
    counters_[ActionId::Heal] = newCounter(skillStats_->HealCooldown());

    // Without a panel the counters and timers exist, but no button is bound and level-ups are not
    // followed. isQueueable then refuses each skill, since it reads the unlocked state from the
    // panel's icons.
    if (!heroUI) return;
    if (ButtonActionInstant* bow = heroUI->BtnAtkBow.Get())
        bow->Set(timers_[ActionId::AtkBow].Get(), skillStats_->RangeStack(), trainingState_->IsUnlocked(MainStats::Range));
    if (ButtonActionInstant* dodge = heroUI->BtnDodge.Get())
        dodge->Set(timers_[ActionId::Dodge].Get(), skillStats_->DodgeStack(), trainingState_->IsUnlocked(MainStats::Agility));
    if (ButtonActionInstant* block = heroUI->BtnBlock.Get())
        block->Set(timers_[ActionId::Block].Get(), skillStats_->BlockStack(), trainingState_->IsUnlocked(MainStats::Defense));
    heroUI->UpdateView();

    // Stays null when the hero or its model is not there; the loop below then shows each skill as
    // locked.
    const HeroState* heroState = hero_ && hero_->HeroModel() ? hero_->HeroModel()->State() : nullptr;
    // Buttons and skills are paired by position: BtnActions[i] gets ActiveSkills[i]. Reordering
    // the buttons among the panel's children therefore changes which skill each one plays.
    for (size_t i = 0; i < SkillData::ActiveSkills.size(); ++i) {
        const SkillId skill = SkillData::ActiveSkills[i];
        ButtonAction* button = i < heroUI->BtnActions.size() ? heroUI->BtnActions[i].Get() : nullptr;
        if (!button) {
            engine::Log::Warning("HeroController:: the panel has no button for " + std::string(engine::Str(skill)));
            continue;
        }
        heroUI->BtnActionsById[skill] = button;
        button->Set(skill, counters_[actionOf(skill)]);
        const bool unlocked = heroState && SkillHelper::IsUnlocked(*heroState, skill, *trainingState_);
        // The same key that doAction increases, for example "FireballSkillUsed". The alert shows
        // only on an unlocked skill whose count is still 0, and the count is read only if the
        // statistics have a state.
        const std::string usedKey = std::string(engine::Str(skill)) + std::string(engine::Str(GameStatsId::SkillUsed));
        if (engine::SceneObject* alert = button->Alert())
            alert->SetActive(unlocked && GameStats::State() && GameStats::Get(usedKey) == 0);
        if (::SkillDisplayer* icon = button->SkillDisplayer()) icon->UpdateState(unlocked);
        button->Clicked.Add(this, &HeroController::onClickAction);
        const ActionId action = button->ActionId();
        // The guards ask at each pointer event, so a button that cannot be used neither reacts
        // nor shows its hover.
        button->SetClickable(guard(action));
        button->SetOverable(guard(action));
    }
    for (auto& ref : heroUI->BtnItems) {
        ButtonItem* item = ref.Get();
        if (!item) continue;
        item->Clicked.Add(this, &HeroController::onClickItem);
        const ActionId action = item->ActionId();
        item->SetClickable(guard(action));
        item->SetOverable(guard(action));
    }
    xp_->LevelUp.Add(this, &HeroController::onLevelUp);
    // Remembered so that unhook removes the level-up handler only when it was really added.
    levelUpHooked_ = true;
}

void HeroController::start() {
    SetEnabled(true);
    for (auto& [id, counter] : counters_) {
        // Start followed by Push leaves the counter complete instead of running, so a skill can be
        // queued from the first turn on.
        counter->Start();
        counter->Push();
    }
}

// The queue is left as it is. start() brings back only the counters; the timers are built and
// started in Set.
void HeroController::stop() {
    SetEnabled(false);
    for (auto& [id, counter] : counters_) counter->Stop();
    for (auto& [id, t] : timers_)
        if (Timer* timer = t.Get()) timer->Stop();
}

RUzevivur::Counter* HeroController::CounterOf(ActionId id) const {
    auto it = counters_.find(id);
    return it == counters_.end() ? nullptr : it->second.get();
}

Timer* HeroController::TimerOf(ActionId id) const {
    auto it = timers_.find(id);
    return it == timers_.end() ? nullptr : it->second.Get();
}

ZBButton::CanFireEvent HeroController::guard(ActionId id) {
    // The function holds a Ref instead of a bare this because unhook leaves the guards on the
    // buttons, which may outlive the controller.
    engine::Ref<HeroController> self(this);
    return [self, id] {
        const HeroController* c = self.Get();
        return c && c->isQueueable(id);
    };
}

bool HeroController::queued(ActionId id) const { return std::find(queue_.begin(), queue_.end(), id) != queue_.end(); }

// ---- queueing ----

bool HeroController::isQueueable(ActionId id) const {
    const FighterHero* hero = hero_.Get();
    // Refusing an id that already waits keeps each id in the queue at most once; the single erase
    // calls in ExecuteTurn and CheckTotalPriority rely on that.
    if (!hero || hero->State().PlayingFlute || queued(id)) return false;
    const std::string name = engine::Str(id);
    if (ItemHelper::IsItem(name)) {
        const auto item = engine::TryToEnum<ItemId>(name);
        // One bottle is held back while the same potion is being drunk. With 1 in stock, 1 - 1 = 0
        // and the click is refused; with 2, 2 - 1 = 1 and it is accepted.
        return item && itemState_->Get(*item) - (drinking_ == id ? 1 : 0) > 0;
    }
    const std::optional<SkillId> skill = activeSkillOf(id);
    if (!skill) return false;
    HeroUI* ui = heroUI_.Get();
    if (!ui) return false;
    auto button = ui->BtnActionsById.find(*skill);
    const ButtonAction* b = button == ui->BtnActionsById.end() ? nullptr : button->second.Get();
    const ::SkillDisplayer* icon = b ? b->SkillDisplayer() : nullptr;
    const Counter* counter = CounterOf(id);
    // The unlocked state comes from the icon, which Set and onLevelUp keep current, so a skill
    // without a button or icon cannot be queued.
    return icon && icon->Unlocked() && counter && counter->IsComplete();
}

bool HeroController::tryQueue(ActionId id) {
    if (!isQueueable(id)) return false;
    queue_.push_back(id);
    // The cooldown starts when the skill is queued, not when it is played, so turns it spends
    // waiting already count. Items have no counter, hence the test.
    if (Counter* counter = CounterOf(id)) counter->Start();
    return true;
}

// Serves both the button's click and its key, which Update routes here. A key press does not pass
// the button's guard, so tryQueue checks again, and its result tells ActionTry whether the action
// was accepted. The alert goes out either way.
void HeroController::onClickAction(ZBButton* b) {
    auto* button = dynamic_cast<ButtonAction*>(b);
    if (!button) return;
    button->ApplyFXExit();
    if (engine::SceneObject* alert = button->Alert()) alert->SetActive(false);
    UIAnimation::ActionTry(tryQueue(button->ActionId()), *button);
}

void HeroController::onClickItem(ZBButton* b) {
    auto* button = dynamic_cast<ButtonItem*>(b);
    if (!button) return;
    button->ApplyFXExit();
    UIAnimation::ActionTry(tryQueue(button->ActionId()), *button);
}

// ---- the hero's turn ----

TurnInfo HeroController::ExecuteTurn() {
    TurnInfo info{true, false};
    drinking_.reset();  // the last turn's drink has begun and counted its bottle
    FighterHero* hero = hero_.Get();
    if (!hero) return info;
    hero->TryEnraged();
    // Comes before the queue is read, so a quick attack leaves the queued actions for the next
    // step. A waiting flute rules it out, and the flag stops a second one until ResetProcs.
    // TryAbility stands last so that it is asked only when its answer can be used.
    if (!queued(ActionId::Flute) && !hasJustQuickAttack && hero->TryAbility(SkillId::QuickAttackChance)) {
        hasJustQuickAttack = true;
        info.CountAsTurn = false;
        doAction(ActionId::AtkMeleeQuick);
        return info;
    }
    if (queue_.empty()) {
        // With nothing queued the hero may throw, once until ResetProcs, and the throw does not
        // count as a turn.
        if (!hasJustThrown && hero->TryThrow()) {
            hasJustThrown = true;
            doAction(ActionId::AtkThrow);
            info.CountAsTurn = false;
        } else {
            // An even choice between two plain attacks: a draw of 0.3 gives AtkMelee, 0.7 gives
            // AtkMeleeAlt. Both turn into the same critical action.
            const ActionId normal = CombatDraw::Rand() < 0.5f ? ActionId::AtkMelee : ActionId::AtkMeleeAlt;
            tryCritic(normal, ActionId::AtkMeleeCritic);
        }
        return info;
    }
    // Must run while the queue is still whole, as it looks for the weapon special at its front.
    checkFreeSpecialRing();
    const ActionId first = queue_.front();
    // These spells leave the turn uncounted, so CountTurn's cooldowns should not advance for them;
    // the weapon special joins them only with a staff in hand.
    if (ActionHelper::IsType(first, {SkillId::Fireball, SkillId::Thunder, SkillId::Poison}) ||
        (hero->CurrMeleePart() == "Staff" && ActionHelper::IsType(first, {SkillId::WeaponSpecial})))
        info.CountAsTurn = false;
    // The flute is played from wherever it stands and the rest keeps its order: Bash, Flute, Heal
    // plays Flute and leaves Bash, Heal.
    if (queued(ActionId::Flute)) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), ActionId::Flute));
        doAction(ActionId::Flute);
        hero->Flute().PlayStart();
        return info;
    }
    // Potions are recognised by the start of their name, so a new potion action must keep that
    // prefix to stay free of a turn. Once the id leaves the queue, queued() no longer blocks a
    // second click; drinking_ takes over that part.
    if (engine::Str(first).starts_with("Potion")) {
        info.CountAsTurn = false;
        drinking_ = first;
    }
    queue_.erase(queue_.begin());
    doAction(first);
    return info;
}

// Only the active skills are counted as used and can evolve; another id goes to the ActionManager
// unchanged.
void HeroController::doAction(ActionId id) {
    FighterHero* hero = hero_.Get();
    if (!hero) return;
    ActionId action = id;
    if (const std::optional<SkillId> skill = activeSkillOf(id)) {
        GameStats::Increase(JoinedName(NameOf(*skill), NameOf(GameStatsId::SkillUsed)), 1);
        SkillEvolution evolution = SkillEvolution::Normal;
        const RingStats* rings = hero->Rings();
        // With this ring the first Fireball or Thunder becomes Mega without a roll. The flag is
        // kept on the hero, and once it is set these spells roll like the others.
        if (rings && rings->FirstSpellMega() && !hero->FirstSpellMegaUsed &&
            (*skill == SkillId::Fireball || *skill == SkillId::Thunder)) {
            hero->FirstSpellMegaUsed = true;
            hero->TextDisplayer().Ring(hero->AbovePos(), RingEffect::FirstSpellMega);
            evolution = SkillEvolution::Mega;
        } else {
            // The draw is passed as a function, so TrySuperMega takes its numbers from CombatDraw,
            // the source used for the other choices here.
            evolution = skillStats_->TrySuperMega(*skill, skillState_->Get(*skill).level, [] { return CombatDraw::Rand(); });
        }
        if (evolution != SkillEvolution::Normal) {
            // The evolved action is found by name, for example Fireball and Mega joined to
            // "FireballMega". If no action has that name the base action plays, though the
            // evolution text still appears.
            action = engine::TryToEnum<ActionId>(JoinedName(NameOf(id), NameOf(evolution))).value_or(id);
            hero->TextDisplayer().SuperMega(hero->AbovePos(), *skill, evolution);
        }
    }
    hero->ActionManager().Do(action);
}

void HeroController::tryCritic(ActionId normal, ActionId critic) {
    FighterHero* hero = hero_.Get();
    if (!hero) return;
    ActionId chosen = normal;
    // One TryCritic answer decides which id is played; the statistic and the prompt follow only a
    // success.
    if (hero->TryCritic()) {
        GameStats::Increase(GameStatsId::TotalCritic, 1);
        hero->PromptSuperCritical();
        chosen = critic;
    }
    hero->ActionManager().Do(chosen);
}

void HeroController::checkFreeSpecialRing() {
    FighterHero* hero = hero_.Get();
    const RingStats* rings = hero ? hero->Rings() : nullptr;
    if (!hero || !rings || queue_.empty() || queue_.front() != ActionId::WeaponSpecial) return;
    // The special's cooldown began when it was queued; completing it here lets the player queue
    // the special again straight away.
    if (hero->TryRing(RingEffect::FreeWeaponSpecialChance, rings->FreeWeaponSpecialChance()))
        if (Counter* counter = CounterOf(ActionId::WeaponSpecial)) counter->Push();
}

bool HeroController::CheckTotalPriority() {
    FighterHero* hero = hero_.Get();
    if (!hero || !hero->CanDoTurn()) return false;
    // A spear's special goes first even from further back in the queue, ahead of waiting bow
    // shots.
    if (hero->CurrMeleePart() == "Spear" && queued(ActionId::WeaponSpecial)) {
        checkFreeSpecialRing();
        queue_.erase(std::find(queue_.begin(), queue_.end(), ActionId::WeaponSpecial));
        doAction(ActionId::WeaponSpecial);
        return true;
    }
    // One shot is played per call: with AtkBowQueued at 2 this plays one, leaves 1 and returns
    // true, so the loop has to ask again for the other.
    if (hero->AtkBowQueued > 0) {
        tryCritic(ActionId::AtkBow, ActionId::AtkBowCritic);
        --hero->AtkBowQueued;
        return true;
    }
    return false;
}

void HeroController::CountTurn() {
    for (auto& [id, counter] : counters_)
        if (counter->Active()) counter->Increase(1);
}

void HeroController::ResetProcs() {
    hasJustThrown = false;
    hasJustQuickAttack = false;
}

void HeroController::IncreaseActionCharge() {
    HeroUI* ui = heroUI_.Get();
    if (!ui) return;
    for (ButtonActionInstant* b : {ui->BtnBlock.Get(), ui->BtnDodge.Get(), ui->BtnAtkBow.Get()})
        if (b) b->IncreaseStack(1);
}

void HeroController::ResetOneWispcraftSkill() {
    // The first two are candidates whether or not they are unlocked or cooling down; Thunder joins
    // only when its icon is unlocked. The draw may therefore land on a spell that is already
    // ready.
    std::vector<ActionId> spells{ActionId::WeaponSpecial, ActionId::Fireball};
    if (HeroUI* ui = heroUI_.Get()) {
        auto thunder = ui->BtnActionsById.find(SkillId::Thunder);
        const ButtonAction* b = thunder == ui->BtnActionsById.end() ? nullptr : thunder->second.Get();
        if (b && b->SkillDisplayer() && b->SkillDisplayer()->Unlocked()) spells.push_back(ActionId::Thunder);
    }
    // Scales the draw to an index: with three spells 0.5 gives 1.5, cut to 1, which is Fireball.
    // The min keeps a draw of exactly 1 on the last entry instead of one past the end.
    const size_t pick = std::min(spells.size() - 1, static_cast<size_t>(CombatDraw::Rand() * static_cast<float>(spells.size())));
    if (Counter* counter = CounterOf(spells[pick])) counter->Push();
}

// A new level can unlock skills, and isQueueable reads the unlocked state from these icons, so
// they are refreshed at once.
void HeroController::onLevelUp() {
    HeroUI* ui = heroUI_.Get();
    FighterHero* hero = hero_.Get();
    const HeroState* heroState = hero && hero->HeroModel() ? hero->HeroModel()->State() : nullptr;
    if (!ui || !heroState) return;
    for (auto& ref : ui->BtnActions)
        if (ButtonAction* b = ref.Get(); b && b->SkillDisplayer())
            b->SkillDisplayer()->UpdateState(SkillHelper::IsUnlocked(*heroState, b->Skill(), *trainingState_));
}

// ---- the real-time buttons ----

void HeroController::OnAttackBow() {
    // The shot only waits on the hero here; CheckTotalPriority plays it when the hero can act.
    if (FighterHero* hero = hero_.Get()) hero->AddAtkBowInQueue();
}

// Only stores whether the button is held; Update turns that into BlockIn or BlockOut each frame.
void HeroController::OnAttackBlock(bool atk) { _isBlock = atk; }

void HeroController::OnAtackDoge() {
    FighterHero* hero = hero_.Get();
    HeroUI* ui = heroUI_.Get();
    ButtonActionInstant* dodge = ui ? ui->BtnDodge.Get() : nullptr;
    if (!hero || !dodge) return;
    // Refusal and use are asked separately, so pressing during a dodge that is still running does
    // nothing instead of showing a refusal.
    if (dodge->CannotUse()) UIAnimation::ActionDenied(*dodge);
    else if (dodge->CanUse() && !hero->State().Dodging) hero->Dodge();
}

// ---- per frame ----

void HeroController::Update() {
    FighterHero* hero = hero_.Get();
    HeroUI* ui = heroUI_.Get();
    if (!hero || !ui) return;
    // Stands before the pause check below, because the timers must also be told to freeze in the
    // frames where the rest of Update is skipped.
    const bool freeze = hero->State().PlayingFlute || !RUzevivur::UI::UISettings::UIClearAndUnpaused();
    for (auto& [id, t] : timers_)
        if (Timer* timer = t.Get()) timer->SetBlockCounter(freeze);
    if (RUzevivur::GlobalManager::GamePaused() || Dialog::Running()) return;

    if (!RUzevivur::Prompt::Running() && !hero->State().Dead) {
        // The key is looked up under the name of the button's scene object, so renaming that
        // object cuts the button off from its key. The item buttons work the same way.
        for (auto& ref : ui->BtnActions)
            if (ButtonAction* b = ref.Get(); b && ZBInput::GetDown(b->Owner().Name(), true)) onClickAction(b);
        for (auto& ref : ui->BtnItems)
            if (ButtonItem* b = ref.Get(); b && ZBInput::GetDown(b->Owner().Name(), true)) onClickItem(b);
        if (ZBInput::GetDown(InputIds::AtkBow, true)) hero->AddAtkBowInQueue();
        ButtonActionInstant* block = ui->BtnBlock.Get();
        ButtonActionInstant* dodge = ui->BtnDodge.Get();
        if (RUzevivur::UI::UISettings::UIClearAndUnpaused() && hero->CanDoRealtime()) {
            const bool dodgeDown = ZBInput::GetDown(InputIds::Dodge, true);
            if (block && block->CannotUse() && ZBInput::GetDown(InputIds::Block, true)) UIAnimation::ActionDenied(*block);
            if (dodge && dodge->CannotUse() && dodgeDown) UIAnimation::ActionDenied(*dodge);
            // Decided anew each frame: the block lasts while the button is held and usable, and
            // ends when either stops being true, even if the player keeps holding.
            if (_isBlock && block && block->CanUse()) hero->BlockIn();
            else hero->BlockOut();
            if (dodgeDown && dodge && dodge->CanUse() && !hero->State().Dodging) hero->Dodge();
        }
    }

#ifdef VIZE_DEBUG_BUILD
    // Developer refill (Space held in debug mode, then N): every skill ready, every charge timer
    // done, one of each potion.
    if (RUzevivur::ZBDebug::IsPressing() && engine::Input::GetKeyDown(engine::KeyCode::N)) {
        for (auto& [id, counter] : counters_) {
            counter->Start();
            counter->Push();
        }
        for (auto& [id, t] : timers_)
            if (Timer* timer = t.Get()) timer->Push();
        for (ItemId potion : {ItemId::Potion1, ItemId::Potion2, ItemId::Potion3}) itemState_->Acquire(potion);
    }
#endif
}

// Undoes the event bindings made in Set. It may run more than once, as Set calls it before
// rebinding and OnDestroy at the end; if the panel is already gone there is nothing left to remove
// on it.
void HeroController::unhook() {
    if (levelUpHooked_ && xp_) xp_->LevelUp.Remove(this, &HeroController::onLevelUp);
    levelUpHooked_ = false;
    if (HeroUI* ui = heroUI_.Get()) {
        for (auto& ref : ui->BtnActions)
            if (ButtonAction* b = ref.Get()) b->Clicked.Remove(this, &HeroController::onClickAction);
        for (auto& ref : ui->BtnItems)
            if (ButtonItem* b = ref.Get()) b->Clicked.Remove(this, &HeroController::onClickItem);
    }
}

void HeroController::OnDestroy() {
    // The XpHero lives for the whole run and outlasts this fight, so a handler left on it would be
    // called on a destroyed controller.
    unhook();
    ZBBehaviour::OnDestroy();
}

}  // namespace Combat
