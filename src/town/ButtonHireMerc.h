#pragma once
// ButtonHireMerc: a mercenary's card in the tavern. It shows the mercenary in its fighting stance
// (frozen on its first pose, played at half speed under the pointer), its name, its relation
// level, its state (free, hired with the fights left, resting with the days left) and the hire
// price; a purchase pays the price, and its help button has the mercenary tell its attacks.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/NpcId.h"
#include "ui/ButtonBuy.h"

namespace engine {
class Localize;
class ScreenSkeleton;
class Text;
}  // namespace engine
namespace RUzevivur {
class ZBAnimation;
namespace Animation {
class ZBSkin;
}
}  // namespace RUzevivur
namespace Merc {
class MercState;
class MercStateStru;
}  // namespace Merc

namespace Town {

class ButtonHireMerc : public RUzevivur::ButtonBuy {
    ENGINE_TYPE(ButtonHireMerc, RUzevivur::ButtonBuy)
public:
    static constexpr const char* MercAnimTween = "MercAnimBackId";
    static constexpr const char* TermRelation = "Town/Tavern/MercRelation";
    static constexpr const char* TermResting = "Town/Tavern/Resting";
    static constexpr const char* TermRestLeft = "Town/Tavern/RestLeft";
    static constexpr const char* TermHired = "Town/Tavern/Hired";
    static constexpr const char* TermCombatLeft = "Town/Tavern/CombatLeft";

    /// Injection: the mercenaries' records, read through the card's id.
    void Init(Merc::MercState& mercState);

    /// Fills the card for a mercenary.
    void Set(NpcId id, RUzevivur::Animation::ZBSkin* skin, float priceValue);
    /// Refreshes the card: it can be bought only when `mightBeHired` holds (and the purse pays).
    void UpdateView(bool mightBeHired);

    NpcId Id() const { return id_; }
    RUzevivur::UI::ZBButton* Help() const { return help_.Get(); }
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    engine::Localize* NameText() const { return nameText_.Get(); }
    engine::Localize* Relation() const { return relation_.Get(); }
    engine::Localize* Status() const { return status_.Get(); }
    engine::Text* StatusDuration() const { return statusDuration_.Get(); }
    /// The mercenary's record, or nullptr.
    Merc::MercStateStru* State() const;
    /// The id of the tween that brings the figure back to a whole second.
    std::string AnimTweenId() const { return std::string(MercAnimTween) + std::string(engine::Str(id_)); }

protected:
    void Start() override;
    void OnDestroy() override;
    void Enter() override;
    void Exit() override;
    void onBuySuccess() override;

private:
    void findParts();
    void applyLook();

    engine::ServiceRef<Merc::MercState> mercState_;
    engine::Ref<engine::Localize> nameText_;
    engine::Ref<engine::Localize> relation_;
    engine::Ref<engine::Localize> status_;
    engine::Ref<engine::Text> statusDuration_;
    engine::Ref<RUzevivur::UI::ZBButton> help_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<engine::ScreenSkeleton> skeletonGraphic_;
    RUzevivur::Animation::ZBSkin* skin_ = nullptr;  // NpcSkinData's, lives for the run
    NpcId id_ = NpcId::None;
    float priceValue_ = 0;
    bool started_ = false;
};

}  // namespace Town
