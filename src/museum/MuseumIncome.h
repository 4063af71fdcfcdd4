#pragma once
// MuseumIncome: the hall's purse and income labels. The purse shows what the player's share of
// the museum's income has stocked, in one of five sprites that fill up over a week of days; a
// click empties it and throws the money out as coins (2 to 17, more the fuller it was). The labels
// show the museum's income per day and the player's part of it.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/SpritePool.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Image;
}
namespace RUzevivur {
class ObjectSpawner;
}
namespace RUzevivur::UI {
class AlertIcon;
class ZBButton;
}  // namespace RUzevivur::UI
namespace resources {
class LootFactory;
class MoneyBox;
}  // namespace resources
namespace Town {
class AlertTownState;
}

namespace Museum {

class MuseumStashState;

class MuseumIncome : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MuseumIncome, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* PurseSpritesPath = "Sprites/Purse/";
    static constexpr int SpawnerSortingOrder = 1000;

    engine::Ref<RUzevivur::ObjectSpawner> incomeSpawner;
    engine::Ref<engine::SceneObject> alertRegister;
    engine::Ref<RUzevivur::UI::AlertIcon> alertPurse;

    static void Reflect(engine::TypeBuilder<MuseumIncome>& t);

    void Init(MuseumStashState& stash, resources::LootFactory& lootFactory, Town::AlertTownState& alertState);

    /// The two income labels, from the museum's completion now.
    void UpdateIncomesInfo();
    resources::MoneyBox* PlayerIncome() const { return playerIncome_.Get(); }
    resources::MoneyBox* MuseumIncomeBox() const { return museumIncome_.Get(); }
    RUzevivur::UI::ZBButton* Purse() const { return purse_.Get(); }
    engine::Image* PurseIcon() const { return purseIcon_.Get(); }

    /// The coins a purse of that fill ratio throws: 2 to 17.
    static int CoinsFor(float fillRatio) { return static_cast<int>(fillRatio * 15) + 2; }
    /// The purse sprite's index (0 to 4) for a fill ratio.
    static int SpriteIndexFor(float fillRatio);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void updatePurse();
    void onClickPurse(RUzevivur::UI::ZBButton*);

    engine::ServiceRef<MuseumStashState> stash_;
    engine::ServiceRef<resources::LootFactory> lootFactory_;
    engine::ServiceRef<Town::AlertTownState> alertState_;
    engine::Ref<resources::MoneyBox> museumIncome_;
    engine::Ref<resources::MoneyBox> playerIncome_;
    engine::Ref<RUzevivur::UI::ZBButton> purse_;
    engine::Ref<resources::MoneyBox> purseValue_;
    engine::Ref<engine::Image> purseIcon_;
    std::unique_ptr<RUzevivur::SpritePool> purseSprites_;
    bool subscribed_ = false;
};

}  // namespace Museum
