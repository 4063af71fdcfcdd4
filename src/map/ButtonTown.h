#pragma once
// ButtonTown: the way back to the town from the map. It fades in once the town has left the
// camera's view (its arrow pointing at the town, its quest marker along) and out when the town
// comes back into view; it answers clicks only while fully shown.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/ButtonNavigate.h"

namespace Map {

class ButtonTown : public RUzevivur::UI::ButtonNavigate {
    ENGINE_TYPE(ButtonTown, RUzevivur::UI::ButtonNavigate)
public:
    static constexpr float FadeInDuration = 0.3f;
    static constexpr float FadeOutDuration = 0.07f;

    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> town;
    engine::Ref<engine::CanvasGroup> global;
    engine::Ref<engine::SceneObject> alertQuest;

    ButtonTown();
    static void Reflect(engine::TypeBuilder<ButtonTown>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool canInteract() const;

    bool fadingOut_ = false;
};

}  // namespace Map
