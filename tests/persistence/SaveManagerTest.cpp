// The save manager: the whole game state saved into the current slot and loaded back onto every
// state's defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "library/BuildSettings.h"
#include "state/GameStatsDefault.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/FileLayer.h"
#include "engine/testing/Harness.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "library/GameStats.h"
#include "state/EndlessData.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "state/MuseumStashState.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveId.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "SavedGame.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"
#include "engine/core/FieldTraits.h"
#include "library/TextFormat.h"

using engine::LogLevel;
using engine::OrderedMap;
using RUzevivur::GameStats;
using RUzevivur::SaveSystem;
using System::SaveId;
using System::SaveManager;

// A save indicator that counts its showings, so a test can tell one showing from none or from two.
// It is a real component because the tests add it to a scene object, and one of them destroys that
// object to see what the manager does afterwards.
class FakeSavePopup : public engine::Component, public ISavePopup {
    ENGINE_TYPE(FakeSavePopup, engine::Component)
    void Appear() override { ++appeared; }
    int appeared = 0;
};
ENGINE_REGISTER(FakeSavePopup)

namespace {

/// A run's saved states, with the views the tests compare.
struct Game : SavedGame {
    using SavedGame::SavedGame;

    /// Every saved value of every state, as one canonical text.
    std::string Dump() const {
        // Each table or record goes through the same field traits that the types declare for
        // saving, and `decay_t` strips the const and the reference that `decltype(v)` carries, so
        // the traits are looked up for the plain type. A saved state that is not added here is
        // compared by none of the round-trip tests.
        engine::SaveContext ctx;
        auto w = [&ctx](const auto& v) {
            return engine::FieldTraits<std::decay_t<decltype(v)>>::Write(v, ctx);
        };
        engine::Json j;
        // Two integers in braces become a two-element array, the index first and the new index
        // second.
        j["endless"] = {endlessState.StageIndex(), endlessState.StageIndexNew()};
        j["equipment"] = w(equipmentState.State());
        // The game stats are reached through a static pointer that may be null, so a null is
        // dumped where no store exists. They and the hero's name belong to the program and not to
        // this Game: two Games alive at once show the same ones.
        j["gameStats"] = GameStats::State() ? w(*GameStats::State()) : engine::Json();
        j["heroName"] = HeroState::Name();
        j["heroStatsPoints"] = heroState.StatsPoints();
        j["heroStats"] = w(heroState.Stats());
        j["heroSkin"] = w(heroSkin.SlotState());
        j["home"] = w(homeState.State());
        j["items"] = w(itemState.State());
        j["itemNew"] = w(itemState.New());
        j["merc"] = w(mercState.State());
        j["mission"] = w(missionState.State());
        j["money"] = money.Value();
        j["stash"] = w(museumStash);
        j["queued"] = w(dialogState.Queued());
        j["said"] = w(dialogState.Said());
        j["pets"] = w(petState.State());
        j["petEquipped"] = engine::Str(petState.Equipped());
        j["skillPoints"] = skillState.SkillPoints();
        j["skills"] = w(skillState.State());
        j["location"] = stagesState.Location();
        j["stages"] = w(stagesState.State());
        j["town"] = w(townState.State());
        j["camp"] = trainingState.CampLevel();
        j["training"] = w(trainingState.Unlocked());
        j["xp"] = xpHero.Value();
        // An indent of one puts each value on its own line, so a failed comparison of two dumps
        // can show which value differs and not just that two long lines do.
        return j.dump(1);
    }

    /// Changes every state away from its defaults, the way play would.
    void Play() {
        // Callers load first, so the tables hold their default keys by the time `At` and `Get`
        // reach into them. A new saved state needs a line here as well as in Dump: while it stays
        // at its default, a load that forgets it looks the same as one that restores it.
        endlessState.SetStageIndex(7);
        endlessState.SetStageIndexNew(6);
        // The changes mix kinds of value on purpose of coverage: flags, counts, fractions, texts,
        // lists and nested records. Fractions such as 3.5, 50.25 and 1234.5 are exact in binary,
        // so a difference after a round trip comes from the saving and not from the literal.
        equipmentState.Get("SwordIron")->owned = true;
        equipmentState.Get("SwordIron")->isNew = true;
        GameStats::Set("TotalCritic", 12);
        GameStats::Set("FastestFishingBiteReaction", 0.8f);
        // The quotes inside the name have to be escaped in the record and come back unescaped.
        // Tests that compare the name after a load expect this exact text.
        HeroState::SetName("Brannoc \"the Bold\"");
        heroState.SetStatsPoints(6);
        heroState.Stats().At("Melee") = 40;
        heroSkin.SetAttachment("Weapon", "SwordIron");
        heroSkin.SetColor("Hair", {0.5f, 0.25f, 0.125f, 1});
        // Hiding keeps what the slot wore before, and that previous attachment is part of the
        // saved state; the round-trip test looks for it after the load.
        heroSkin.Hide("Helmet");
        homeState.Set("Cellar", true);
        itemState.State().At("Potion1") = 3;
        itemState.New() = {ItemId::Flute, ItemId::BookRing1};
        mercState.Get(NpcId::VizeMerc2).unlocked = true;
        mercState.Get(NpcId::VizeMerc2).contractCnt = 1;
        mercState.Get(NpcId::VizeMerc2).restCnt = 3.5f;
        missionState.SetNum(MainStats::Range, 2);
        missionState.SetCurrentProgress(MainStats::Range, 5);
        money.SetValue(1234.5f);
        museumStash.value = 50.25f;
        museumStash.dayStocked = 2.5f;
        museumStash.sharePercent = 15;
        // A queue key is a character's name followed by the line's place in that character's
        // queue. These two are already without gaps and in order, so a load gives them back
        // unchanged.
        dialogState.Queued() = {{"Barman0", "Chapter2"}, {"Barman1", "Chat1"}};
        dialogState.Said() = {"BarmanChapter1", "BarmanChapter2"};
        petState.Get(NpcId::BatBlack).owned = true;
        petState.Get(NpcId::BatBlack).totalXp = 120.5f;
        petState.Get(NpcId::BatBlack).name = "Flap";
        petState.SetEquipped(NpcId::BatBlack);
        skillState.SetSkillPoints(4);
        skillState.Get(SkillId::Bash).level = 3;
        stagesState.State().At("Combat0").State = Map::StageState::Complete;
        stagesState.State().At("Combat1").State = Map::StageState::Unlocked;
        stagesState.SetLocation("Combat1");
        stagesState.GetState("Combat260");  // an endless stage, saved with the table
        townState.State().At("Tavern") = true;
        trainingState.SetCampLevel(3);
        trainingState.Unlocked().At("Melee") = true;
        xpHero.SetValue(777);
    }
};

// Each test gets its own fixture and with it its own harness, but the save system, the hero's
// name, the game stats and the file layer are static. Tests that go through several cases
// therefore reset the save system themselves between the cases.
class SaveManagerTest : public ::testing::Test {
protected:
    // The version is the first entry of the record, so it is pinned here; otherwise the expected
    // opening text and the record fixture would change with each build version.
    void SetUp() override { BuildSettings::SetVersion(0.882f); }
    // A failed ASSERT can leave a test early. Taking any installed layer out here keeps it from
    // reaching the next test, where it would point at an object that no longer exists.
    void TearDown() override { engine::FileLayer::Install(nullptr); }

    // The slot's text for tests that look at the format. Bytes that do not decrypt are returned as
    // they are, so a slot holding a plain record reads the same way; a missing file gives an empty
    // string.
    std::string PlainRecord(int slot) {
        std::ifstream in(SaveSystem::SlotPath(slot), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        auto plain = EncryptionSystem::Decrypt(bytes);
        return plain ? *plain : bytes;
    }
    // The name only has to begin with "slot", so the backup and the kept damaged copy, whose names
    // are the slot's plus a suffix, go too. Searching backwards from position 0 can match at
    // position 0 alone, which makes `rfind` a prefix test.
    void RemoveSlotFiles() {
        for (auto& entry : std::filesystem::directory_iterator(h.DataFolder()))
            if (entry.path().filename().string().rfind("slot", 0) == 0) std::filesystem::remove(entry.path());
    }
    /// The dump of a game freshly loaded from an empty slot.
    std::string DefaultDump() {
        // The load below runs in slot 9, and the caller's slot is put back at the end. The hero's
        // name and the game stats are static and end up at their defaults, so call this before
        // playing, not between playing and comparing.
        int slot = SaveSystem::CurrentSlot();
        SaveSystem::CleanSlot(9);
        SaveSystem::SetCurrentSlot(9);
        Game fresh;
        // Chosen again once the Game exists, so that the load reads slot 9 whatever building the
        // Game did to the current slot.
        SaveSystem::SetCurrentSlot(9);
        fresh.manager.Load();
        std::string dump = fresh.Dump();
        SaveSystem::SetCurrentSlot(slot);
        return dump;
    }

    /// A fresh slot 0 played and saved twice (the first save is now its backup); the played dump.
    std::string PlayedSlotWithBackup() {
        // The reset drops what the save system holds in memory and the removal drops the files.
        // Both are needed: with either left over, an earlier case's save, backup or kept damaged
        // copy could answer for this one.
        SaveSystem::ResetForTests();
        RemoveSlotFiles();
        Game a;
        a.manager.Load();
        a.Play();
        EXPECT_TRUE(a.manager.Save());
        // The second save moves the first one's file into the backup's place. Nothing changes
        // between them, so the returned dump describes the slot and its backup alike.
        EXPECT_TRUE(a.manager.Save());
        return a.Dump();
    }
    /// After a restart slot 0 loads `saved`; once its file is garbage, its backup loads `backup`.
    void ExpectTheSaveThenTheBackup(const std::string& saved, const std::string& backup) {
        // The reset plays the part of a restart: the next load has to read the file and not what
        // memory still holds. An ASSERT that fails in here leaves this helper only; the calling
        // test goes on, with the failure recorded.
        SaveSystem::ResetForTests();
        {
            Game g;
            ASSERT_TRUE(g.manager.Load());
            EXPECT_EQ(g.Dump(), saved);
        }
        // The stream is a temporary, closed and flushed at the end of the statement, so the load
        // below sees the garbage. The file still exists, which makes this a damaged slot and not
        // an empty one.
        std::ofstream(SaveSystem::SlotPath(0), std::ios::binary | std::ios::trunc) << "garbage";
        SaveSystem::ResetForTests();
        Game g;
        ASSERT_TRUE(g.manager.Load());
        EXPECT_EQ(g.Dump(), backup);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the data folder, the
    // logs and the world are there for the whole of both.
    engine::testing::Harness h;
};

TEST_F(SaveManagerTest, EmptySlotGivesEveryDefault) {
    Game g;
    g.manager.Load();
    g.Play();  // whatever the run held before is replaced
    // A slot without a file is a success and not a failure: the load returns true and lays the
    // defaults over whatever was played.
    EXPECT_TRUE(g.manager.Load());

    EXPECT_EQ(HeroState::Name(), "Player");
    // The starting values are not uniform: Melee begins at 5, Range and Magic at 25, the other two
    // at 0. Other tests lean on these numbers to tell a default from a saved value.
    OrderedMap<std::string, float> stats{
        {"Melee", 5}, {"Range", 25}, {"Magic", 25}, {"Defense", 0}, {"Agility", 0}};
    EXPECT_EQ(g.heroState.Stats(), stats);
    EXPECT_EQ(g.heroState.StatsPoints(), 0);
    EXPECT_EQ(g.money.Value(), 0);
    EXPECT_EQ(g.xpHero.Value(), 0);
    EXPECT_EQ(g.xpHero.Level(), 1);
    EXPECT_EQ(g.stagesState.Location(), "Town");
    EXPECT_EQ(g.stagesState.State(), Map::StagesState::DefaultStateClean());
    // The default table holds all three stage states: the town is complete, the test stage is open
    // and an ordinary late stage is locked. Resetting the whole table to one state would fail
    // here.
    EXPECT_EQ(g.stagesState.State().At("Town").State, Map::StageState::Complete);
    EXPECT_EQ(g.stagesState.State().At("CombatTest").State, Map::StageState::Unlocked);
    EXPECT_EQ(g.stagesState.State().At("Combat199").State, Map::StageState::Locked);
    EXPECT_EQ(g.stagesState.NewlyCompletetedStage(), "");
    EXPECT_EQ(*GameStats::State(), GameStatsDefault::Default());
    // This stat starts at -1, not 0, so a load that fills missing stats with zero would be caught
    // here.
    EXPECT_EQ(GameStats::Get("FastestFishingBiteReaction"), -1);
    EXPECT_EQ(g.equipmentState.State(), EquipmentState::DefaultState());
    EXPECT_EQ(g.heroSkin.SlotState(), Hero::HeroSkinDefault::Default());
    EXPECT_EQ(g.itemState.State(), ItemState::DefaultState());
    EXPECT_TRUE(g.itemState.New().empty());
    EXPECT_EQ(g.mercState.State(), g.mercState.DefaultState);
    EXPECT_EQ(g.petState.State(), Pet::PetState::DefaultState());
    EXPECT_EQ(g.petState.Equipped(), NpcId::None);
    EXPECT_EQ(g.skillState.State(), SkillState::DefaultState());
    EXPECT_EQ(g.skillState.SkillPoints(), 0);
    EXPECT_EQ(g.townState.State(), Town::TownState::DefaultState());
    EXPECT_EQ(g.homeState.State(), Home::HomeState::DefaultState());
    EXPECT_EQ(g.trainingState.Unlocked(), Training::TrainingState::DefaultUnlocked());
    EXPECT_EQ(g.trainingState.CampLevel(), 0);
    EXPECT_EQ(g.missionState.State(), Training::MissionState::Default());
    EXPECT_TRUE(g.dialogState.Queued().empty());
    EXPECT_TRUE(g.dialogState.Said().empty());
    EXPECT_EQ(g.museumStash.Value(), 0);
    EXPECT_EQ(g.museumStash.DayStocked(), 0);
    EXPECT_EQ(g.museumStash.SharePercent(), 0);
    EXPECT_EQ(g.endlessState.StageIndex(), 0);
    EXPECT_EQ(g.endlessState.StageIndexNew(), 0);
    // An empty slot is an ordinary start, so it must not be reported as a repair or as damage.
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning) + h.Logs().Count(LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, FullSaveWritesEveryEntryInTableOrder) {
    engine::SceneObject* holder = engine::SceneObject::Create("SavePopup");
    auto* popup = holder->AddComponent<FakeSavePopup>();
    Game g(popup);
    g.manager.Load();
    int saved = 0;
    // Counts the event beside the popup's own counter, because a save has two separate signs of
    // success and each must come exactly once.
    g.manager.OnGameSaved.Add([&] { ++saved; });

    ASSERT_TRUE(g.manager.Save());
    std::string record = PlainRecord(0);
    // `rfind` from position 0 returns 0 only when the record begins with this text. The comparison
    // is on raw text because the spaces around the colons and the quoted numbers are part of the
    // format; parsing would hide both.
    EXPECT_EQ(record.rfind(R"({"version" : [{"Key" : "0.882"}],"endlessStageIndex" : [{"Key" : "0"}],)", 0),
              0u)
        << record.substr(0, 80);
    std::vector<std::string> keys;
    engine::Json parsed = engine::Json::parse(record);
    for (auto& [key, value] : parsed.items()) keys.push_back(key);
    // The order of the keys counts as well as their names, and `keys` is filled in the order the
    // document gives them. Entries are keyed by the text behind their SaveId, so renaming such a
    // text makes existing saves lose that entry.
    EXPECT_EQ(keys, (std::vector<std::string>{"version",         "endlessStageIndex", "endlessStageIndexNew",
                                              "equipmentState",  "gameStats",         "heroName",
                                              "heroStatsPoints", "heroStats",         "heroSkin",
                                              "homeState",       "itemState",         "itemNew",
                                              "mercState",       "missionState",      "moneyValue",
                                              "museumStash",     "npcDialogQueued",   "npcDialogSaid",
                                              "petState",        "petEquipped",       "skillPoints",
                                              "skillState_v0.8", "mapLocation",       "stagesState",
                                              "townState",       "trainingCampLevel", "trainingUnlocked",
                                              "xpValue",         "mercContractEnding"}));
    // Table elements are spaced differently from single values, and a record inside a table is a
    // text of its own whose quotes are written as `**`. The 2 is the number behind Complete, so
    // reordering the stage states would change what existing saves mean.
    EXPECT_NE(record.find(R"("stagesState" : [{"Key":"Town", "Value":"{**State**:2}"}, )"),
              std::string::npos);
    // The equipped pet is written as a bare number, here 0 for None, while a stage index is
    // written as a quoted text.
    EXPECT_NE(record.find(R"("petEquipped" : [{"Key" : 0}])"), std::string::npos);
    EXPECT_EQ(popup->appeared, 1);
    EXPECT_EQ(saved, 1);
}

TEST_F(SaveManagerTest, SaveThenLoadGivesBackAnEqualState) {
    std::string played;
    int level = 0;
    {
        // The first Game is gone before the second is built, so nothing but the slot file and the
        // static states can carry values across.
        Game a;
        a.manager.Load();
        a.Play();
        played = a.Dump();
        level = a.xpHero.Level();
        ASSERT_TRUE(a.manager.Save());
    }
    // The name and the game stats are static and would outlive the first Game. Overwriting them
    // means that the second load must bring them back itself; without these lines the comparison
    // would pass even if neither was saved.
    HeroState::SetName("Someone else");
    GameStats::SetState({{"TotalCritic", 99}});

    Game b;
    ASSERT_TRUE(b.manager.Load());
    EXPECT_EQ(b.Dump(), played);
    EXPECT_EQ(b.xpHero.Level(), level);  // the level follows the loaded total
    // The helmet was hidden before the save. What it showed before that has to survive, or
    // unhiding it after a load would have nothing to return to.
    EXPECT_EQ(b.heroSkin.SlotState().At("Helmet").PreviousAttachment(), "Basic");
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning), 0);
}

TEST_F(SaveManagerTest, AContractThatRanOutEndsAfterASaveAQuitAndALoad) {
    {
        Game a;
        a.manager.Load();
        a.mercState.Get(NpcId::VizeMerc2).unlocked = true;
        a.mercState.Hire(NpcId::VizeMerc2);
        // The contract runs out with the second counted combat, but its ending is not yet settled
        // when the game is saved. The save therefore carries which merc is concerned, in an entry
        // of its own.
        a.mercState.CountCombat();
        a.mercState.CountCombat();
        ASSERT_TRUE(a.manager.Save());
    }
    Game b;
    ASSERT_TRUE(b.manager.Load());
    // ContractEndingWith looks at the pending ending, and CheckContractEnding is the call that
    // settles it. Both must name the merc after the load, and then one contract counts as done and
    // a rest of 7 is set.
    EXPECT_EQ(b.mercState.ContractEndingWith(), NpcId::VizeMerc2);
    EXPECT_EQ(b.mercState.CheckContractEnding(), NpcId::VizeMerc2);
    EXPECT_EQ(b.mercState.Get(NpcId::VizeMerc2).nbContractDone, 1);
    EXPECT_EQ(b.mercState.Get(NpcId::VizeMerc2).restCnt, 7);
    SaveSystem::SetCurrentSlot(1);  // a slot without the entry
    b.manager.Load();
    // The pending ending is cleared by a slot that says nothing about it; kept, it would end a
    // contract in a game that never made one.
    EXPECT_EQ(b.mercState.ContractEndingWith(), NpcId::None);
}

TEST_F(SaveManagerTest, LoadingSlotAThenSlotBLeavesNothingOfA) {
    // Taken before anything is played, because producing it loads a slot and so resets the static
    // states.
    const std::string defaults = DefaultDump();
    {
        Game a;
        a.manager.Load();
        a.Play();
        // The save goes to the slot that is current when it is made, not to the one that was
        // loaded: slot 0 was loaded, and slot 1 receives the game.
        SaveSystem::SetCurrentSlot(1);
        ASSERT_TRUE(a.manager.Save());
    }

    Game g;
    SaveSystem::SetCurrentSlot(1);
    g.manager.Load();
    // Guards against an empty proof: if slot 1 had loaded as defaults, the comparison after slot 2
    // would hold without anything having been cleared.
    ASSERT_NE(g.Dump(), defaults);
    SaveSystem::SetCurrentSlot(2);
    g.manager.Load();
    EXPECT_EQ(g.Dump(), defaults);

    // Play changes the records that the empty slot's load handed out; the next load that falls
    // back on the defaults must not get them back.
    g.mercState.Get(NpcId::VizeMerc1).contractCnt = 2;
    g.mercState.Get(NpcId::VizeMerc1).unlocked = true;
    g.petState.Get(NpcId::Turtle).owned = true;
    g.equipmentState.Get("HelmetBasic")->owned = true;
    SaveSystem::SetCurrentSlot(3);
    g.manager.Load();
    EXPECT_EQ(g.Dump(), defaults);
    // The default table itself must still hold a fresh record. If a load handed out the table's
    // own records instead of copies, the contract count and the unlock set above would show up
    // here.
    EXPECT_EQ(g.mercState.DefaultState.At("VizeMerc1"), Merc::MercStateStru());
}

TEST_F(SaveManagerTest, HardMergesKeepExactlyTheDefaultKeysAndSoftMergesKeepSavedPairs) {
    Game g;
    // The entries are written straight to the save system and not through the manager, which is
    // how a record can hold keys that the present game would not write. "Strength" is no hero stat
    // and has to vanish, while Melee keeps its 9.
    SaveSystem::WriteDictionary(SaveId::heroStats,
                                OrderedMap<std::string, float>{{"Melee", 9}, {"Strength", 3}});
    SaveSystem::WriteDictionary(SaveId::gameStats,
                                OrderedMap<std::string, float>{{"OldStat", 4}, {"TotalCritic", 2}});
    // Combat250 lies beyond the default table and Combat3 inside it, so the two show both sides of
    // the softer merge: one is appended, the other replaces its default in place.
    SaveSystem::WriteDictionary(SaveId::stagesState,
                                OrderedMap<std::string, Map::StageStateStru>{
                                    {"Combat250", Map::StageStateStru(Map::StageState::Complete)},
                                    {"Combat3", Map::StageStateStru(Map::StageState::Unlocked)}});
    SaveSystem::WriteDictionary(SaveId::townState,
                                OrderedMap<std::string, bool>{{"Market", true}, {"Boat", true}});
    // The keys are out of order, have gaps and include two that fit nobody. Barman2 and Barman0
    // should close up to Barman1 and Barman0, and Trainer5 to Trainer0; Ghost0 names no character,
    // and Trainerx has no number after the name.
    SaveSystem::WriteDictionary(SaveId::npcDialogQueued,
                                OrderedMap<std::string, std::string>{{"Sailor0", "Chat1"},
                                                                     {"Ghost0", "Boo"},
                                                                     {"Barman2", "Chat1"},
                                                                     {"Barman0", "Chapter2"},
                                                                     {"Trainer5", "RankUpFirst"},
                                                                     {"Trainerx", "Boo"}});
    // An older game's equipment: most pieces missing, one piece no longer in the game.
    SaveSystem::WriteDictionary(
        SaveId::equipmentState,
        OrderedMap<std::string, EquipmentPieceState>{{"SwordIron", EquipmentPieceState(4, true, true)},
                                                     {"SwordGold", EquipmentPieceState(9, true, false)}});
    // Push is what puts the written entries into a file; -1 means the current slot, the one that
    // the load then reads.
    ASSERT_TRUE(SaveSystem::Push(-1));
    g.manager.Load();

    EXPECT_EQ(g.equipmentState.State().Keys(), EquipmentState::DefaultState().Keys());
    EXPECT_EQ(*g.equipmentState.Get("SwordIron"), EquipmentPieceState(4, true, true));
    // The record says nothing about this piece, so it comes from the defaults, already owned at
    // level 1. Filling the gap with a blank piece would take the starting equipment away from an
    // older save.
    EXPECT_EQ(*g.equipmentState.Get("BodyBasic"), EquipmentPieceState(1, true, false));
    EXPECT_EQ(g.equipmentState.GetBest("Sword").Full, "SwordIron");
    EXPECT_EQ(g.heroState.Stats().Keys(), HeroState::DefaultStats().Keys());
    EXPECT_EQ(g.heroState.Stats().At("Melee"), 9);
    EXPECT_EQ(g.heroState.Stats().At("Range"), 25);
    EXPECT_EQ(GameStats::State()->Keys(), GameStatsDefault::Default().Keys());
    EXPECT_EQ(GameStats::Get("TotalCritic"), 2);
    // The stage states are laid over the default table, so an endless id stays.
    std::vector<std::string> stageKeys = Map::StagesState::DefaultStateClean().Keys();
    // Saved ids that the default table lacks come after its own keys, so the order of the table is
    // part of what is checked.
    stageKeys.push_back("Combat250");
    EXPECT_EQ(g.stagesState.State().Keys(), stageKeys);
    EXPECT_EQ(g.stagesState.State().At("Combat3").State, Map::StageState::Unlocked);
    EXPECT_EQ(g.stagesState.State().At("Combat250").State, Map::StageState::Complete);
    EXPECT_EQ(g.townState.State().Keys(), Town::TownState::DefaultState().Keys());
    EXPECT_TRUE(g.townState.Get(ScenesId::Market));
    // Market was saved as open and Tavern was not saved at all, so Tavern keeps the default. The
    // saved "Boat" is no town key, and the comparison of keys above shows that it was dropped.
    EXPECT_FALSE(g.townState.Get(ScenesId::Tavern));
    // Queues come back without gaps, in index order; keys of no character are dropped.
    EXPECT_EQ(g.dialogState.Queued(), (OrderedMap<std::string, std::string>{{"Barman0", "Chapter2"},
                                                                            {"Barman1", "Chat1"},
                                                                            {"Sailor0", "Chat1"},
                                                                            {"Trainer0", "RankUpFirst"}}));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Ghost0"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Trainerx"));
    // SayLine takes the line it returns off the queue, so two calls give the two lines in index
    // order and leave nothing to say.
    EXPECT_EQ(g.dialogState.SayLine(NpcTownId::Barman), "Chapter2");
    EXPECT_EQ(g.dialogState.SayLine(NpcTownId::Barman), "Chat1");
    EXPECT_FALSE(g.dialogState.HasAnyLineToSay(NpcTownId::Barman));
    // Entries the record lacks are their defaults.
    EXPECT_EQ(g.itemState.State(), ItemState::DefaultState());
    EXPECT_EQ(HeroState::Name(), "Player");
}

TEST_F(SaveManagerTest, ALoadedLocationOutsideTheStageTableGoesBackToTheTown) {
    auto* chapter = engine::SceneObject::Create("Chapter1");
    std::vector<Map::StageDataBehaviour*> stages;
    for (const char* id : {"Town", "Combat0"}) {
        auto* d = engine::SceneObject::Create(id, chapter)->AddComponent<Map::StageDataBehaviour>();
        // The id is a `const char*`; making it a string compares the text, where `!=` on the bare
        // pointers would compare addresses.
        d->SetCombat(std::string(id) != "Town");
        d->SetWaves({Map::CombatWave({"MoleBrown"})});
        stages.push_back(d);
    }
    Map::StageData table;
    // This table is much smaller than the default table of stage states: it knows Town and Combat0
    // alone. That gap lets a location have a saved state and still not be a stage that can be
    // entered.
    table.StoreBehaviourData(stages);
    // A default table id that the stage table lacks, a table id, an endless id.
    const std::pair<const char*, const char*> cases[] = {
        {"Combat150", "Town"}, {"Combat0", "Combat0"}, {"Combat300", "Town"}};
    for (const auto& [saved, loaded] : cases) {
        Game g;
        g.stagesState.Init(table);
        SaveSystem::Write(SaveId::mapLocation, std::string(saved));
        // Combat300 is given an unlocked state, so the load knows the id from the stage states. It
        // must still go back to the town, because the check is made against the stage table and
        // not against the saved states.
        SaveSystem::WriteDictionary(SaveId::stagesState,
                                    OrderedMap<std::string, Map::StageStateStru>{
                                        {"Combat300", Map::StageStateStru(Map::StageState::Unlocked)}});
        ASSERT_TRUE(SaveSystem::Push(-1));
        g.manager.Load();
        EXPECT_EQ(g.stagesState.Location(), loaded) << saved;
    }
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Combat150"));
}

TEST_F(SaveManagerTest, NothingIsSavedWhileTheTutorialRunsOrOnTheTitle) {
    std::filesystem::path assets = h.DataFolder() / "assets";
    std::filesystem::create_directories(assets / "Scenes");
    std::ofstream(assets / "Scenes" / "MainTitle.json") << R"({"objects": []})";
    engine::SceneObject* holder = engine::SceneObject::Create("SavePopup");
    // The title case loads another scene, and the popup's counter is read after that, so the
    // object that carries it has to outlive the change of scene.
    h.GetWorld().MarkPersistent(*holder);
    auto* popup = holder->AddComponent<FakeSavePopup>();

    // The order of the cases matters. The tutorial flag is cleared at the end of each round, but
    // nothing leaves the title scene again, so a case placed after it would be refused because of
    // the title and prove nothing about itself.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"tutorial", [] { Tutorial::SetRunning(true); }},
        {"title",
         [&] {
             // The assets root points at the folder made above just for the loading of the scene
             // and is then put back, so nothing later looks for its assets there.
             engine::Paths::SetAssetsRoot(assets);
             ASSERT_TRUE(h.GetWorld().LoadSceneNow("MainTitle"));
             engine::Paths::SetAssetsRoot({});
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSystem::ResetForTests();
        Game g(popup);
        g.manager.Load();
        g.Play();
        int saved = 0;
        g.manager.OnGameSaved.Add([&] { ++saved; });
        // The blocking condition is set up last, after the load and the play. The game is then in
        // a state that could be saved, and the refusal can come from the condition alone.
        c.arrange();
        EXPECT_FALSE(g.manager.Save());
        // The return value is not enough: a slot file written all the same would replace the
        // player's save with a half-played tutorial, so the file itself must be absent.
        EXPECT_FALSE(SaveSystem::SlotExists(0));
        EXPECT_EQ(popup->appeared, 0);
        EXPECT_EQ(saved, 0);
        // The flag is static. Left set, it would make the title case pass for the tutorial's
        // reason, and it would block saving in the tests that follow.
        Tutorial::SetRunning(false);
    }
}

TEST_F(SaveManagerTest, BadSavedValuesFallBackToTheirDefaultsWithAWarning) {
    Game g;
    SaveSystem::Write(SaveId::heroName, std::string("Bob"));
    // The two indices are wrong in different directions and are mended differently: -1 becomes 0,
    // while the far too large one is cut to the highest index that the generator gives.
    SaveSystem::Write(SaveId::endlessStageIndex, -1);
    SaveSystem::Write(SaveId::endlessStageIndexNew, 2'000'000'000);  // beyond what the generator gives
    // One bad value beside a good one in the same table: Melee goes back to its default of 5, and
    // Range keeps its saved 30. A check that threw the whole table away would give Range 25.
    SaveSystem::WriteDictionary(SaveId::heroStats,
                                OrderedMap<std::string, float>{{"Melee", -4}, {"Range", 30}});
    SaveSystem::WriteDictionary(SaveId::itemState,
                                OrderedMap<std::string, int>{{"Potion1", -2}, {"Flute", 1}});
    // 99 is no item. In a list a refused element is left out and the others stay, so Flute alone
    // remains.
    SaveSystem::WriteList(SaveId::itemNew, std::vector<ItemId>{ItemId::Flute, static_cast<ItemId>(99)});
    Merc::MercStateStru tired;
    // A negative rest spoils the whole merc record, so the valid unlock beside it is lost as well.
    // The expectation below is a fresh record and not one with the rest set to 0.
    tired.restCnt = -1;
    tired.unlocked = true;
    SaveSystem::WriteDictionary(SaveId::mercState,
                                OrderedMap<std::string, Merc::MercStateStru>{{"VizeMerc1", tired}});
    Training::MissionStateStru behind;
    behind.num = -3;
    SaveSystem::WriteDictionary(SaveId::missionState,
                                OrderedMap<std::string, Training::MissionStateStru>{{"Magic", behind}});
    SaveSystem::Write(SaveId::moneyValue, -5.f);
    Museum::MuseumStashState greedy;
    greedy.value = 10;
    // The stash is mended field by field, unlike the merc: the share of 250 falls back to 0, and
    // the value of 10 stays.
    greedy.sharePercent = 250;
    SaveSystem::Write(SaveId::museumStash, greedy);
    SaveSystem::Write(SaveId::petEquipped, static_cast<NpcId>(200));
    // Turtle is a valid id but belongs to a pet, so it cannot be the merc whose contract is
    // ending. Checking that the number is a known id would not be enough.
    SaveSystem::Write(SaveId::mercContractEnding, NpcId::Turtle);
    SaveSystem::WriteDictionary(SaveId::skillState,
                                OrderedMap<std::string, SkillStateStru>{{"Bash", SkillStateStru(9)},
                                                                        {"RangeStack", SkillStateStru(2)}});
    SaveSystem::Write(SaveId::mapLocation, std::string("Combat999"));
    SaveSystem::WriteDictionary(SaveId::stagesState,
                                OrderedMap<std::string, Map::StageStateStru>{
                                    {"Combat0", Map::StageStateStru(static_cast<Map::StageState>(7))},
                                    {"Combat1", Map::StageStateStru(Map::StageState::Complete)}});
    SaveSystem::Write(SaveId::trainingCampLevel, 99);
    SaveSystem::Write(SaveId::xpValue, -1.f);
    ASSERT_TRUE(SaveSystem::Push(-1));

    // Values of the right shape but out of range do not fail a load. One push has been made in
    // this test, so there is no backup to prefer, and the mended slot is what gets played.
    EXPECT_TRUE(g.manager.Load());

    EXPECT_EQ(HeroState::Name(), "Bob");  // the good values of the record load
    EXPECT_EQ(g.endlessState.StageIndex(), 0);
    EXPECT_EQ(g.endlessState.StageIndexNew(), EndlessData::MaxStageIndex);
    EXPECT_EQ(g.heroState.Stats().At("Melee"), 5);
    EXPECT_EQ(g.heroState.Stats().At("Range"), 30);
    EXPECT_EQ(g.itemState.Get(ItemId::Potion1), 0);
    EXPECT_EQ(g.itemState.Get(ItemId::Flute), 1);
    EXPECT_EQ(g.itemState.New(), std::vector<ItemId>{ItemId::Flute});
    EXPECT_EQ(g.mercState.Get(NpcId::VizeMerc1), Merc::MercStateStru());
    EXPECT_EQ(g.missionState.GetNum(MainStats::Magic), 0);
    EXPECT_EQ(g.money.Value(), 0);
    EXPECT_EQ(g.museumStash.Value(), 10);
    EXPECT_EQ(g.museumStash.SharePercent(), 0);
    EXPECT_EQ(g.petState.Equipped(), NpcId::None);
    EXPECT_EQ(g.skillState.Get(SkillId::Bash).level, 0);
    EXPECT_EQ(g.skillState.Get(SkillId::RangeStack).level, 2);
    EXPECT_EQ(g.stagesState.State().At("Combat0").State, Map::StageState::Locked);
    EXPECT_EQ(g.stagesState.State().At("Combat1").State, Map::StageState::Complete);
    EXPECT_EQ(g.stagesState.Location(), "Town");
    EXPECT_EQ(g.trainingState.CampLevel(), Training::TrainingState::CampLevelMax());  // clamped to the top
    EXPECT_EQ(g.xpHero.Value(), 0);
    // Each mended entry has to be named in a warning, in quotes, so that a repair leaves a trace.
    // The hero's name is not in this list because its value was good.
    for (const char* id : {SaveId::endlessStageIndex, SaveId::endlessStageIndexNew, SaveId::heroStats, SaveId::itemState, SaveId::itemNew,
                           SaveId::mercState, SaveId::missionState, SaveId::moneyValue, SaveId::museumStash,
                           SaveId::petEquipped, SaveId::mercContractEnding, SaveId::skillState,
                           SaveId::stagesState, SaveId::mapLocation,
                           SaveId::trainingCampLevel, SaveId::xpValue})
        EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, std::string("entry '") + id + "'")) << id;
}

TEST_F(SaveManagerTest, ANumberThatIsNotFiniteInsideARecordLosesOnlyItsOwnRecord) {
    {
        Game g;
        g.manager.Load();
        g.Play();
        // NaN answers false to every ordered comparison, so a test such as `x < 0` lets it
        // through. The two infinities below are the matching cases at both ends of the range.
        g.mercState.Get(NpcId::VizeMerc2).restCnt = std::nanf("");
        g.petState.Get(NpcId::BatBlack).totalXp = INFINITY;
        g.museumStash.value = -INFINITY;
        // Such numbers must not stop the save. The cost is paid at the load, and only by the
        // record or field that holds them.
        ASSERT_TRUE(g.manager.Save());
    }
    Game g;
    EXPECT_TRUE(g.manager.Load());
    EXPECT_EQ(HeroState::Name(), "Brannoc \"the Bold\"");  // the rest of the save is there
    EXPECT_EQ(g.money.Value(), 1234.5f);
    // The unlock and the contract count that Play set in this record go with the bad rest, and the
    // pet below likewise loses its name and its ownership. The stash loses the value alone: its
    // stocked day, 2.5, is still there.
    EXPECT_EQ(g.mercState.Get(NpcId::VizeMerc2), g.mercState.DefaultState.At("VizeMerc2"));
    EXPECT_EQ(g.petState.Get(NpcId::BatBlack), Pet::PetState::DefaultState().At("BatBlack"));
    EXPECT_EQ(g.museumStash.Value(), 0);
    EXPECT_EQ(g.museumStash.DayStocked(), 2.5f);
    for (const char* id : {SaveId::mercState, SaveId::petState, SaveId::museumStash})
        EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, std::string("entry '") + id + "'")) << id;
}

TEST_F(SaveManagerTest, TextsThatAreNotUtf8StillSave) {
    {
        Game g;
        g.manager.Load();
        g.Play();
        HeroState::SetName("Ren\xE9");  // a Latin-1 byte, or a name cut inside a character
        // 0xC3 opens a two-byte character whose second byte is missing, as when a name is cut at a
        // byte count.
        g.petState.Get(NpcId::BatBlack).name = "Fl\xC3";
        // Declared outside the macro so that the result can be checked after it. Throwing and
        // returning false are separate failures, and each gets its own expectation.
        bool saved = false;
        EXPECT_NO_THROW(saved = g.manager.Save());
        EXPECT_TRUE(saved);
    }
    Game g;
    EXPECT_TRUE(g.manager.Load());
    // The three bytes EF BF BD are U+FFFD in UTF-8. The text grows by two bytes, and the letters
    // before the bad one are untouched.
    EXPECT_EQ(HeroState::Name(), "Ren\xEF\xBF\xBD");  // the stray byte becomes U+FFFD
    EXPECT_EQ(g.petState.Get(NpcId::BatBlack).name, "Fl\xEF\xBF\xBD");
    EXPECT_EQ(g.money.Value(), 1234.5f);
}

TEST_F(SaveManagerTest, ALoadIsAllOrNothing) {
    const std::string defaults = DefaultDump();
    struct Case {
        const char* name;
        std::function<void()> writeSlot;
    } cases[] = {
        {"an entry of the wrong shape late in the record",
         [] {
             // The good entries are written so that a load which applied values as it went would
             // leave "Bob" or 50 behind when it reached the bad one. After the failure, none of
             // them may be visible.
             SaveSystem::Write(SaveId::heroName, std::string("Bob"));
             SaveSystem::Write(SaveId::moneyValue, 50.f);
             SaveSystem::Write(SaveId::xpValue, std::string("lots"));
             ASSERT_TRUE(SaveSystem::Push(-1));
         }},
        {"a record value that is not a record",
         [] {
             SaveSystem::Write(SaveId::heroName, std::string("Bob"));
             // The table itself has the right shape, a key with a text; it is the text that does
             // not decode into a record. This failure shows up one step later than a wrong entry
             // does.
             SaveSystem::WriteDictionary(SaveId::petState,
                                         OrderedMap<std::string, std::string>{{"BatBlack", "x"}});
             ASSERT_TRUE(SaveSystem::Push(-1));
         }},
        {"a file that cannot be decrypted",
         [] { std::ofstream(SaveSystem::SlotPath(0), std::ios::binary) << "garbage that is no record"; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSystem::ResetForTests();
        // With a backup beside it a damaged slot would load the backup, and the failure that these
        // cases need would not occur.
        std::filesystem::remove(SaveSystem::SlotPath(0).string() + ".bak");
        Game g;
        g.manager.Load();
        g.Play();  // the slot played before
        c.writeSlot();
        // The load above may have read the file that an earlier case left and logged errors about
        // it. Clearing the log makes the count below speak for the one load that is checked.
        h.Logs().Clear();
        // A failed load still changes the game: it leaves the defaults, neither what was played
        // before nor a mixture of both.
        EXPECT_FALSE(g.manager.Load());
        EXPECT_EQ(g.Dump(), defaults);
        EXPECT_GE(h.Logs().Count(LogLevel::Error), 1);
    }
}

TEST_F(SaveManagerTest, ADamagedSlotBesideAGoodBackupLoadsTheBackupAndTheBackupStaysGood) {
    auto encrypted = [](const std::string& plain) { return EncryptionSystem::Encrypt(plain); };
    // Nesting this deep is for a parser that calls itself once per level and would run out of
    // stack. It has to be refused as damage, not end the process.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    struct Case {
        const char* name;
        std::function<std::string(const std::string& saved)> damage;  // the slot's new bytes
    } cases[] = {
        {"an empty file", [](const std::string&) { return std::string(); }},
        {"a truncated file", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"two flipped bits",
         [](std::string b) {
             // Each XOR flips a single bit, one at a third of the file and one at its middle, and
             // the length stays the same. Damage of this kind cannot be told from the size of the
             // file.
             b[b.size() / 3] ^= 0x10;
             b[b.size() / 2] ^= 0x02;
             return b;
         }},
        {"an entry of the wrong shape",
         [&](const std::string&) { return encrypted(R"({"heroName" : [{"Key" : 5}]})"); }},
        {"an entry nested 10,000 deep",
         [&](const std::string&) { return encrypted(R"({"heroName" : [{"Key" : )" + deep + "}]}"); }},
        {"a record value nested 10,000 deep",
         [&](const std::string&) {
             // The brackets sit inside a text, so the outer record parses without trouble, and the
             // depth appears when the text is decoded as a record of its own. Both parsing steps
             // need the limit.
             return encrypted(R"({"museumStash" : [{"Key" : ")" + std::string(10000, '[') + R"("}]})");
         }},
        {"a plain record of another shape", [](const std::string&) { return std::string(R"({"heroName" : 3})"); }},
    };
    auto slotFile = [](const char* suffix) { return SaveSystem::SlotPath(0).string() + suffix; };
    auto bytesOf = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    auto put = [](const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Building the slot anew also removes the kept damaged file of the case before, so finding
        // one below means that this case made it.
        const std::string played = PlayedSlotWithBackup();
        std::string damaged = c.damage(bytesOf(slotFile("")));
        put(slotFile(""), damaged);

        // A restart: the backup loads, the damaged file is kept.
        SaveSystem::ResetForTests();
        std::string played2;
        {
            Game b;
            ASSERT_TRUE(b.manager.Load());
            EXPECT_EQ(b.Dump(), played);
            ASSERT_TRUE(std::filesystem::exists(slotFile(".corrupt")));
            // Both sides are decrypted where they can be, so the comparison is about the content
            // of the kept file and not about whether its bytes were encrypted again.
            auto plain = [](const std::string& bytes) { return EncryptionSystem::Decrypt(bytes).value_or(bytes); };
            EXPECT_EQ(plain(bytesOf(slotFile(".corrupt"))), plain(damaged));
            // One coin more, 1235.5 in place of 1234.5, makes the new save differ from the backup.
            // Without it, the last check could not tell which of the two files had been loaded.
            b.money.SetValue(b.money.Value() + 1);
            played2 = b.Dump();
            ASSERT_TRUE(b.manager.Save());
        }
        // The next save did not put the damaged file in the backup's place.
        ExpectTheSaveThenTheBackup(played2, played);
    }
}

/// A file layer that dies at its n-th operation, counting every step of every write, and fails
/// everything after it, as a crashed process would; the dying write leaves half of its bytes.
class CrashAtOperation : public engine::FileLayer {
public:
    explicit CrashAtOperation(int n) : n_(n) {}
    bool Crashed() const { return crashed_; }

    // -1 is the descriptor for a file that could not be created. The base class is not called in
    // that case, so a dead process leaves no file behind either.
    int CreateExclusive(const std::filesystem::path& path, std::string& error) override {
        return Dies(error) ? -1 : FileLayer::CreateExclusive(path, error);
    }
    bool Write(int fd, const void* data, size_t size, std::string& error) override {
        // Remembered before Dies can set the flag, to tell the write that dies from the writes
        // after it. The first leaves half its bytes on disk, for example 50 of 100; the later ones
        // leave none.
        bool was = crashed_;
        if (!Dies(error)) return FileLayer::Write(fd, data, size, error);
        if (!was) FileLayer::Write(fd, data, size / 2, error);
        return false;
    }
    bool Sync(int fd, std::string& error) override { return !Dies(error) && FileLayer::Sync(fd, error); }
    bool Close(int fd, std::string& error) override {
        // A place for the real close's message, so that it does not overwrite the reason that Dies
        // has already given to the caller.
        std::string ignored;
        if (Dies(error))
            return FileLayer::Close(fd, ignored), false;  // a dead process's descriptors close too
        return FileLayer::Close(fd, error);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
        return !Dies(error) && FileLayer::Rename(from, to, error);
    }
    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
        return !Dies(error) && FileLayer::SyncFolder(folder, error);
    }
    bool Remove(const std::filesystem::path& path, std::string& error) override {
        return !Dies(error) && FileLayer::Remove(path, error);
    }

private:
    bool Dies(std::string& error) {
        // `n_` counts from zero: 0 kills the first operation, and 3 lets three through and kills
        // the fourth. The flag is tested first, so the count stops after the crash and each later
        // call fails. If the count never reaches `n_`, nothing fails and Crashed stays false.
        if (crashed_ || count_++ == n_) {
            crashed_ = true;
            error = "the process is gone";
        }
        return crashed_;
    }
    int n_;
    int count_ = 0;
    bool crashed_ = false;
};

TEST_F(SaveManagerTest, ACrashAtAnyStepOfASaveLeavesThePreviousSaveLoadable) {
    std::string first, second;
    bool sawPrevious = false;
    // The loop has no bound of its own. Each round lets one more operation succeed, and it ends
    // when a save gets through untouched, so steps added to the writing of a save are covered
    // without changing this number.
    for (int n = 0;; ++n) {
        SCOPED_TRACE("crash at file operation " + std::to_string(n));
        SaveSystem::ResetForTests();
        RemoveSlotFiles();
        {
            Game a;
            a.manager.Load();
            a.Play();
            // Made with the ordinary file layer, so a complete save is on disk before the crash.
            // It is the one that must never be lost.
            ASSERT_TRUE(a.manager.Save());
            first = a.Dump();
            a.money.SetValue(99999);
            a.heroState.Stats().At("Magic") = 300;
            second = a.Dump();
            // The layer is declared before the scope that installs it and is therefore destroyed
            // after it, so the save system never holds a layer that is gone. Both end with this
            // block, and the load below runs on ordinary files.
            CrashAtOperation layer(n);
            engine::ScopedFileLayer crash(layer);
            // The result is not checked, because a crash may come before or after the new file has
            // taken its place. What counts is which save loads afterwards.
            a.manager.Save();
            if (!layer.Crashed()) {
                // Every step of the save ran: the new save is the one that loads.
                engine::FileLayer::Install(nullptr);
                Game b;
                ASSERT_TRUE(b.manager.Load());
                EXPECT_EQ(b.Dump(), second);
                break;
            }
        }
        Game b;
        ASSERT_TRUE(b.manager.Load());
        std::string loaded = b.Dump();
        // Old or new, but whole: a dump with the new money and the old Magic would equal neither.
        EXPECT_TRUE(loaded == first || loaded == second);
        sawPrevious = sawPrevious || loaded == first;
        // A save that kept reporting a crash would make the loop endless; this turns that into a
        // failure.
        ASSERT_LT(n, 100);
    }
    // Shows that the crashes did reach the part of the save before the new file counts. If each
    // round had loaded the new save, the promise about the previous one would not have been tried.
    EXPECT_TRUE(sawPrevious);
}

TEST_F(SaveManagerTest, ASaveBeforeAnyLoadKeepsTheSlotsSave) {
    std::string played;
    {
        Game a;
        a.manager.Load();
        a.Play();
        played = a.Dump();
        ASSERT_TRUE(a.manager.Save());
    }
    {
        Game early;  // a scene that saves before its controller had the slot loaded
        int saved = 0;
        early.manager.OnGameSaved.Add([&] { ++saved; });
        // This Game holds nothing from the slot yet, so writing it would replace the player's
        // progress. The manager refuses, raises no event and logs an error, and the load at the
        // end finds the earlier save whole.
        EXPECT_FALSE(early.manager.Save());
        EXPECT_EQ(saved, 0);
        EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "before any load"));
    }
    Game b;
    ASSERT_TRUE(b.manager.Load());
    EXPECT_EQ(b.Dump(), played);
}

TEST_F(SaveManagerTest, ASaveThatCannotBeWrittenShowsNothingAndRaisesNothing) {
    engine::SceneObject* holder = engine::SceneObject::Create("SavePopup");
    auto* popup = holder->AddComponent<FakeSavePopup>();
    Game g(popup);
    g.manager.Load();
    // One good save first, so the popup's count is 1 and the later check can see whether the
    // failed save adds to it. The event counter is attached after it and therefore starts from
    // nothing.
    ASSERT_TRUE(g.manager.Save());
    int saved = 0;
    g.manager.OnGameSaved.Add([&] { ++saved; });

    engine::FaultInjectingFileLayer faults;
    faults.FailAt(engine::FileStep::Open, true);
    {
        // The faults are installed for this one save and taken out at the end of the block.
        engine::ScopedFileLayer scoped(faults);
        EXPECT_FALSE(g.manager.Save());
    }
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "could not be saved"));
    EXPECT_EQ(popup->appeared, 1);
    EXPECT_EQ(saved, 0);
}

TEST_F(SaveManagerTest, CheckMockUpLoadLoadsOnceAndAWithheldIndicatorIsSkipped) {
    engine::SceneObject* holder = engine::SceneObject::Create("SavePopup");
    Game g(holder->AddComponent<FakeSavePopup>());
    // A marker: the slot is empty, so a load sets the money to 0. That the 3 is gone proves the
    // first call loaded, and that the 5 set later remains proves the second did not.
    g.money.SetValue(3);
    g.manager.CheckMockUpLoad();
    EXPECT_TRUE(g.manager.Loaded());
    EXPECT_EQ(g.money.Value(), 0);
    g.money.SetValue(5);
    g.manager.CheckMockUpLoad();
    EXPECT_EQ(g.money.Value(), 5);

    // The manager was given this popup when the Game was built, and the popup is now destroyed.
    // The save must notice that and go on without it, because the indicator is not a condition for
    // saving.
    h.GetWorld().DestroyImmediate(holder);  // the indicator went with its scene
    EXPECT_TRUE(g.manager.Save());
}

}  // namespace

// The record a played slot writes, byte for byte: every entry's key, order and text form are the
// saved file format, whatever shape the code that writes it takes.
TEST_F(SaveManagerTest, APlayedSlotsRecordIsTheOneOnFile) {
    Game g;
    g.manager.Load();
    g.Play();
    ASSERT_TRUE(g.manager.Save());
    const std::string record = PlainRecord(0);
    const std::string path = std::string(VIZE_TEST_SOURCE_DIR) + "/fixtures/PlayedSlotRecord.json";
    // With this variable set, the fixture is rewritten and then compared with itself, so such a
    // run passes whatever the format has become. Use it after an intended change, and look at what
    // changed in the fixture: a difference there is a change to the format of saved games.
    if (std::getenv("VIZE_WRITE_FIXTURES")) std::ofstream(path, std::ios::binary) << record;
    std::ifstream in(path, std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    // A missing file reads as an empty text. Stopping here names the path instead of printing the
    // whole record as a difference.
    ASSERT_FALSE(expected.empty()) << path;
    EXPECT_EQ(record, expected);
}

namespace {

/// The plain record of a slot file's bytes, as an editable document.
engine::Json RecordOf(const std::string& bytes) {
    return engine::Json::parse(EncryptionSystem::Decrypt(bytes).value_or(bytes));
}

std::string FileBytes(const std::string& file) {
    // A missing file gives an empty string and no error, so callers check that a file exists where
    // that matters.
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

void PutBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The element of a table entry with that key.
engine::Json& Pair(engine::Json& record, const char* id, const std::string& key) {
    // The reference points into the record, so assigning through it edits the document. Adding or
    // removing elements of that table can make it dangle.
    for (auto& element : record[id])
        if (element["Key"] == key) return element;
    // Throwing stops a damage that finds nothing to change; otherwise the undamaged record would
    // be tested under the damage's name.
    throw std::runtime_error(std::string("no ") + key + " in " + id);
}

/// A damage to a played slot's record that a load mends or finds lacking; `entry` is what its
/// warning names.
struct Damage {
    const char* name;
    const char* entry;
    std::function<void(engine::Json&)> apply;
};

// Some of these hold a value that a load can mend, and others lack something that the backup has.
// None would stop the slot from loading on its own; it is the repair or the gap, with a good
// backup beside it, that makes the backup the better choice.
const Damage kDamages[] = {
    {"an amount reset by its check", SaveId::xpValue, [](engine::Json& r) { r[SaveId::xpValue][0]["Key"] = "-1"; }},
    {"an amount beyond any game", SaveId::moneyValue,
     [](engine::Json& r) { r[SaveId::moneyValue][0]["Key"] = "1E+38"; }},
    {"a dropped dialog key", SaveId::npcDialogQueued,
     [](engine::Json& r) { r[SaveId::npcDialogQueued].push_back({{"Key", "Ghost0"}, {"Value", "Boo"}}); }},
    {"a list entry refused", SaveId::itemNew, [](engine::Json& r) { r[SaveId::itemNew].push_back({{"Value", 99}}); }},
    {"a missing entry the backup holds", SaveId::heroName, [](engine::Json& r) { r.erase(SaveId::heroName); }},
    {"a table key missing that the backup holds", SaveId::heroStats,
     [](engine::Json& r) {
         auto& stats = r[SaveId::heroStats];
         // The size is read again on each pass, so erasing inside the loop stays within bounds.
         // The element that moves into the gap is skipped, which does no harm as the key occurs
         // once.
         for (size_t i = 0; i < stats.size(); ++i)
             if (stats[i]["Key"] == "Melee") stats.erase(i);
     }},
    {"an emptied list the backup holds", SaveId::npcDialogSaid,
     [](engine::Json& r) { r[SaveId::npcDialogSaid] = engine::Json::array(); }},
    {"a boolean text that is neither word", SaveId::townState,
     [](engine::Json& r) { Pair(r, SaveId::townState, "Tavern")["Value"] = "Yes"; }},
    {"an unknown table key", SaveId::heroStats,
     [](engine::Json& r) { r[SaveId::heroStats].push_back({{"Key", "Luck"}, {"Value", "3"}}); }},
    {"an empty table key", SaveId::townState,
     [](engine::Json& r) { r[SaveId::townState].push_back({{"Key", ""}, {"Value", "True"}}); }},
    {"a record value missing a field", SaveId::petState,
     [](engine::Json& r) {
         engine::Json& value = Pair(r, SaveId::petState, "BatBlack")["Value"];
         // A record in a table is stored as encoded text, so it is decoded, changed and encoded
         // again. The outer document stays well formed, and the missing field shows only when the
         // pet itself is read.
         engine::Json pet = RUzevivur::save_detail::DecodeRecord(value.get<std::string>());
         pet.erase("totalXp");
         value = RUzevivur::save_detail::EncodeRecord(pet);
     }},
};

}  // namespace

// A load that had to mend anything, or that lacks what the backup holds, is a damaged load: the
// backup loads, the damaged file is kept beside it, and the backup stays the good one through the
// next saves and restarts.
TEST_F(SaveManagerTest, AMendedLoadTakesTheGoodBackupAndKeepsTheDamagedFileBesideIt) {
    auto slotFile = [](const char* suffix) { return SaveSystem::SlotPath(0).string() + suffix; };
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        const std::string played = PlayedSlotWithBackup();
        // Kept as bytes and not as a dump, so that even rewriting the backup with an equal state
        // would be noticed.
        const std::string good = FileBytes(slotFile(".bak"));
        engine::Json record = RecordOf(FileBytes(slotFile("")));
        d.apply(record);
        const std::string damaged = EncryptionSystem::Encrypt(record.dump());
        PutBytes(slotFile(""), damaged);

        SaveSystem::ResetForTests();
        h.Logs().Clear();
        std::string played2;
        {
            Game b;
            ASSERT_TRUE(b.manager.Load());
            // The whole state comes from the backup. Filling the gap in the damaged slot from the
            // backup could give the same dump here, but the kept file checked below shows that the
            // slot was set aside.
            EXPECT_EQ(b.Dump(), played);
            EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, std::string("'") + d.entry + "'"));
            ASSERT_TRUE(std::filesystem::exists(slotFile(".corrupt")));
            // Compared as documents, so the check does not depend on how the bytes were encrypted
            // or spaced.
            EXPECT_EQ(RecordOf(FileBytes(slotFile(".corrupt"))), record);
            b.money.SetValue(b.money.Value() + 1);
            played2 = b.Dump();
            ASSERT_TRUE(b.manager.Save());
            // Two saves are needed. After an ordinary load the second would move the first into
            // the backup's place, so one save alone would not show that the backup is being held.
            ASSERT_TRUE(b.manager.Save());
            EXPECT_EQ(FileBytes(slotFile(".bak")), good);  // until a load of the slot is clean
        }
        ExpectTheSaveThenTheBackup(played2, played);
    }
}

// Without a clean backup the mended slot is played, and the backup is not replaced until a load
// of the slot needs no repair.
TEST_F(SaveManagerTest, WhenNeitherLoadsCleanTheMendedSlotIsUsedAndTheBackupWaitsForACleanLoad) {
    auto slotFile = [](const char* suffix) { return SaveSystem::SlotPath(0).string() + suffix; };
    {
        Game a;
        a.manager.Load();
        a.Play();
        ASSERT_TRUE(a.manager.Save());
        ASSERT_TRUE(a.manager.Save());
    }
    for (const char* suffix : {"", ".bak"}) {
        engine::Json record = RecordOf(FileBytes(slotFile(suffix)));
        // The same damage goes into the slot and the backup, so neither can load without a repair.
        // An experience of -1 is mended to 0 and leaves the rest of the record usable.
        record[SaveId::xpValue][0]["Key"] = "-1";
        PutBytes(slotFile(suffix), EncryptionSystem::Encrypt(record.dump()));
    }
    // Read after the damage, because it is this mended-on-load backup that must stay in place
    // until a clean load.
    const std::string backup = FileBytes(slotFile(".bak"));
    SaveSystem::ResetForTests();
    {
        Game b;
        ASSERT_TRUE(b.manager.Load());
        // The 0 shows that the value was mended, and the name that follows shows that the rest
        // came from the saved game and not from the defaults.
        EXPECT_EQ(b.xpHero.Value(), 0);
        EXPECT_EQ(HeroState::Name(), "Brannoc \"the Bold\"");
        EXPECT_TRUE(std::filesystem::exists(slotFile(".corrupt")));
        ASSERT_TRUE(b.manager.Save());
        ASSERT_TRUE(b.manager.Save());
        EXPECT_EQ(FileBytes(slotFile(".bak")), backup);
    }
    SaveSystem::ResetForTests();
    Game c;
    ASSERT_TRUE(c.manager.Load());  // the slot as saved: clean
    // The load before it needed no repair, since the saves above wrote the mended values. The hold
    // on the backup is therefore over, and this save replaces it.
    ASSERT_TRUE(c.manager.Save());
    EXPECT_NE(FileBytes(slotFile(".bak")), backup);
}

// An older save (entries, keys or fields it never wrote) beside a backup that lacks them too is a
// clean load: nothing is kept aside and the backup rotates as usual.
TEST_F(SaveManagerTest, WhatAnOlderSaveNeverWroteIsNoDamage) {
    auto slotFile = [](const char* suffix) { return SaveSystem::SlotPath(0).string() + suffix; };
    {
        Game older;  // sets the slots up
        // Twice, so that the second push leaves the first as the backup and both files lack the
        // same entries. The entries go straight to the save system, because a save through the
        // manager would write the full set.
        for (int save = 0; save < 2; ++save) {
            SaveSystem::Write(SaveId::heroName, std::string("Old"));
            SaveSystem::WriteDictionary(SaveId::heroStats, OrderedMap<std::string, float>{{"Melee", 9}});
            ASSERT_TRUE(SaveSystem::Push(-1));
        }
    }
    ASSERT_TRUE(std::filesystem::exists(slotFile(".bak")));
    SaveSystem::ResetForTests();
    Game g;
    ASSERT_TRUE(g.manager.Load());
    EXPECT_EQ(HeroState::Name(), "Old");
    EXPECT_EQ(g.heroState.Stats().At("Melee"), 9);
    EXPECT_FALSE(std::filesystem::exists(slotFile(".corrupt")));
    // These bytes must turn up unchanged as the backup after the next save: the old slot file
    // takes that place as it is and is not written anew from the loaded state.
    const std::string before = FileBytes(slotFile(""));
    ASSERT_TRUE(g.manager.Save());
    EXPECT_EQ(FileBytes(slotFile(".bak")), before);
}

// The title's previews read a slot through the load's checks and choice: no figure it shows comes
// straight from the file.
TEST_F(SaveManagerTest, APreviewShowsOnlyCheckedValuesAndTheBackupOfADamagedSlot) {
    // The last figure is the least obvious one: 2e12 is finite and positive and is still refused,
    // so the check has an upper limit as well. The others cover NaN, both infinities, huge amounts
    // of either sign and a plain negative.
    const float bad[] = {std::nanf(""), INFINITY, -INFINITY, 1e38f, -1e38f, -5.f, 2e12f};
    for (float v : bad) {
        SCOPED_TRACE(v);
        SaveSystem::ResetForTests();
        RemoveSlotFiles();
        Game g;
        SaveSystem::Write(SaveId::heroName, std::string("Ann"));
        SaveSystem::Write(SaveId::xpValue, v);
        SaveSystem::Write(SaveId::moneyValue, v);
        SaveSystem::WriteDictionary(SaveId::gameStats, OrderedMap<std::string, float>{{"TotalGameTime", v}});
        // The slot is named here, so slot 2 gets the file while slot 0 stays the current one. The
        // preview must leave that choice alone, since looking at a slot is not choosing it.
        ASSERT_TRUE(SaveSystem::Push(2));
        ASSERT_TRUE(g.manager.Preview(2));
        EXPECT_EQ(SaveSystem::CurrentSlot(), 0);
        // Staged hands out a pointer to the checked value of an entry, asked for by the type that
        // the entry is stored as. It is tested for null before it is read.
        ASSERT_NE(g.manager.Staged<std::string>(SaveId::heroName), nullptr);
        EXPECT_EQ(*g.manager.Staged<std::string>(SaveId::heroName), "Ann");
        EXPECT_EQ(*g.manager.Staged<float>(SaveId::xpValue), 0);
        EXPECT_EQ(*g.manager.Staged<float>(SaveId::moneyValue), 0);
        const auto* stats = g.manager.Staged<GameStats::Store>(SaveId::gameStats);
        ASSERT_NE(stats, nullptr);
        // The bad time was reset to its default, and the clock text of that default is "0h 0m".
        EXPECT_EQ(TimeHelper::HMFromSec(stats->At("TotalGameTime")), "0h 0m");
        EXPECT_FALSE(TimeHelper::HMFromSec(v).empty());  // nor does the clock text take a figure on trust
    }
    // A damaged slot beside its good backup previews the backup's hero, and keeps no file aside.
    SaveSystem::ResetForTests();
    RemoveSlotFiles();
    Game g;
    // Three pushes into one slot: the second "Ann" ends up as the backup when "Mallory" is
    // written. Mallory's experience of -1 needs a repair, so the preview has to pass over that
    // file and show Ann.
    for (const char* name : {"Ann", "Ann", "Mallory"}) {
        SaveSystem::Write(SaveId::heroName, std::string(name));
        SaveSystem::Write(SaveId::xpValue, std::string(name) == "Mallory" ? -1.f : 10.f);
        ASSERT_TRUE(SaveSystem::Push(1));
    }
    ASSERT_TRUE(g.manager.Preview(1));
    EXPECT_EQ(*g.manager.Staged<std::string>(SaveId::heroName), "Ann");
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SlotPath(1).string() + ".corrupt"));
}
