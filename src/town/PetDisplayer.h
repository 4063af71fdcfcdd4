#pragma once
// PetDisplayer: one tamed pet standing on its spot of the garden: its figure idling, its hit area
// (the child image "Clickable"), its button and the "new" marker shown until it is first clicked.

#include "engine/core/Ref.h"
#include "ids/NpcId.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
class ScreenSkeleton;
}  // namespace engine
namespace RUzevivur {
class ZBAnimation;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

namespace Pet {

class PetDisplayer : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(PetDisplayer, RUzevivur::UI::ZBUIElement)
public:
    NpcId Id = NpcId::None;

    RUzevivur::UI::ZBButton* Button() const { return button_.Get(); }
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    engine::ScreenSkeleton* SkelGraph() const { return skelGraph_.Get(); }
    engine::Image* Clickable() const { return clickable_.Get(); }
    /// The "new" marker (the child "Alert").
    engine::SceneObject* Alert() const { return alert_.Get(); }

    /// Shows the pet: its figure in its idle, its skin when its kind has one.
    void Set(NpcId id);
    /// Gives the pet up: no more clicks, the figure fades out over a second, then the object goes.
    void Release();
    /// Fills the figure white at `intensity` (0: its own colours).
    void SetFill(float intensity);

protected:
    void Awake() override;

private:
    void findParts();

    engine::Ref<RUzevivur::UI::ZBButton> button_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<engine::ScreenSkeleton> skelGraph_;
    engine::Ref<engine::Image> clickable_;
    engine::Ref<engine::SceneObject> alert_;
};

}  // namespace Pet
