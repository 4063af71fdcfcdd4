/*
 * Links the museum's stash to the purse and the income labels. Start finds the widgets by name,
 * draws them once and then listens to the stash and to the purse button. From then on a change of
 * the stash redraws the purse through updatePurse, while a click withdraws the money, spawns the
 * loot and plays the closing animation. The income labels are not tied to that event: whoever
 * changes the share calls UpdateIncomesInfo. The two alert marks are checked on each Update
 * instead.
 */
#include "museum/MuseumIncome.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ids/AlertId.h"
#include "ids/ParticleId.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Loot.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/Particles.h"
#include "state/AlertTownState.h"
#include "state/MuseumStashState.h"
#include "ui/AlertIcon.h"
#include "ui/LootFactory.h"
#include "ui/MoneyBox.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Museum::MuseumIncome)
ENGINE_INJECT(Museum::MuseumIncome)

void Museum::MuseumIncome::Reflect(engine::TypeBuilder<Museum::MuseumIncome>& t) {
    t.Field("incomeSpawner", &MuseumIncome::incomeSpawner)
        .Field("alertRegister", &MuseumIncome::alertRegister)
        .Field("alertPurse", &MuseumIncome::alertPurse);
}

namespace Museum {

using RUzevivur::ZBExtWorldObject;

void MuseumIncome::Init(MuseumStashState& stash, resources::LootFactory& lootFactory,
                        Town::AlertTownState& alertState) {
    stash_ = &stash;
    lootFactory_ = &lootFactory;
    alertState_ = &alertState;
}

// Rounds up: a ratio of 0.3 gives 1.2 and so index 2, and the smallest amount above zero already
// gives index 1. The ratio must lie between 0 and 1 for the index to stay within the five sprites.
int MuseumIncome::SpriteIndexFor(float fillRatio) { return static_cast<int>(std::ceil(fillRatio * 4)); }

void MuseumIncome::Start() {
    ZBBehaviour::Start();
    museumIncome_ = ZBExtWorldObject::GetComponentNamed<resources::MoneyBox>(Owner(), "MuseumIncomeValue", true);
    playerIncome_ = ZBExtWorldObject::GetComponentNamed<resources::MoneyBox>(Owner(), "PlayerIncomeValue", true);
    purse_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBButton>(Owner(), "Purse", true);
    // The value box and the icon are searched under the purse itself, so without a purse both stay
    // unset and the code below passes over them.
    if (RUzevivur::UI::ZBButton* p = purse_.Get()) {
        purseValue_ = ZBExtWorldObject::GetComponentNamed<resources::MoneyBox>(p->Owner(), "PurseValue", true);
        purseIcon_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(p->Owner(), "PurseIcon", true);
    }
    // Has to exist before the first updatePurse, which would otherwise leave the icon without its
    // sprite until the next change. The order of the names is the order of SpriteIndexFor.
    purseSprites_ = std::make_unique<RUzevivur::SpritePool>(
        PurseSpritesPath, std::vector<std::string>{"Purse1", "Purse2", "Purse3", "Purse4", "Purse5"});
    if (RUzevivur::ObjectSpawner* s = incomeSpawner.Get()) s->SetSortingOrderOrigin(SpawnerSortingOrder);
    updatePurse();
    UpdateIncomesInfo();
    if (RUzevivur::UI::AlertIcon* a = alertPurse.Get()) a->SetIcon(AlertId::Purse, 0, 1);
    if (RUzevivur::UI::ZBButton* p = purse_.Get()) p->Clicked.Add(this, &MuseumIncome::onClickPurse);
    if (stash_) stash_->Changed.Add(this, &MuseumIncome::updatePurse);
    subscribed_ = true;
}

void MuseumIncome::OnDestroy() {
    // Set at the end of Start, so an object destroyed before it started has nothing to remove.
    if (subscribed_) {
        if (RUzevivur::UI::ZBButton* p = purse_.Get()) p->Clicked.Remove(this, &MuseumIncome::onClickPurse);
        if (MuseumStashState* s = stash_.Get()) s->Changed.Remove(this, &MuseumIncome::updatePurse);
        subscribed_ = false;
    }
    ZBBehaviour::OnDestroy();
}

void MuseumIncome::Update() {
    if (!alertState_) return;
    // Both marks are switched only when their state differs from the alert's, so SetActive isn't
    // called on every frame.
    if (engine::SceneObject* r = alertRegister.Get())
        if (r->ActiveSelf() != alertState_->MuseumVizeon()) r->SetActive(!r->ActiveSelf());
    if (RUzevivur::UI::AlertIcon* a = alertPurse.Get())
        if (a->Owner().ActiveSelf() != alertState_->MuseumPurse()) a->Owner().SetActive(!a->Owner().ActiveSelf());
}

void MuseumIncome::updatePurse() {
    if (!stash_) return;
    const bool has = stash_->Value() != 0;
    engine::Image* icon = purseIcon_.Get();
    RUzevivur::UI::ZBButton* purse = purse_.Get();
    if (icon) icon->SetEnabled(has);
    if (purse) purse->SetEnabled(has);
    if (resources::MoneyBox* box = purseValue_.Get()) {
        box->SetValue(stash_->Value());
        box->Owner().SetActive(has);
    }
    // An empty purse leaves here, before the tweens are killed, so emptying it does not cut short
    // the animation a click starts.
    if (!has) return;
    if (purse) {
        // After a click the purse shrinks almost to nothing. Money arriving during or after that
        // must stop the tweens and restore the scale, or the purse would stay invisible.
        engine::Tweens::KillTarget(purse->GetTransform());
        purse->GetTransform().SetLocalScale(1);
    }
    if (icon && purseSprites_) {
        icon->SetSprite(purseSprites_->Get(SpriteIndexFor(stash_->PurseFillRatio())));
        icon->SetNativeSize();
    }
}

void MuseumIncome::UpdateIncomesInfo() {
    if (!stash_) return;
    if (resources::MoneyBox* box = museumIncome_.Get()) box->SetValue(stash_->MuseumIncome());
    // The player's part is a percentage of the museum's income: an income of 200 with a share of
    // 25 shows 50.
    if (resources::MoneyBox* box = playerIncome_.Get()) box->SetValue(stash_->MuseumIncome() * stash_->SharePercent() / 100);
}

void MuseumIncome::onClickPurse(RUzevivur::UI::ZBButton*) {
    if (!stash_) return;
    // The ratio and the coin count are taken before Withdraw, which changes the stash they are
    // read from.
    const float ratio = stash_->PurseFillRatio();
    engine::Vector3 p = purseIcon_ ? purseIcon_->GetTransform().Position() : GetTransform().Position();
    // Loot and particles start higher the fuller the purse: 0.1 above the icon's position at ratio
    // 0, 0.85 at one half, 1.6 when full.
    p.y += ratio * 1.5f + 0.1f;
    p.z = 0;
    const int coins = CoinsFor(ratio);
    const float amount = stash_->Withdraw();
    if (lootFactory_)
        if (RUzevivur::ObjectSpawner* s = incomeSpawner.Get()) s->Spawn(lootFactory_->MuseumIncome(amount, coins), p, 1, 0);
    RUzevivur::UI::ZBButton* purse = purse_.Get();
    // The button goes off so the purse can't be clicked again while it closes, but the icon is
    // kept on, since updatePurse hides it for an empty stash and the animation needs it.
    if (purse) purse->SetEnabled(false);
    if (engine::Image* icon = purseIcon_.Get()) icon->SetEnabled(true);
    if (purse) {
        engine::Transform& t = purse->GetTransform();
        engine::Tweens::KillTarget(t);
        // Squashed wide and flat, the purse springs back over 0.7 seconds; the shrinking waits the
        // same 0.7, so the two never pull at the scale together.
        t.SetLocalScale({1.45f, 0.55f, 1});
        engine::Tweens::ScaleX(t, 1, 0.7f).SetEase(engine::Ease::OutElastic);
        engine::Tweens::ScaleY(t, 1, 0.7f).SetEase(engine::Ease::OutElastic);
        engine::Tweens::Scale(t, 0.001f, 0.3f).SetDelay(0.7f).SetEase(engine::Ease::InCubic);
    }
    RUzevivur::Particles::Play(ParticleId::CompletionSmall, p);
    RUzevivur::Particles::Play(ParticleId::SmokePuffsTiny, p);
}

}  // namespace Museum
