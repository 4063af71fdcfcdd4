#pragma once
// MushyManager: Mushy's trade of clovers for rewards. Held under the pointer, Mushy takes one
// clover from the player at a time (each feed waits until the last one has nearly ended and its
// loot has been thrown); at the "Pop" of its feeding it draws a rarity (1 to 3) and a reward:
// experience, money, a consumable once the market is open, or stat points on one of the unlocked
// stats unless that would rank the stat up. A rarity-3 reward plays in slow motion.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"
#include "state/Trophy.h"

class HeroState;
class ItemView;
class StatsGain;
namespace engine {
class SceneObject;
}
namespace RUzevivur {
class ObjectSpawner;
}
namespace RUzevivur::UI {
class AlertIcon;
class StatsGainPopUp;
}  // namespace RUzevivur::UI
namespace resources {
class LootFactory;
}
namespace Training {
class TrainingState;
}
namespace Town {
class AlertTownState;
class TownState;
}  // namespace Town

namespace Museum {

class MushyData;
class MushyView;

class MushyManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MushyManager, RUzevivur::ZBBehaviour)
public:
    static constexpr float SlowMotionScale = 0.05f;
    static constexpr float SlowMotionDuration = 0.7f;

    engine::Ref<RUzevivur::ObjectSpawner> lootSpawner;
    engine::Ref<ItemView> cloverSource;
    engine::Ref<RUzevivur::UI::StatsGainPopUp> statsPopUp;
    engine::Ref<RUzevivur::UI::AlertIcon> alert;

    static void Reflect(engine::TypeBuilder<MushyManager>& t);

    void Init(MushyData& data, HeroState& heroState, StatsGain& statsGain, resources::LootFactory& lootFactory,
              Training::TrainingState& trainingState, Town::TownState& townState, Town::AlertTownState& alertState);

    MushyView* View() const { return mushy_.Get(); }

    /// What one draw gave.
    struct Draw {
        int rarity = 1;
        MushyReward reward = MushyReward::Xp;
        std::string stat;  // the stat a stats reward went to ("" when no stat could take one)
        int gain = 0;
    };
    /// The reward draw of a "Pop": counts the clover, draws and hands out the reward.
    Draw PopReward();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onHeld(engine::SceneObject&);
    void onEnter(engine::SceneObject&);
    void onExit(engine::SceneObject&);
    void onPopReward() { PopReward(); }

    engine::ServiceRef<MushyData> data_;
    engine::ServiceRef<HeroState> heroState_;
    engine::ServiceRef<StatsGain> statsGain_;
    engine::ServiceRef<resources::LootFactory> lootFactory_;
    engine::ServiceRef<Training::TrainingState> trainingState_;
    engine::ServiceRef<Town::TownState> townState_;
    engine::ServiceRef<Town::AlertTownState> alertState_;
    engine::Ref<MushyView> mushy_;
    bool subscribed_ = false;
};

}  // namespace Museum
