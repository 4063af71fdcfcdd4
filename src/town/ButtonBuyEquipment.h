#pragma once
// ButtonBuyEquipment: a card of the blacksmith. It sells the next set of its category (melee,
// range or armour): weapons shown as images, armour on a small Vize figure, the set's name and
// its price. A purchase waits for the hammer's impact (StartForge): the card shakes and glows,
// then throws the set's pieces out as loot; until their popup closes (or, with no popup for them,
// until the last piece is taken) the card is the one purchase in progress, which holds the UI
// input gate.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "ids/EquipmentCategory.h"
#include "ids/SetId.h"
#include "ui/ButtonBuy.h"

class EquipmentState;
namespace engine {
class Image;
class Localize;
}  // namespace engine
namespace AnimationArmature {
class VizeSkin;
}
namespace RUzevivur {
class ObjectSpawner;
class ZBAnimation;
namespace UI {
class PopupEquipment;
}
}  // namespace RUzevivur
namespace resources {
class LootFactory;
class LootManager;
class MoneySettings;
}  // namespace resources
namespace Training {
class TrainingState;
}

namespace Town {

class ButtonBuyEquipment : public RUzevivur::ButtonBuy {
    ENGINE_TYPE(ButtonBuyEquipment, RUzevivur::ButtonBuy)
public:
    /// The seconds the card shakes and glows after the hammer's impact.
    static constexpr float ForgeDuration = 0.8f;
    /// The size of the thrown pieces against their template.
    static constexpr float LootScale = 1.55f;

    EquipmentCategory category = EquipmentCategory::Melee;
    engine::Ref<RUzevivur::ObjectSpawner> equipmentSpawner;
    /// The set on sale (the scene's value stands until the first refresh).
    SetId setId = SetId::Basic;

    static void Reflect(engine::TypeBuilder<ButtonBuyEquipment>& t);

    ButtonBuyEquipment();
    ~ButtonBuyEquipment() override;

    /// Injection. The loot manager tells when the thrown pieces have all been taken.
    void Init(EquipmentState& equipmentState, engine::Ref<resources::MoneySettings> prices,
              Training::TrainingState& trainingState, resources::LootFactory& lootFactory,
              engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment,
              engine::Ref<resources::LootManager> lootManager);

    EquipmentCategory Category() const { return category; }

    /// The buying card, or nullptr when no purchase runs (also once that card is gone).
    static ButtonBuyEquipment* IsBuying() { return isBuying_.Value().Get(); }
    static void SetIsBuying(ButtonBuyEquipment* button) { isBuying_ = button; }

    /// The price of the set of index `setIndex` for a card of `category`: the melee curve for
    /// melee cards, the range curve for every other (armour has no curve of its own).
    static float PriceOf(const resources::MoneySettings& prices, EquipmentCategory category, int setIndex);

    /// Shows the set after `justBought` (a set index; -1: after the last set bought), or the
    /// sold-out card after the last set.
    void updateView2(int justBought);
    /// The hammer's impact: the card shakes and glows, then throws the set.
    void StartForge();

    engine::Image* Fill() const { return fill_.Get(); }
    engine::Image* ImageOf(const std::string& part) const;
    RUzevivur::ZBAnimation* AnimArmor() const { return animArmor_.Get(); }
    engine::Localize* SetLoc() const { return setLoc_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void onBuySuccess() override;

private:
    void onForgeEnd();
    void onClosePopup();
    void onPoolEmpty();
    void showArmor(SetId set);
    void setLocked();

    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<Training::TrainingState> trainingState_;
    engine::ServiceRef<resources::LootFactory> lootFactory_;
    engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment_;
    engine::Ref<resources::LootManager> lootManager_;

    engine::Ref<engine::Localize> setLoc_;
    engine::Ref<engine::Image> fill_;
    engine::Ref<engine::SceneObject> locked_;
    std::map<std::string, engine::Ref<engine::Image>> images_;
    engine::Ref<RUzevivur::ZBAnimation> animArmor_;
    engine::Ref<RUzevivur::ZBAnimation> animArmorShadow_;
    std::unique_ptr<AnimationArmature::VizeSkin> vizeSkin_;
    /// The pieces of this card's purchase are out: the pool emptying ends it.
    bool piecesOut_ = false;

    static inline engine::RunVar<engine::Ref<ButtonBuyEquipment>> isBuying_;
};

}  // namespace Town
