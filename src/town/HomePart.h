#pragma once
// HomePart: one part of the hero's home. Its object is named after its PartsId; it shows its
// picture once built and its build button while the upgrade menu is open and every part it
// requires stands. Hovering the button previews the part at half transparency; a click asks the
// home to build it (OnTryBuild).

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ids/HomePartsId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class SpriteRenderer;
}
namespace RUzevivur::UI {
class ZBButton;
}
namespace Town {
class ButtonBuild;
}

namespace Home {

class HomePart : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HomePart, RUzevivur::ZBBehaviour)
public:
    using OnTryBuyHandler = engine::Event<HomePart*>;

    /// The parts that must be built before this one.
    std::vector<PartsId> requiredParts;

    static void Reflect(engine::TypeBuilder<HomePart>& t);

    const std::vector<PartsId>& RequiredParts() const { return requiredParts; }
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }
    Town::ButtonBuild* BtnBuild() const { return btnBuild_.Get(); }
    bool Built() const { return built_; }
    bool CanBeBuilt() const { return canBeBuilt_; }

    /// The picture shows exactly when built, the button exactly when it can be built and is not.
    void UpdateView(bool built, bool canBeBuilt);
    /// Shows the picture and plays its build: a 0.5 s fade with shake and flash, then the pop.
    void Build();

    OnTryBuyHandler OnTryBuild;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onClick(RUzevivur::UI::ZBButton*);
    void onEnterBuild(RUzevivur::UI::ZBButton*);
    void onExitBuild(RUzevivur::UI::ZBButton*);
    void showSprite(bool shown);

    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<Town::ButtonBuild> btnBuild_;
    bool built_ = false;
    bool canBeBuilt_ = false;
};

}  // namespace Home
