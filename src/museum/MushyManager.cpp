/*
 * Wires the mushroom's button to its view and turns each feeding into a random reward. Pointer
 * enter and exit only move the figure, while a hold passes a row of checks, spends a clover and
 * starts the feed animation. The reward comes later: the animation's "Pop" event travels through
 * the view's PopReward event to PopReward here, which draws and hands it out. The services arrive
 * through Init; Update and PopReward do nothing while the one they rest on is unset.
 */
#include "museum/MushyManager.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/Injection.h"
#include "ids/AlertId.h"
#include "ids/MainStats.h"
#include "ids/ParticleId.h"
#include "ids/ScenesId.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/ZBAnimation.h"
#include "library/ZBTime.h"
#include "museum/MushyView.h"
#include "presentation/Loot.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/AlertTownState.h"
#include "state/HeroState.h"
#include "state/MushyData.h"
#include "state/StatsGain.h"
#include "state/StatsRankHelper.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "ui/AlertIcon.h"
#include "ui/ItemView.h"
#include "ui/LootFactory.h"
#include "ui/StatsGainPopUp.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Museum::MushyManager)
ENGINE_INJECT(Museum::MushyManager)

void Museum::MushyManager::Reflect(engine::TypeBuilder<Museum::MushyManager>& t) {
    t.Field("lootSpawner", &MushyManager::lootSpawner)
        .Field("cloverSource", &MushyManager::cloverSource)
        .Field("statsPopUp", &MushyManager::statsPopUp)
        .Field("alert", &MushyManager::alert);
}

namespace Museum {

void MushyManager::Init(MushyData& data, HeroState& heroState, StatsGain& statsGain,
                        resources::LootFactory& lootFactory, Training::TrainingState& trainingState,
                        Town::TownState& townState, Town::AlertTownState& alertState) {
    data_ = &data;
    heroState_ = &heroState;
    statsGain_ = &statsGain;
    lootFactory_ = &lootFactory;
    trainingState_ = &trainingState;
    townState_ = &townState;
    alertState_ = &alertState;
}

// The button is looked up by MushyView::Awake, so the view has to wake first for the three pointer
// handlers to attach. PopReward is subscribed even when there is no button.
void MushyManager::Awake() {
    ZBBehaviour::Awake();
    mushy_ = Owner().GetComponent<MushyView>();
    MushyView* view = mushy_.Get();
    if (!view) return;
    if (RUzevivur::UI::ZBButtonLite* b = view->Button()) {
        b->Held.Add(this, &MushyManager::onHeld);
        b->Enter.Add(this, &MushyManager::onEnter);
        b->Exit.Add(this, &MushyManager::onExit);
    }
    view->PopReward.Add(this, &MushyManager::onPopReward);
    subscribed_ = true;
    if (RUzevivur::UI::AlertIcon* a = alert.Get()) a->SetIcon(AlertId::Clover, 0, 1);
    if (RUzevivur::UI::StatsGainPopUp* p = statsPopUp.Get()) p->SetEnabled(true);
}

// Mirrors Awake. The view and its button are fetched again through their references because either
// may be gone by now, and the flag keeps a second call from removing handlers twice.
void MushyManager::OnDestroy() {
    if (subscribed_) {
        if (MushyView* view = mushy_.Get()) {
            if (RUzevivur::UI::ZBButtonLite* b = view->Button()) {
                b->Held.Remove(this, &MushyManager::onHeld);
                b->Enter.Remove(this, &MushyManager::onEnter);
                b->Exit.Remove(this, &MushyManager::onExit);
            }
            view->PopReward.Remove(this, &MushyManager::onPopReward);
        }
        subscribed_ = false;
    }
    ZBBehaviour::OnDestroy();
}

void MushyManager::Update() {
    if (!alertState_) return;
    // SetActive is called only when the icon differs from the alert state, not on each frame.
    if (RUzevivur::UI::AlertIcon* a = alert.Get())
        if (a->Owner().ActiveSelf() != alertState_->MuseumMushy()) a->Owner().SetActive(!a->Owner().ActiveSelf());
}

void MushyManager::onEnter(engine::SceneObject&) {
    if (MushyView* v = mushy_.Get()) v->Rise();
}

void MushyManager::onExit(engine::SceneObject&) {
    if (MushyView* v = mushy_.Get()) v->Hide();
}

// The order of the checks matters: TryUse spends the clover, so whatever can refuse the feeding
// has to be tested before it. After it succeeds, Feed follows without a further condition.
void MushyManager::onHeld(engine::SceneObject&) {
    MushyView* view = mushy_.Get();
    RUzevivur::ZBAnimation* anim = view ? view->Anim() : nullptr;
    if (!view || !anim) return;
    if (anim->IsPlaying(MushyView::AnimId::Feed) && !anim->CanBeCut()) return;
    // While the denied sound plays the hold is ignored, so TryUse is not tried again until it has
    // ended.
    if (engine::AudioSystem::Current().IsPlaying(Sfx::Resources::Denied)) return;
    if (RUzevivur::ObjectSpawner* s = lootSpawner.Get(); s && s->IsSpawning()) return;
    ItemView* clover = cloverSource.Get();
    if (!clover || !clover->TryUse(GetTransform())) return;
    view->Feed();
}

// The rarity is drawn first because both the stat gain and the loot depend on it. Without data the
// default draw comes back (rarity 1, Xp, no stat) and no clover is counted.
MushyManager::Draw MushyManager::PopReward() {
    Draw draw;
    if (!data_) return draw;
    MushyData& data = *data_;
    RUzevivur::GameStats::Increase(GameStatsId::TotalCloverGiven, 1);
    draw.rarity = RUzevivur::Maths::RandWeighted(data.RarityChance);

    // A stats reward needs an unlocked stat to take it: with none, it cannot be drawn.
    const auto statsChance = trainingState_ ? data.StatsChance(*trainingState_) : engine::OrderedMap<std::string, int>{};
    bool statsPossible = false;
    if (!statsChance.empty() && statsGain_ && heroState_) {
        draw.stat = RUzevivur::Maths::RandWeighted(statsChance);
        draw.gain = statsGain_->FromMushy(draw.rarity);
        const auto stat = engine::TryToEnum<MainStats>(draw.stat);
        // Only the one drawn stat is tested. If its name is no MainStats value or the gain would
        // rank it up, stat points drop out of this draw, even when another stat could have taken
        // them.
        statsPossible = stat && !StatsRankHelper::WouldRankUp(*stat, heroState_->GetStats(*stat), static_cast<float>(draw.gain));
    }
    // Both weights are written anew at each draw, since the table lives in the shared data and
    // would otherwise keep the 0 of an earlier draw after the stat or the market became available.
    data.RewardChance.Set(MushyReward::StatsPoints, statsPossible ? MushyData::StatsPointChance : 0);
    data.RewardChance.Set(MushyReward::Consumable,
                          townState_ && townState_->Get(ScenesId::Market) ? MushyData::ConsumableChance : 0);
    draw.reward = RUzevivur::Maths::RandWeighted(data.RewardChance);

    MushyView* view = mushy_.Get();
    RUzevivur::ZBAnimation* anim = view ? view->Anim() : nullptr;
    // Taken once for the particles below; without an animation they appear at the manager's own
    // position.
    const engine::Vector3 at = anim ? anim->BonePointPos() : GetTransform().Position();
    if (draw.reward == MushyReward::StatsPoints) {
        Sfx::Play(Sfx::Jingle::StatsUp, 1);
        // This branch relies on a weight of 0 never being drawn: statsPossible has already proved
        // that heroState_ is set and that the name parses, so neither is tested again.
        const MainStats stat = engine::ToEnum<MainStats>(draw.stat);
        heroState_->IncreaseStats(stat, static_cast<float>(draw.gain));
        if (RUzevivur::UI::StatsGainPopUp* p = statsPopUp.Get()) {
            // The popup grows with the rarity: 1 gives 0.65, 2 gives about 1.07 and 3 about 1.48.
            const float scale = static_cast<float>(draw.rarity - 1) / 2.4f + 0.65f;
            p->GetTransform().SetLocalScale({scale, scale, 1});
            p->Pop(static_cast<float>(draw.gain), stat);
        }
    } else if (lootFactory_) {
        if (RUzevivur::ObjectSpawner* s = lootSpawner.Get())
            s->Spawn(lootFactory_->Mushy(draw.reward, draw.rarity), GetTransform().Position(), 1, 0);
    }
    // The stat and gain were drawn before the reward was known, so they are wiped here to keep the
    // returned draw from reporting points that nobody received.
    if (draw.reward != MushyReward::StatsPoints) {
        draw.stat.clear();
        draw.gain = 0;
    }
    Sfx::Play(std::string(Sfx::Jingle::Rewards) + std::to_string(draw.rarity), 1);
    // Rarity 1 maps to MushyRewards1 and rarity 3 to the value two after it, so these ids have to
    // stay consecutive and in order of rarity.
    RUzevivur::Particles::Play(
        static_cast<ParticleId>(static_cast<int>(ParticleId::MushyRewards1) + draw.rarity - 1), at);
    // The slow motion of a rare reward goes in and out at once (the smoothed kind is not built).
    if (draw.rarity == 3) RUzevivur::ZBTime::SlowMotion(SlowMotionScale, SlowMotionDuration, 0, 0);
    return draw;
}

}  // namespace Museum
