/*
 * Numbers and names the map's stages and tallies what they hold into text panels. UpdateAll does
 * it in one pass over the vertices: it fills the curves, counts and loot amounts, renames the
 * objects, then sorts the counts and writes the report. getError turns the loot amounts into marks
 * against LootRequired. Outside editing mode UpdateAll returns at once, so names, curves and
 * report stay as they were.
 */
#include "map/GraphBuilder.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "library/Graph.h"
#include "library/ZBExtWorldObject.h"
#include "map/StageButton.h"
#include "state/StageDataBehaviour.h"

ENGINE_REGISTER(RUzevivur::GraphEditor::GraphBuilder)

namespace RUzevivur::GraphEditor {

using Map::StageDataBehaviour;

void GraphBuilder::Reflect(engine::TypeBuilder<GraphBuilder>& t) {
    t.Field("wavesPerStage", &GraphBuilder::wavesPerStage)
        .Field("EnemiesPerStage", &GraphBuilder::EnemiesPerStage)
        .Field("vertexPrefab", &GraphBuilder::vertexPrefab)
        .Field("defaultName", &GraphBuilder::defaultName)
        .Field("logEnv", &GraphBuilder::logEnv)
        .Field("logSet", &GraphBuilder::logSet)
        .Field("logArmor", &GraphBuilder::logArmor)
        .Field("logArmorError", &GraphBuilder::logArmorError)
        .Field("logRing", &GraphBuilder::logRing)
        .Field("logRingError", &GraphBuilder::logRingError)
        .Field("logWarning", &GraphBuilder::logWarning)
        .Field("logEnemy", &GraphBuilder::logEnemy)
        .Field("logEnemyVize", &GraphBuilder::logEnemyVize);
}

std::vector<Vertex*> GraphBuilder::AllVertices() const { return Owner().GetComponentsInChildren<Vertex>(true); }

// The temporary name starts with defaultName, so UpdateAll can replace it: with a number for a
// combat stage, or with the target scene's name. Outside editing mode the "New" name stays.
void GraphBuilder::AddVertex(engine::SceneObject& vertex) {
    vertex.SetName(defaultName + "New");
    UpdateAll();
}

// The order must match PanelNames and report_, because UpdateAll uses one index for all three. It
// differs from the order of the fields in Reflect.
std::vector<engine::Ref<engine::Text>*> GraphBuilder::panels() {
    return {&logEnv, &logSet, &logArmor, &logArmorError, &logRing, &logRingError, &logEnemy, &logEnemyVize, &logWarning};
}

void GraphBuilder::UpdateAll() {
    if (!editing_ || IsDestroyed()) return;

    EnemiesPerStage = engine::AnimationCurve();
    // Both curves are rebuilt from nothing on each run. These two keys lie at negative times,
    // clear of the stage keys, which start at 0.
    EnemiesPerStage.AddKey(-0.1f, 0);
    EnemiesPerStage.AddKey(-0.2f, 10);
    wavesPerStage = engine::AnimationCurve();
    wavesPerStage.AddKey(-0.1f, 0);
    wavesPerStage.AddKey(-0.2f, 8);

    // Panels not set are looked up by the names of their scene objects.
    std::vector<engine::Ref<engine::Text>*> refs = panels();
    const engine::Scene& scene = Owner().GetScene();
    // The search through the scene roots stops at the first match, and a panel that is already set
    // is never looked up again.
    for (size_t i = 0; i < refs.size(); ++i)
        for (size_t r = 0; r < scene.RootCount() && !refs[i]->Get(); ++r)
            if (engine::Text* found = ZBExtWorldObject::GetComponentNamed<engine::Text>(*scene.Root(r), PanelNames[i], true))
                *refs[i] = found;
    // The references below point into this vector, so it must not be assigned or resized until the
    // report is finished. The last entry has no reference and stays empty, which clears the
    // LogWarning panel.
    report_ = {"ENVIRONMENT\n", "SET\n", "A\n", "\n", "R\n", "\n", "ENEMIES\n", "ENEMIES VIZE\n", ""};
    std::string& env = report_[0];
    std::string& set = report_[1];
    std::string& armor = report_[2];
    std::string& armorError = report_[3];
    std::string& ring = report_[4];
    std::string& ringError = report_[5];
    std::string& enemy = report_[6];
    std::string& enemyVize = report_[7];

    std::map<Map::EnvironmentId, int> envCount;
    // Starting each environment at 0 makes the unused ones appear in the report as "0 x ...".
    for (Map::EnvironmentId e : engine::EnumValues<Map::EnvironmentId>()) envCount[e] = 0;
    std::vector<std::pair<std::string, int>> enemyCount;
    for (NpcId n : engine::EnumValues<NpcId>()) enemyCount.emplace_back(std::string(engine::Str(n)), 0);
    amounts_.clear();
    for (SetId s : engine::EnumValues<SetId>())
        for (EquipmentLoot k : engine::EnumValues<EquipmentLoot>())
            if (k != EquipmentLoot::None) amounts_[s][k] = 0;

    // Each counter advances only when a stage takes its number, so the numbers have no gaps.
    // Combat, fishing, combat in hierarchy order become defaultName + "0", "Fishing0" and
    // defaultName + "1".
    int counter = 0, fishingCounter = 0;
    for (Vertex* v : AllVertices()) {
        StageDataBehaviour* d = v->GetComponent<StageDataBehaviour>();
        Map::StageButton* button = v->GetComponent<Map::StageButton>();
        // A vertex without stage data keeps its name and adds nothing to the report.
        if (!d) continue;
        if (d->LootType() != EquipmentLoot::None) amounts_[d->LootId()][d->LootType()] += d->LootNb();
        if (d->Combat()) {
            wavesPerStage.AddKey(static_cast<float>(counter), static_cast<float>(d->Waves().size()));
            ++envCount[d->Environment()];
            int names = 0;
            for (const Map::CombatWave& w : d->Waves())
                for (const std::string& name : w.EnemiesString) {
                    ++names;
                    // A name that matches no NpcId still counts towards EnemiesPerStage but is
                    // missing from the enemy lists.
                    auto it = std::find_if(enemyCount.begin(), enemyCount.end(),
                                           [&](const auto& e) { return e.first == name; });
                    if (it != enemyCount.end()) ++it->second;
                }
            EnemiesPerStage.AddKey(static_cast<float>(counter), static_cast<float>(names));
        }
        // GraphManager uses the object's name as the stage id, so reordering combat stages in the
        // hierarchy changes their ids. The test flag is checked first, which keeps test stages out
        // of the numbering.
        engine::SceneObject& o = v->Owner();
        if (d->CombatTest() != 0) {
            o.SetName("CombatTest");
        } else if (d->Combat()) {
            o.SetName(defaultName + std::to_string(counter));
            ++counter;
        } else if (d->TargetScene() == ScenesId::Fishing) {
            o.SetName("Fishing" + std::to_string(fishingCounter));
            // Other stages are renamed only while they still carry a default name, so a name given
            // by hand survives.
            ++fishingCounter;
        } else if (o.Name().starts_with(defaultName)) {
            o.SetName(std::string(engine::Str(d->TargetScene())));
        }
        if (button) button->SetIcon(d->FlagCut(), d->Combat(), d->TargetScene());
    }

    std::vector<std::pair<Map::EnvironmentId, int>> envs(envCount.begin(), envCount.end());
    // Sorted from rarest to most used; the stable sort leaves equal counts in the map's key order.
    std::stable_sort(envs.begin(), envs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [e, n] : envs)
        if (e != Map::EnvironmentId::None) env += std::to_string(n) + " x " + std::string(engine::Str(e)) + "\n";

    std::stable_sort(enemyCount.begin(), enemyCount.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Enemies never met are dropped here, unlike unused environments, and so are the listed names
    // and any containing "Boss". The rest split by prefix: "Vize" is cut off after four letters,
    // so "VizeX" is listed as "X" in the second panel.
    for (const auto& [name, n] : enemyCount) {
        if (n == 0 || name.starts_with("VizeMerc") || name == "Pupsy" || name == "None" || name == "Trainer" ||
            name == "Zaze" || name == "VizeMarisse" || name.find("Boss") != std::string::npos)
            continue;
        if (name.starts_with("Vize"))
            enemyVize += std::to_string(n) + " x " + name.substr(4) + "\n";
        else
            enemy += std::to_string(n) + " x " + name + "\n";
    }

    // Each set adds exactly one line to all five panels, even when getError returns nothing. With
    // the one-line headings this keeps the rows level across the panels.
    for (SetId s : engine::EnumValues<SetId>()) {
        set += std::string(engine::Str(s)) + "\n";
        armor += std::to_string(amounts_[s][EquipmentLoot::Armor]) + "\n";
        ring += std::to_string(amounts_[s][EquipmentLoot::Ring]) + "\n";
        armorError += getError(s, amounts_, EquipmentLoot::Armor) + "\n";
        ringError += getError(s, amounts_, EquipmentLoot::Ring) + "\n";
    }

    // A panel that was not found is skipped, but its text can still be read through Report().
    for (size_t i = 0; i < refs.size(); ++i)
        if (engine::Text* t = refs[i]->Get()) t->SetText(report_[i]);
}

// A set or kind absent from the amounts counts as 0. With the default requirement of 6 armour
// parts, 5 gives "-", 6 gives "" and 7 gives "+". Basic needs exactly one armour part, while its
// rings follow the general rule.
std::string GraphBuilder::getError(SetId set, const Amounts& amounts, EquipmentLoot kind) const {
    int n = 0;
    if (auto s = amounts.find(set); s != amounts.end())
        if (auto k = s->second.find(kind); k != s->second.end()) n = k->second;
    if (kind == EquipmentLoot::Armor && set == SetId::Basic) {
        if (n <= 0) return "-";
        if (n != 1) return "+";
        return "";
    }
    auto req = LootRequired.find(kind);
    // A kind with no entry in LootRequired requires 0, so any part handed out shows as "+".
    const int required = req != LootRequired.end() ? req->second : 0;
    if (n < required) return "-";
    if (n > required) return "+";
    return "";
}

// Scans the hierarchy afresh on each call and uses the objects' current names, so after UpdateAll
// the result shows the new numbering.
std::string GraphBuilder::getStagesContaining(SetId set, EquipmentLoot kind) const {
    std::string out;
    for (Vertex* v : AllVertices())
        if (const StageDataBehaviour* d = v->GetComponent<StageDataBehaviour>())
            if (d->LootId() == set && d->LootType() == kind)
                out += v->Owner().Name() + "(" + std::to_string(d->LootNb()) + "), ";
    return out;
}

}  // namespace RUzevivur::GraphEditor
