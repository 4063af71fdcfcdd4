#pragma once
// GraphBuilder: the designers' tool for the world map, on the object under which every stage
// object lies. In the map checker (tools/map_builder) UpdateAll names the stages after their ids
// (combat stages "Combat" + n in hierarchy order, fishing spots "Fishing" + n), sets each button's
// flag icons and writes the balance report: environments used, enemies met, and the armour parts
// and rings each equipment set hands out against what is required. In the game it is only the
// root of the stage objects: UpdateAll does nothing there.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "ids/SetId.h"
#include "library/ZBBehaviour.h"
#include "ids/EquipmentLoot.h"

namespace engine {
class Template;
}
namespace RUzevivur::GraphEditor {
class Vertex;
}

namespace RUzevivur::GraphEditor {

class GraphBuilder : public ZBBehaviour {
    ENGINE_TYPE(GraphBuilder, ZBBehaviour)
public:
    engine::AnimationCurve wavesPerStage;
    engine::AnimationCurve EnemiesPerStage;
    engine::Template* vertexPrefab = nullptr;
    std::string defaultName = "default";
    std::map<EquipmentLoot, int> LootRequired{{EquipmentLoot::Armor, 6}, {EquipmentLoot::Ring, 1}};
    engine::Ref<engine::Text> logEnv, logSet, logArmor, logArmorError, logRing, logRingError, logWarning, logEnemy,
        logEnemyVize;

    static void Reflect(engine::TypeBuilder<GraphBuilder>& t);

    /// The amounts of each set: loot kind to the parts handed out over the map.
    using Amounts = std::map<SetId, std::map<EquipmentLoot, int>>;

    /// The tool runs only where the map is edited (the map checker), never in the game.
    static bool Editing() { return editing_; }
    static void SetEditing(bool editing) { editing_ = editing; }

    /// Every vertex under the tool's object, inactive ones included, in hierarchy order.
    std::vector<Vertex*> AllVertices() const;
    /// Names the new vertex's object defaultName + "New", then UpdateAll.
    void AddVertex(engine::SceneObject& vertex);
    void UpdateAll();

    /// "-" below the required amount, "+" above, "" when it matches (Basic hands out one armour part).
    std::string getError(SetId set, const Amounts& amounts, EquipmentLoot kind) const;
    /// Each stage whose loot is that set and kind: its name + "(" + its count + "), ".
    std::string getStagesContaining(SetId set, EquipmentLoot kind) const;

    /// The nine report panels as written by the last UpdateAll, in this order: LogEnv, LogSet,
    /// LogArmor, LogArmorError, LogRing, LogRingError, LogEnemy, LogEnemyVize, LogWarning.
    static constexpr const char* PanelNames[9] = {"LogEnv",       "LogSet",   "LogArmor",     "LogArmorError", "LogRing",
                                                  "LogRingError", "LogEnemy", "LogEnemyVize", "LogWarning"};
    const std::vector<std::string>& Report() const { return report_; }
    const Amounts& LastAmounts() const { return amounts_; }

private:
    std::vector<engine::Ref<engine::Text>*> panels();

    std::vector<std::string> report_ = std::vector<std::string>(9);
    Amounts amounts_;
    static inline engine::RunVar<bool> editing_{false};
};

}  // namespace RUzevivur::GraphEditor
