// The stage table built from the real stage content "Map/Stages", the checks of that content, and
// the stage states read against it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/testing/Harness.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"

using engine::LogLevel;
using Map::StageState;

namespace {

std::vector<Map::StageDataBehaviour*> Definitions(engine::SceneObject& root) {
    return root.GetComponentsInChildren<Map::StageDataBehaviour>(true);
}

class StagesTest : public ::testing::Test {
protected:
    StagesTest() {
        root = engine::Instantiate("Map/Stages");
        if (root) table.StoreBehaviourData(Definitions(*root));
        for (const auto& e : h.Logs().Entries()) ADD_FAILURE() << e.message;
        state.SetState(Map::StagesState::DefaultStateClean());
        state.Init(table);
    }

    Map::StageDataStru& Stage(const std::string& id) {
        Map::StageDataStru* s = table.Get(id);
        if (!s) throw std::runtime_error("no stage " + id);
        return *s;
    }

    engine::testing::Harness h;
    engine::SceneObject* root = nullptr;
    Map::StageData table;
    Map::StagesState state;
};

// The designers' stage content, as the map, combat and the dialogs rely on it.
TEST_F(StagesTest, StageContentHoldsTogether) {
    ASSERT_NE(root, nullptr);

    // Ids in hierarchy order: the town first, then fishing spots and fights; no test stage.
    std::vector<std::string> ids;
    for (const auto& [id, s] : *table.Data()) ids.push_back(id);
    ASSERT_EQ(ids.size(), 94u);
    EXPECT_EQ(ids.front(), "Town");
    EXPECT_EQ(Stage("Town").Chapter(), "Chapter1");
    EXPECT_EQ(table.Get("CombatTest"), nullptr);
    EXPECT_EQ(table.TotalNbChapter(), 6);
    for (int c = 1; c <= 6; ++c) EXPECT_NE(table.Chapters().Find("Chapter" + std::to_string(c)), nullptr) << c;
    ASSERT_EQ(table.TotalNbCombat(), 87);
    for (int n = 0; n < 87; ++n) EXPECT_TRUE(Stage("Combat" + std::to_string(n)).Combat()) << n;
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Stage("Fishing" + std::to_string(n)).TargetScene(), ScenesId::Fishing);
    EXPECT_EQ(Stage("Town").TargetScene(), ScenesId::Town);

    // Fights are numbered in hierarchy order, so a chapter's last fight is its highest number.
    int lastNum = -1;
    std::map<std::string, std::string> lastFightOfChapter;
    std::map<SetId, std::pair<int, int>> loot;  // set -> (armour parts, rings)
    std::set<NpcId> fought;
    std::set<NpcId> mercsAlone;
    int storyBosses = 0, trios = 0, boneStaffLeads = 0, stageDialogs = 0;
    for (const auto& [id, s] : *table.Data()) {
        EXPECT_NE(s->Environment(), Map::EnvironmentId::None) << id;
        EXPECT_TRUE(engine::Localization::Has(s->TitleTerm())) << id;
        if (!s->Combat()) {
            EXPECT_TRUE(s->Waves().empty()) << id;
            continue;
        }
        EXPECT_EQ(s->CombatNum(), lastNum + 1) << id;
        lastNum = s->CombatNum();
        lastFightOfChapter[s->Chapter()] = id;
        ASSERT_FALSE(s->Waves().empty()) << id;
        for (int w = 0; w < s->NbWaves(); ++w) {
            EXPECT_EQ(s->GetEnemies(w).size(), s->Waves()[w].EnemiesString.size()) << id << " wave " << w;
            EXPECT_GE(s->GetEnemies(w).size(), 1u) << id;
            EXPECT_LE(s->GetEnemies(w).size(), 3u) << id;
            fought.insert(s->GetEnemies(w).begin(), s->GetEnemies(w).end());
        }
        const auto& last = s->GetEnemies(s->NbWaves() - 1);
        if (last.size() == 1 && (last[0] == NpcId::VizeMerc1 || last[0] == NpcId::VizeMerc2 || last[0] == NpcId::VizeMerc3))
            mercsAlone.insert(last[0]);
        if (s->GetEnemies(0)[0] == NpcId::VizeBoneStaff) ++boneStaffLeads;
        if (s->StoryBoss()) {
            ++storyBosses;
            EXPECT_TRUE(s->Boss()) << id;
        }
        if (s->BossTrio()) {
            ++trios;
            EXPECT_EQ(s->DialogId(), "Trio");
            EXPECT_GE(s->ChapterNum(), 5);
            EXPECT_EQ(last, (std::vector<NpcId>{NpcId::GoblinBoss, NpcId::VizePirateBoss, NpcId::OrcBoss}));
        } else if (!s->DialogId().empty()) {
            ++stageDialogs;
        }
        if (s->LootType() == EquipmentLoot::Armor) {
            EXPECT_GT(s->LootNb(), 0) << id;
            loot[s->LootId()].first += s->LootNb();
        } else if (s->LootType() == EquipmentLoot::Ring) {
            loot[s->LootId()].second += 1;
        }
    }

    // Each chapter closes on its story boss, in the middle of the last wave or alone.
    const std::pair<const char*, NpcId> bosses[] = {{"Chapter1", NpcId::GoblinBoss},  {"Chapter2", NpcId::Pupsy},
                                                    {"Chapter3", NpcId::OrcBoss},     {"Chapter4", NpcId::VizePirateBoss},
                                                    {"Chapter5", NpcId::VizeMarisse}, {"Chapter6", NpcId::Zaze}};
    for (const auto& [chapter, boss] : bosses) {
        Map::StageDataStru& s = Stage(lastFightOfChapter[chapter]);
        EXPECT_TRUE(s.StoryBoss()) << chapter;
        EXPECT_EQ(s.LastEnemyInCenter(), boss) << chapter;
        EXPECT_TRUE(s.Waves().back().EnemiesString.size() != 2) << chapter;
    }
    EXPECT_EQ(storyBosses, 6);
    EXPECT_EQ(trios, 1);
    EXPECT_GE(boneStaffLeads, 1);
    EXPECT_GE(stageDialogs, 6);
    EXPECT_LE(stageDialogs, 10);
    EXPECT_EQ(mercsAlone.size(), 3u);
    for (NpcId n : {NpcId::MoleMama, NpcId::VizeScarletSword, NpcId::Trainer, NpcId::VizeQuillet, NpcId::VizeBrannoc})
        EXPECT_TRUE(fought.count(n)) << engine::Str(n);

    // Every set's chest loot: six armour parts and one ring; the basic set one of each.
    ASSERT_FALSE(loot.empty());
    for (const auto& [set, counts] : loot) {
        const int parts = set == SetId::Basic ? 1 : 6;
        EXPECT_EQ(counts.first, parts) << engine::Str(set);
        EXPECT_EQ(counts.second, 1) << engine::Str(set);
    }

    // The first fight is the tutorial's: weak foes, then the boss alone in the third wave, where
    // the tutorial waits for its boss step.
    Map::StageDataStru& first = Stage("Combat0");
    ASSERT_EQ(first.NbWaves(), 3);
    EXPECT_TRUE(first.Boss());
    const std::set<NpcId> weak{NpcId::MoleBrown, NpcId::MoskitoBlue, NpcId::FoxHill, NpcId::Stumpy, NpcId::Mushroom};
    for (int w = 0; w < 2; ++w) {
        EXPECT_LE(first.GetEnemies(w).size(), 2u);
        for (NpcId n : first.GetEnemies(w)) EXPECT_TRUE(weak.count(n)) << engine::Str(n);
    }
    EXPECT_EQ(first.GetEnemies(2), std::vector<NpcId>{NpcId::MoleMama});
}

TEST_F(StagesTest, CountsLocksSkullsAndLevels) {
    ASSERT_NE(root, nullptr);
    // Levels run on from the waves of the fights before.
    EXPECT_EQ(state.GetEnemyLevel("Combat0"), 1);
    EXPECT_EQ(state.GetEnemyLevel("Combat1"), 1 + Stage("Combat0").NbWaves());
    EXPECT_EQ(state.GetEnemyLevel("Combat3"),
              1 + Stage("Combat0").NbWaves() + Stage("Combat1").NbWaves() + Stage("Combat2").NbWaves());
    EXPECT_EQ(state.GetEnemyLevel("Town"), 0);
    EXPECT_EQ(state.GetEnemyLevel(""), 0);
    int waves = 0;
    for (int n = 0; n < 87; ++n) waves += Stage("Combat" + std::to_string(n)).NbWaves();
    EXPECT_EQ(table.TotalNbWave(), waves);

    // A chapter's first fight after a story boss waits for the chapter's quest.
    for (int n = 0; n < 87; ++n) {
        const bool afterBoss = n > 0 && Stage("Combat" + std::to_string(n - 1)).StoryBoss();
        EXPECT_EQ(Stage("Combat" + std::to_string(n)).StoryLocked(), afterBoss) << n;
    }
    EXPECT_EQ(table.GetFirstFightFromChapter(1), "Combat0");
    EXPECT_EQ(table.GetFirstFightFromChapter(2), "Combat14");
    EXPECT_EQ(table.GetFirstFightFromChapter(7), "Combat1000");

    // Skulls with nothing complete count from 0: one two fights ahead, three from four on.
    EXPECT_EQ(state.GetHighestStage(StageState::Complete), "");
    const std::pair<const char*, int> skulls[] = {{"Combat0", 0}, {"Combat1", 0}, {"Combat2", 1}, {"Combat3", 2},
                                                  {"Combat4", 3}, {"Combat40", 3}, {"Town", 0}, {"Fishing0", 0}};
    for (const auto& [id, n] : skulls) EXPECT_EQ(state.GetStageSkull(id, ""), n) << id;
    EXPECT_EQ(state.GetStageSkull("Combat12", "Combat10"), 1);

    // States only rise; completing counts per chapter.
    state.CompleteStage("Combat0");
    state.CompleteStage("Combat1");
    state.SetState("Combat2", StageState::Unlocked);
    state.SetState("Combat20", StageState::Unlocked);
    state.SetNewlyCompletetedStage("");
    state.SetState("Combat0", StageState::Unlocked);
    EXPECT_EQ(state.GetState("Combat0"), StageState::Complete);
    state.CompleteStage("Combat0");
    EXPECT_EQ(state.NewlyCompletetedStage(), "Combat0");
    EXPECT_EQ(state.GetHighestStage(StageState::Complete), "Combat1");
    EXPECT_EQ(state.GetHighestStage(StageState::Unlocked), "Combat20");
    EXPECT_EQ(state.LatestChapter(), Stage("Combat20").ChapterNum());
    EXPECT_EQ(state.TotalCombatCompleted(), 2);
    EXPECT_EQ(state.TotalCombatCompletedInChapter(1), 2);
    EXPECT_EQ(state.TotalCombatCompletedInChapter(2), 0);
    EXPECT_FALSE(state.IsCompletedCombat("Town"));
    EXPECT_EQ(state.LastChapterVisited(), 1);

    // An endless id is added as locked; nothing above logged.
    EXPECT_FALSE(state.State().ContainsKey("Combat250"));
    EXPECT_EQ(state.GetState("Combat250"), StageState::Locked);
    EXPECT_TRUE(state.State().ContainsKey("Combat250"));
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
}

// Small tables built in code show the rules the real content does not reach.
TEST(StageTable, ChapterDigitsWaveNamesAndLocation) {
    engine::testing::Harness h;
    auto* chapter = engine::SceneObject::Create("Chapter12");
    auto stage = [&](const char* id, std::vector<std::string> names) {
        auto* o = engine::SceneObject::Create(id, chapter);
        auto* d = o->AddComponent<Map::StageDataBehaviour>();
        d->SetCombat(true);
        if (!names.empty()) d->SetWaves({Map::CombatWave(std::move(names))});
        return d;
    };
    auto* a = stage("Combat0", {"GoblinSword", "NoSuchFoe", "GoblinSpear"});
    auto* b = stage("Combat1", {});

    Map::StagesState state;
    state.SetState(Map::StagesState::DefaultStateClean());
    state.SetLocation("Combat7");
    Map::StageData table;
    state.Init(table);
    EXPECT_EQ(state.Location(), "Combat7");  // nothing to check against yet
    table.StoreBehaviourData({a, b});

    Map::StageDataStru& s = *table.Get("Combat0");
    EXPECT_EQ(s.ChapterNum(), 2);
    EXPECT_EQ(s.GetEnemies(0), (std::vector<NpcId>{NpcId::GoblinSword, NpcId::GoblinSpear}));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Combat0"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "NoSuchFoe"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Combat1 => has no waves."));
    EXPECT_EQ(s.LastEnemyInCenter(), NpcId::GoblinSpear);
    EXPECT_EQ(table.Get("Combat1")->LastEnemyInCenter(), NpcId::None);

    // A location that names no stage goes back to the town once the table exists.
    EXPECT_EQ(state.Location(), "Town");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Combat7"));
    state.SetLocation("Combat1");
    state.CheckLocation();
    EXPECT_EQ(state.Location(), "Combat1");
}

TEST(StageTable, ReverberationOfEveryEnvironment) {
    const auto& reverb = Map::StageData::Reverberation();
    EXPECT_FALSE(reverb.ContainsKey(Map::EnvironmentId::None));
    for (auto e : engine::EnumValues<Map::EnvironmentId>()) {
        if (e != Map::EnvironmentId::None) {
            EXPECT_TRUE(reverb.ContainsKey(e)) << engine::Str(e);
        }
    }
    EXPECT_EQ(reverb.At(Map::EnvironmentId::Grotto), Map::ReverbPreset::Quarry);
    EXPECT_EQ(reverb.At(Map::EnvironmentId::Tower), Map::ReverbPreset::Room);
    EXPECT_EQ(reverb.At(Map::EnvironmentId::Swamp), Map::ReverbPreset::Forest);
}

}  // namespace
