#pragma once
// XpPetView: the equipped pet's experience display; it reloads the pet's total when it starts.

#include "state/XpPet.h"
#include "engine/core/Service.h"
#include "ui/XpViewBase.h"

namespace resources {

class XpPetView : public XpViewBase {
    ENGINE_TYPE(XpPetView, XpViewBase)
public:
    void Init(XpPet& xp) {
        SetXp(xp);
        pet_ = &xp;
    }

protected:
    void Start() override {
        XpViewBase::Start();
        if (pet_) pet_->UpdateXp();
    }

private:
    engine::ServiceRef<XpPet> pet_;
};

}  // namespace resources
