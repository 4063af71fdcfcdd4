#pragma once
// OnEnterSetActive: shows an object while the pointer is over the widget it sits on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace RUzevivur::UI {

class OnEnterSetActive : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
    ENGINE_TYPE(OnEnterSetActive, engine::Component)
public:
    engine::Ref<engine::SceneObject> go;
    bool startActive = false;

    static void Reflect(engine::TypeBuilder<OnEnterSetActive>& t);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Awake() override;
};

}  // namespace RUzevivur::UI
