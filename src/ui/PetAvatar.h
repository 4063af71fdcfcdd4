#pragma once
// PetAvatar: the equipped pet's portrait with its experience. It stands only while a pet is
// equipped: it pops in when one is equipped, shows that pet framed by its kind's place, and pops
// out when none is.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/NpcId.h"
#include "ui/AllyAvatar.h"

namespace RUzevivur {
class ZBAnimation;
}
namespace resources {
class XpPetView;
}

namespace Pet {

class PetData;
class PetState;

class PetAvatar : public RUzevivur::UI::AllyAvatar {
    ENGINE_TYPE(PetAvatar, RUzevivur::UI::AllyAvatar)
public:
    void Init(PetData& petData, PetState& petState);

    /// Shows that pet in the portrait; nothing for None.
    void UpdateSkin(NpcId id);

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    resources::XpPetView* XpView() const { return xpPetView_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onPetSwitch();

    engine::ServiceRef<PetData> petData_;
    engine::ServiceRef<PetState> petState_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<resources::XpPetView> xpPetView_;
    bool subscribed_ = false;
};

}  // namespace Pet
