// The stage graph builder: its names, icons and balance report, over a small hand-made map and
// over the authored one.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "library/Graph.h"
#include "map/GraphBuilder.h"
#include "map/StageButton.h"
#include "state/StageDataBehaviour.h"

namespace {

using RUzevivur::GraphEditor::GraphBuilder;

// Runs the stage graph builder over a root object that holds either a few hand-made stages or the
// authored map, and checks what UpdateAll leaves behind: the names of the vertices and the panels
// of the balance report. The builder is a component of that root and works on the stages below it,
// so tests with hand-made stages first hang the chapter under the root. UpdateAll acts only while
// the static editing flag is on; the fixture switches it on and off again.
class Builder : public ::testing::Test {
protected:
    Builder() {
        root = engine::SceneObject::Create("Stages");
        builder = root->AddComponent<GraphBuilder>();
        builder->defaultName = "Combat";
        GraphBuilder::SetEditing(true);
    }
    // The flag is static and outlives the builder, so it is cleared for the tests that run next.
    ~Builder() override { GraphBuilder::SetEditing(false); }
    // Adds a stage to the chapter with the two components the builder works with, a vertex and the
    // stage data. The order of calls is the hierarchy order and so decides the numbers; the
    // returned data lets a test set more.
    Map::StageDataBehaviour* Stage(const std::string& name, bool combat, ScenesId target = ScenesId::None) {
        engine::SceneObject* o = engine::SceneObject::Create(name, chapter);
        o->AddComponent<RUzevivur::GraphEditor::Vertex>();
        auto* d = o->AddComponent<Map::StageDataBehaviour>();
        d->SetCombat(combat);
        d->SetTargetScene(target);
        return d;
    }
    std::string Report(size_t panel) const { return builder->Report()[panel]; }

    engine::testing::Harness h;
    engine::SceneObject* root = nullptr;
    // Built after the harness, which is declared above it, and without a parent, so it stays out
    // of the authored map's test, which never attaches it.
    engine::SceneObject* chapter = engine::SceneObject::Create("Chapter1", nullptr);
    GraphBuilder* builder = nullptr;
};

TEST_F(Builder, NamesStagesInHierarchyOrder) {
    chapter->SetParent(root);
    Stage("default", false, ScenesId::Town);
    Stage("Whatever", true);
    // Comes out as CombatTest and uses up no number: the fight two stages further on still becomes
    // Combat1.
    Stage("CombatNew", true)->SetCombatTest(1);
    Stage("Pond", false, ScenesId::Fishing);
    Stage("Another", true);
    // Neither a fight nor a fishing spot, but its name begins with the default name "Combat", so
    // it becomes Town after its scene. The stage called "default" has the same target and keeps
    // its name.
    Stage("CombatOld", false, ScenesId::Town);
    Stage("Lake", false, ScenesId::Fishing);
    builder->UpdateAll();
    std::vector<std::string> names;
    for (auto* v : builder->AllVertices()) names.push_back(v->Owner().Name());
    // The test stage keeps its name without taking a number; a stage named after the default
    // name that is neither fight nor spot takes its scene's name.
    EXPECT_EQ(names, (std::vector<std::string>{"default", "Combat0", "CombatTest", "Fishing0", "Combat1", "Town",
                                               "Fishing1"}));
    EXPECT_EQ(builder->wavesPerStage.Keys().size(), 2u + 3u);
}

TEST_F(Builder, TheSetColumnsFlagTooFewAndTooMany) {
    chapter->SetParent(root);
    struct Case {
        SetId set;
        EquipmentLoot kind;
        // Each number is the loot of one stage, and their sum is judged. Leather armour is right
        // at 6: {2, 2, 1} gives 5 and a minus, {3, 2, 2} gives 7 and a plus. A Leather ring and
        // Basic armour are right at 1.
        std::vector<int> lootNbs;
        const char* mark;
    };
    const Case cases[] = {
        {SetId::Leather, EquipmentLoot::Armor, {2, 2, 1}, "-"},
        {SetId::Leather, EquipmentLoot::Armor, {2, 2, 2}, ""},
        {SetId::Leather, EquipmentLoot::Armor, {3, 2, 2}, "+"},
        {SetId::Leather, EquipmentLoot::Ring, {1}, ""},
        {SetId::Leather, EquipmentLoot::Ring, {}, "-"},
        {SetId::Basic, EquipmentLoot::Armor, {1}, ""},
        {SetId::Basic, EquipmentLoot::Armor, {}, "-"},
        {SetId::Basic, EquipmentLoot::Armor, {2}, "+"},
    };
    for (const Case& c : cases) {
        GraphBuilder::Amounts amounts;
        // An empty list enters nothing, so getError also meets amounts that lack the set and the
        // kind altogether, and has to read that as too few.
        for (int n : c.lootNbs) amounts[c.set][c.kind] += n;
        EXPECT_EQ(builder->getError(c.set, amounts, c.kind), c.mark)
            << engine::Str(c.set) << " " << engine::Str(c.kind) << " " << c.lootNbs.size();
    }
    // From the stages themselves: a stage without loot adds nothing whatever its count.
    auto* armour = Stage("A", true);
    armour->SetLootId(SetId::Iron);
    armour->SetLootType(EquipmentLoot::Armor);
    armour->SetLootNb(5);
    auto* none = Stage("B", true);
    none->SetLootId(SetId::Iron);
    none->SetLootType(EquipmentLoot::None);
    none->SetLootNb(4);
    builder->UpdateAll();
    EXPECT_EQ(builder->LastAmounts().at(SetId::Iron).at(EquipmentLoot::Armor), 5);
    // The list uses the names given by UpdateAll, so stage "A" appears as Combat0, with its count
    // in brackets and a comma and space after each entry.
    EXPECT_EQ(builder->getStagesContaining(SetId::Iron, EquipmentLoot::Armor), "Combat0(5), ");
    // Only one stage gives any loot here, so the panel has to show a shortage somewhere.
    EXPECT_NE(Report(3).find("-"), std::string::npos);
}

TEST_F(Builder, DoesNothingInTheGame) {
    chapter->SetParent(root);
    Stage("Whatever", true);
    // Switched off after the stage is made, because the fixture's constructor switched it on.
    // UpdateAll must then leave the name alone.
    GraphBuilder::SetEditing(false);
    builder->UpdateAll();
    EXPECT_EQ(builder->AllVertices().front()->Owner().Name(), "Whatever");
}

TEST_F(Builder, TheAuthoredMapIsNamedInOrderAndBalanced) {
    engine::SceneObject* stages = engine::Instantiate("Map/Stages", root);
    ASSERT_NE(stages, nullptr);
    std::vector<std::string> before;
    // The names are taken before the update, so the comparison further down shows that renaming
    // the authored map changes nothing.
    for (auto* v : builder->AllVertices()) before.push_back(v->Owner().Name());
    builder->UpdateAll();
    std::vector<std::string> after, combats;
    for (auto* v : builder->AllVertices()) {
        after.push_back(v->Owner().Name());
        if (v->GetComponent<Map::StageDataBehaviour>()->Combat()) combats.push_back(v->Owner().Name());
    }
    EXPECT_EQ(after, before) << "the stage ids are the builder's names";
    ASSERT_EQ(combats.size(), 87u);
    // The numbers run from 0 to 86 in vertex order, without a gap.
    for (size_t i = 0; i < combats.size(); ++i) EXPECT_EQ(combats[i], "Combat" + std::to_string(i));
    // Either mark anywhere in the panel means some amount is off; panel 1 is printed along with it
    // on failure.
    EXPECT_EQ(Report(3).find_first_of("-+"), std::string::npos) << Report(1) << Report(3);
    EXPECT_EQ(Report(5).find_first_of("-+"), std::string::npos) << Report(1) << Report(5);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the panel begins with that heading.
    EXPECT_EQ(Report(0).rfind("ENVIRONMENT\n", 0), 0u);

    // Every stage is whole (definition, vertex, button, links that resolve) and the road from the
    // town reaches every one of them.
    std::map<std::string, std::vector<std::string>> links;
    for (auto* d : root->GetComponentsInChildren<Map::StageDataBehaviour>(true)) {
        const std::string& id = d->Owner().Name();
        auto* v = d->GetComponent<RUzevivur::GraphEditor::Vertex>();
        ASSERT_NE(v, nullptr) << id;
        EXPECT_NE(d->GetComponent<Map::StageButton>(), nullptr) << id;
        EXPECT_EQ(d->Owner().Tag(), "MapStage") << id;
        for (const auto& n : v->Neighbors()) {
            // Stops the test before an empty reference is followed on the next line.
            ASSERT_TRUE(n) << "a link of " << id << " resolves to no vertex";
            links[id].push_back(n->Owner().Name());
        }
    }
    std::set<std::string> reached{"Town"};
    std::vector<std::string> open{"Town"};
    // A depth-first walk along the links. A name is pushed only when it is new to the reached set,
    // so loops in the map cannot keep the walk going.
    while (!open.empty()) {
        const std::string id = open.back();
        open.pop_back();
        // A stage without links gets an empty list here, which simply ends that branch.
        for (const std::string& n : links[id])
            if (reached.insert(n).second) open.push_back(n);
    }
    // 87 of these are the fights counted above, which leaves 7 for the town and the other places.
    EXPECT_EQ(reached.size(), 94u);
}

}  // namespace
