#pragma once
// HeroAvatar: the top bar's portrait of the hero in its current skin, with the experience bar and
// three alert buttons (unspent stat points, new equipment, unspent skill points). The portrait
// and the alerts open the hero menu (the alerts on their tab); a level-up, new equipment or new
// skill points pop the matching alert.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "state/EquipmentState.h"
#include "ui/ZBUIElement.h"

class AlertHeroState;
class ItemState;
class SkillState;
namespace resources {
class XpHero;
}
namespace AnimationArmature {
class VizeSkin;
}
namespace engine {
class ScreenSkeleton;
}
namespace RUzevivur {
class ZBAnimation;
namespace UI {
class ZBButton;
class Bar;
}  // namespace UI
}  // namespace RUzevivur

namespace Hero {

class HeroAvatar : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(HeroAvatar, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<RUzevivur::UI::ZBButton> alertStats;
    engine::Ref<RUzevivur::UI::ZBButton> alertInventory;
    engine::Ref<RUzevivur::UI::ZBButton> alertSkill;

    static void Reflect(engine::TypeBuilder<HeroAvatar>& t);

    void Init(engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin, EquipmentState& equipmentState,
              ItemState& itemState, resources::XpHero& xpHero, AlertHeroState& alertState, SkillState& skillState);

    /// Enables or disables the portrait and the alerts, and hides every alert with `hideAlert`.
    void SetInteraction(bool enableButtons, bool hideAlert);
    /// Whether a click on the portrait opens the hero menu now: always outside the tutorial,
    /// during it only at its hero-menu steps.
    static bool PortraitOpensMenu();
    /// The inventory sub-tab an alert opens: the first category with news (rings last).
    static int InventoryTabFor(const EquipmentNews& news) { return news.Melee ? 0 : news.Armor ? 1 : news.Range ? 2 : 3; }

    RUzevivur::UI::ZBButton* Button() const { return button.Get(); }
    /// The avatar shown now (the last one enabled), or nullptr.
    static HeroAvatar* Shown() { return shown_.Get(); }
    RUzevivur::ZBAnimation* Anim() const { return anim.Get(); }
    RUzevivur::UI::Bar* XpBar() const { return xpBar.Get(); }
    bool HideAlert() const { return hideAlert; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void updateAlert();
    void popAlert(RUzevivur::UI::ZBButton* alert);
    void onClickStats(RUzevivur::UI::ZBButton*);
    void onClickInventory(RUzevivur::UI::ZBButton*);
    void onClickSkill(RUzevivur::UI::ZBButton*);
    void onClickPortrait(RUzevivur::UI::ZBButton*);
    void onLevelUp();
    void onAcquired();
    void onUnlocked();
    void onEarnedPoints();
    void subscribe(bool add);

    engine::Ref<RUzevivur::UI::ZBButton> button;
    engine::Ref<RUzevivur::ZBAnimation> anim;
    engine::Ref<engine::ScreenSkeleton> skeletonGraphic;
    engine::Ref<RUzevivur::UI::Bar> xpBar;
    bool hideAlert = false;
    bool subscribed_ = false;
    static inline engine::Ref<HeroAvatar> shown_;
    engine::ServiceRef<AnimationArmature::VizeSkin> skin;
    engine::ServiceRef<ItemState> itemState;
    engine::ServiceRef<EquipmentState> equipmentState;
    engine::ServiceRef<resources::XpHero> xpHero;
    engine::ServiceRef<AlertHeroState> alertState;
    engine::ServiceRef<SkillState> skillState;
};

}  // namespace Hero
