#pragma once
// MercAvatar: the hired mercenary's portrait. It stands only while a contract runs: it pops in
// when a mercenary is hired, out when the contract has run out, and shifts to make room for the
// pet's portrait beside it.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ui/AllyAvatar.h"

namespace engine {
class ScreenSkeleton;
}
namespace RUzevivur {
class ZBAnimation;
}
namespace Pet {
class PetState;
}

namespace Merc {

class MercState;
class MercStateStru;

class MercAvatar : public RUzevivur::UI::AllyAvatar {
    ENGINE_TYPE(MercAvatar, RUzevivur::UI::AllyAvatar)
public:
    void Init(MercState& mercState, Pet::PetState& petState);

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onMercHired();
    void onMercChanged(MercStateStru&);
    void onPetSwitch();
    void applySkin();

    engine::ServiceRef<MercState> mercState_;
    engine::ServiceRef<Pet::PetState> petState_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    bool subscribed_ = false;
};

}  // namespace Merc
