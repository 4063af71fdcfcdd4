#pragma once
// ButtonMuseumRoom: a door of the museum's hall leading to one of its rooms. Its outline lights
// and its title appears while the pointer is over it. A room whose scene is not in this build
// stays shut: the door shows its closed plate and a press is refused.

#include "engine/core/Ref.h"
#include "ui/ButtonNavigate.h"

namespace RUzevivur::UI {
class TitlePopup;
}

namespace Town {

class ButtonMuseumRoom : public RUzevivur::UI::ButtonNavigate {
    ENGINE_TYPE(ButtonMuseumRoom, RUzevivur::UI::ButtonNavigate)
public:
    engine::Ref<engine::Image> outline;
    engine::Ref<RUzevivur::UI::TitlePopup> title;
    /// Shown while the room is shut.
    engine::Ref<engine::SceneObject> closed;

    static void Reflect(engine::TypeBuilder<ButtonMuseumRoom>& t);

    /// The room's scene is in this build.
    bool IsOpen() const;

    void Enter() override;
    void Exit() override;
    void Click() override;

protected:
    void Start() override;
};

}  // namespace Town
