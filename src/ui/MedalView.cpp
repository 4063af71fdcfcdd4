#include "ui/MedalView.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Icons.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::MedalView)

namespace Training {

void MedalView::Reflect(engine::TypeBuilder<MedalView>& t) {
    t.Field("id", &MedalView::id).Field("button", &MedalView::button);
}

void MedalView::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    find();
}

void MedalView::find() {
    if (found_) return;
    found_ = true;
    // Each image keeps a material of its own, so flashing one medal leaves the others alone.
    medal_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Medal", true);
    icon_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
}

void MedalView::UpdateView(int rank) {
    find();
    Owner().SetActive(rank > 0);
    if (engine::Image* m = medal_.Get()) m->SetSprite(Icons::GetMedal("Medal" + std::to_string(rank)));
    if (engine::Image* i = icon_.Get()) {
        i->SetSprite(Icons::GetMedal("MedalIcon" + std::string(engine::Str(id))));
        i->SetNativeSize();
    }
}

}  // namespace Training
