#pragma once
// EquipmentSetView: one equipment set of the armory, as a weapon rack or an armour stand. Each
// piece the player owns hangs in its place, the others are missing; the pointer over a set with
// at least one piece lifts its pieces and names the set in the room's info panel.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/SetId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class SpriteRenderer;
}
namespace RUzevivur::UI {
class ZBButtonLite;
}
class EquipmentState;

namespace Museum {

class EquipmentSetView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(EquipmentSetView, RUzevivur::ZBBehaviour)
public:
    /// One renderer per piece, each on an object named after its part ("Helmet", "Hand2", "Sword").
    std::vector<engine::Ref<engine::SpriteRenderer>> parts;
    /// One shadow per part, in the same order.
    std::vector<engine::Ref<engine::SpriteRenderer>> shadows;
    bool isArmorSet = false;

    SetId setId = SetId::Basic;
    /// Each part's resting place within the display, in the order of parts.
    std::vector<engine::Vector3> origin;

    static void Reflect(engine::TypeBuilder<EquipmentSetView>& t);

    /// Fills the display for a set.
    void Set(SetId setId, const EquipmentState& state);
    /// The piece id a part shows: the first side of a pair on the stand, then the set's name.
    static std::string PieceId(const std::string& part, SetId setId, bool armorSet);

    RUzevivur::UI::ZBButtonLite* Button() const { return button_.Get(); }
    /// Whether the display answers the pointer (some piece is owned).
    bool Reacts() const { return reacts_; }

protected:
    void OnDestroy() override;

private:
    void onEnter(engine::SceneObject&);
    void onExit(engine::SceneObject&);

    engine::Ref<RUzevivur::UI::ZBButtonLite> button_;
    bool reacts_ = false;
    bool subscribed_ = false;
};

}  // namespace Museum
