#pragma once
// MainRoom: what the scenes of the town's buildings share: the child "UI" shown when the scene
// starts, the characters who stand in it, and the back button to the town (a ButtonNavigate of the
// scene). The scene controllers of the blacksmith, the tavern, the market and the museum are
// rooms; their shops and halls build on them.

#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"

namespace Town {

class NpcTown;

class MainRoom : public MainBase {
    ENGINE_TYPE(MainRoom, MainBase)
public:
    /// The child "UI", shown when the scene starts.
    engine::SceneObject* Ui() const { return ui_.Get(); }
    /// The room's characters among its children (inactive ones included), in scene order.
    NpcTown* Npc(size_t index = 0) const;
    size_t NpcCount() const { return npcs_.size(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::SceneObject> ui_;
    std::vector<engine::Ref<NpcTown>> npcs_;
};

}  // namespace Town
