// The battle runner with the hero's own fighter and the automatic player: one seed and one script
// give the same log byte for byte; every fight of the stage table and every stage file ends in
// bounded game time; a script line it cannot read is named; a stage file with nothing to serve it
// fails the run and says why.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"

using namespace Combat;
using combattest::FightTest;

namespace {

const std::string StagesDir = VIZE_COMBAT_STAGES_DIR;

class Battle : public FightTest {
public:
    explicit Battle(float frameTime = 0) : FightTest(frameTime) {
        heroRows = nullptr;
        runner->AutoPlayer = true;
    }
    void TestBody() override {}
    using FightTest::Logged;
    /// Plays the stage to its end (or a stall); false when it did not start.
    bool Play(const std::string& stage, uint32_t seed, std::vector<BattleInput> script = {}) {
        engine::Random::InitState(seed);
        if (!runner->Begin(C(), stage, std::move(script), nullptr)) return false;
        RunUntil([&] { return runner->Finished() || runner->Stalled(); }, 2 * BattleRunner::StallLimit);
        // A thrown knife's trigger is made at scale 0 (the projectile's flight, not the fight's).
        Logged(engine::LogLevel::Warning, "Collider2D: a part of the shape is too small");
        return true;
    }
};

std::vector<BattleInput> Script(const std::string& text) {
    std::string error;
    auto script = BattleRunner::ParseScript(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(std::vector<BattleInput>{});
}

}  // namespace

TEST(BattleRunner, OneSeedAndScriptGiveTheSameLog) {
    const std::string script = "2 click Skill2\n3.5 hold Block\n3.7 release Block\n5 press Skill1\n";
    std::vector<std::string> logs;
    for (uint32_t seed : {7u, 7u, 8u}) {
        Battle run(1.f / 60);
        run.StrongHero();
        ASSERT_TRUE(run.Play(StagesDir + "ThreeWaves.json", seed, Script(script)));
        ASSERT_TRUE(run.runner->Finished()) << run.runner->Text();
        logs.push_back(run.runner->Text());
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_NE(logs[0], logs[2]) << "the seed drives the fight's draws";
    for (const char* line : {"input click Skill2", "input hold Block", "input auto ", "result: "})
        EXPECT_NE(logs[0].find(line), std::string::npos) << line;
}

TEST(BattleRunner, AScriptLineItCannotReadIsNamed) {
    struct Case {
        const char* text;
        const char* error;  // empty: read
    };
    for (const Case& c : {Case{"# a comment\n1 press Skill1  # and one after\n\n2 click ButtonBack\n", ""},
                          Case{"1 press Skill1\nsoon click ButtonBack\n", "script line 2"},
                          Case{"1 jump Skill1\n", "script line 1"},
                          Case{"1 press\n", "script line 1"},
                          Case{"2 press Skill1\n1 press Skill2\n", "before the previous line"}}) {
        std::string error;
        const auto script = BattleRunner::ParseScript(c.text, error);
        EXPECT_EQ(script.has_value(), *c.error == 0) << c.text;
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(BattleRunner, AStageFileWithNoEndlessGeneratorToServeItFailsTheRunAndSaysWhy) {
    Battle run;
    engine::DiContainer project;  // the stage table and its state, and no generator
    project.Bind<Map::StageData>().AsSingle();
    project.Bind<Map::StagesState>().AsSingle();
    EXPECT_FALSE(BattleRunner::ChooseStage(project, StagesDir + "OneFoe.json", 1, "Test:: "));
    EXPECT_TRUE(run.Logged(engine::LogLevel::Error, "Test:: no endless generator is bound"));
}

// A stage whose fight could never end (an unknown or empty enemy name, an empty wave, no wave) or
// that is beyond the stage limits is refused with one error naming the file and the wave, at once.
TEST(BattleRunner, AStageFileThatCouldNeverEndIsRefusedNamingTheFileAndTheWave) {
    Battle run;
    auto waves = [](const std::vector<std::string>& list) {
        std::string text;
        for (const std::string& w : list) text += (text.empty() ? "" : ",") + std::string("{\"EnemiesString\": [") + w + "]}";
        return text;
    };
    auto many = [](size_t n, const std::string& item) {
        std::string text;
        for (size_t i = 0; i < n; ++i) text += (i ? "," : "") + item;
        return text;
    };
    struct Case {
        const char* name;
        std::string waves;
        const char* error;
    } cases[] = {
        {"unknown", waves({"\"MoskitoBlue\"", "\"MoskitoBlue\", \"Dragon\""}), "wave 2: 'Dragon' is no enemy"},
        {"empty_name", waves({"\"\""}), "wave 1: '' is no enemy"},
        {"empty_wave", waves({"\"MoskitoBlue\"", ""}), "wave 2 has no enemy"},
        {"no_wave", "", "has no wave"},
        {"crowd", waves({many(10000, "\"MoskitoBlue\"")}), "wave 1 has 10000 enemies, more than 12"},
        {"waves", many(10000, "{\"EnemiesString\": [\"MoskitoBlue\"]}"), "has 10000 waves, more than 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (engine::Paths::DataFolder() / (std::string(c.name) + ".json")).string();
        std::ofstream(file) << R"({"name": "Hostile", "components": [{"type": "StageDataBehaviour", "combat": true,
            "environment": "Plain", "waves": [)" << c.waves << "]}]}";
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_EQ(BattleRunner::LoadStageFile(file, error), nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_NE(error.find(file + ": stage 'Hostile'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    run.Logged(engine::LogLevel::Warning, "Hostile => has no waves.");
}

// Each fight in its own test, so that they spread over the test runner's jobs.
class EveryStage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryStage, EndsInBoundedTime) {
    Battle run(1.f / 30);
    const std::string& stage = GetParam();
    const bool file = stage.ends_with(".json");
    if (!file) {
        const Map::StageDataStru* record = BattleRunner::StageTable(run.Project())->Get(stage);
        ASSERT_NE(record, nullptr) << stage;
        if (!record->Combat()) GTEST_SKIP() << "no fight";
    }
    ASSERT_TRUE(run.Play(file ? StagesDir + stage : stage, 7));
    EXPECT_TRUE(run.runner->Finished()) << run.runner->Text();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryStage, ::testing::ValuesIn([] {
                             std::vector<std::string> ids;
                             for (int i = 0; i <= 86; ++i) ids.push_back("Combat" + std::to_string(i));
                             return ids;
                         }()),
                         [](const auto& param) { return param.param; });
INSTANTIATE_TEST_SUITE_P(Files, EveryStage, ::testing::Values("ThreeWaves.json", "BossTrio.json", "OneFoe.json"),
                         [](const auto& param) { return param.param.substr(0, param.param.find('.')); });
