#pragma once
// ButtonNavigate: a button that goes to a scene through the scene navigator. With the target None
// a press only raises Clicked; while the map's camera travels to a new objective a press does
// nothing at all.

#include "library/IScenesManager.h"
#include "ids/ScenesId.h"
#include "engine/core/Service.h"
#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class ButtonNavigate : public ZBButton {
    ENGINE_TYPE(ButtonNavigate, ZBButton)
public:
    using ScenesManagerType = IScenesManager<ScenesId>;

    ScenesId targetScene = ScenesId::None;
    bool transition = true;
    float transitionDelay = -1;
    float transitionDuration = -1;

    static void Reflect(engine::TypeBuilder<ButtonNavigate>& t);

    /// Injection: the scene navigator.
    void Init(ScenesManagerType* gameManager) { gameManager_ = gameManager; }

    ScenesId TargetScene() const { return targetScene; }
    void SetTargetScene(ScenesId scene) { targetScene = scene; }
    /// Goes to the target scene (nothing for None).
    void Navigate();

protected:
    void Start() override;
    void Click() override;

private:
    engine::ServiceRef<ScenesManagerType> gameManager_;
};

}  // namespace RUzevivur::UI
