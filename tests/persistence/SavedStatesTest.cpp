// The saved state objects: their default tables, the ids those are built from, and the few
// accessors with rules of their own.
#include <gtest/gtest.h>

#include <limits>

#include "state/XpSystem.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillData.h"
#include "state/SkillState.h"
#include "state/EndlessData.h"
#include "state/EndlessState.h"
#include "state/StagesState.h"
#include "state/MuseumStashState.h"
#include "state/ColorPalette.h"
#include "state/HeroSkinDefault.h"
#include "ids/VizeArmature.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"

using engine::OrderedMap;

namespace {

// Returns the keys by value, so the list stays usable after a table returned as a temporary is
// gone.
template <typename M>
std::vector<std::string> Keys(const M& m) {
    return m.Keys();
}

// Each row pins the key count, the first keys and the last key, so an entry added, dropped or
// moved at either end shows up without listing the whole table. For the hero skin, 40 leading keys
// plus the last one cover all 41 slots, so there the complete order is fixed.
TEST(SavedStateDefaults, TablesHaveTheirKeysInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        size_t count;
        std::vector<std::string> head;
        std::string last;
    } cases[] = {
        {"equipment",
         Keys(EquipmentState::DefaultState()),
         193,
         {"HelmetBasic", "Shoulder1Basic", "BodyBasic"},
         "Stick"},
        {"items", Keys(ItemState::DefaultState()), 49, {"Clover", "Coupon"}, "BookMusicTurtle"},
        {"skills", Keys(SkillState::DefaultState()), 26, {"WeaponSpecial", "Bash"}, "Omnivize"},
        {"stages",
         Keys(Map::StagesState::DefaultStateClean()),
         212,
         {"Town", "CombatTest", "Fishing0"},
         "Combat199"},
        {"town",
         Keys(Town::TownState::DefaultState()),
         9,
         {"Blacksmith", "Home", "None", "Map", "Market"},
         "Training"},
        {"home", Keys(Home::HomeState::DefaultState()), 38, {"Alley", "Barn"}, "Window6"},
        {"pets", Keys(Pet::PetState::DefaultState()), 12, {"None", "BatBlack", "CrabRed"}, "Turtle"},
        {"training", Keys(Training::TrainingState::DefaultUnlocked()), 6, {"None", "Melee"}, "Agility"},
        {"missions", Keys(Training::MissionState::Default()), 5, {"Melee", "Range"}, "Agility"},
        {"heroStats", Keys(HeroState::DefaultStats()), 5, {"Melee", "Range", "Magic", "Defense"}, "Agility"},
        {"heroSkin",
         Keys(Hero::HeroSkinDefault::Default()),
         41,
         {"Eyes",          "Face",
          "Mouth",         "Accessory",
          "Tattoo",        "Hair",
          "HairBack",      "HairBack2",
          "HairAccessory", "HairTop",
          "Beard",         "BeardBack",
          "Body",          "Foot1",
          "Foot2",         "Hand1",
          "Hand1Inside",   "Hand2",
          "Helmet",        "HelmetBack",
          "HelmetExtent",  "HelmetExtentBack",
          "Shoulder1",     "Shoulder2",
          "Shield",        "ShieldFront",
          "Weapon",        "WeaponOff",
          "WeaponClaw",    "WeaponOffClaw",
          "Arrow",         "Bow",
          "Throw",         "Ring1",
          "Ring2",         "Ring3",
          "Ring4",         "Ring5",
          "Potion",        "Instrument"},
         "Shadow"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be an assertion that stops the test: the range built from the head and the call
        // to back() below rely on the table having at least that many keys. A wrong count
        // therefore also skips the rows that follow.
        ASSERT_EQ(c.keys.size(), c.count);
        EXPECT_EQ(std::vector<std::string>(c.keys.begin(), c.keys.begin() + c.head.size()), c.head);
        EXPECT_EQ(c.keys.back(), c.last);
    }
}

// Spot checks on single entries rather than whole tables. A deliberate change to the starting
// balance is expected to need a matching edit here.
TEST(SavedStateDefaults, ValuesOfANewGame) {
    auto equipment = EquipmentState::DefaultState();
    EXPECT_EQ(equipment.At("HelmetBasic"), EquipmentPieceState(1, false, false));
    EXPECT_EQ(equipment.At("SwordIron").level, 4);
    EXPECT_EQ(equipment.At("RingBBlack").level, 12);
    EXPECT_EQ(equipment.At("Stick"), EquipmentPieceState(0, true, false));
    // The total and the list below work together: six named pieces plus the stick make 7, so no
    // other piece may start out owned. HelmetBasic is one that doesn't, despite its Basic suffix.
    int owned = 0;
    for (auto& [id, piece] : equipment) owned += piece.owned;
    EXPECT_EQ(owned, 7);  // the stick and six Basic pieces
    for (const char* id :
         {"BodyBasic", "Foot1Basic", "Hand1Basic", "Shoulder1Basic", "BowBasic", "ThrowBasic"})
        EXPECT_TRUE(equipment.At(id).owned) << id;

    auto items = ItemState::DefaultState();
    EXPECT_EQ(items.At("BookCombat1"), 1);
    EXPECT_EQ(items.At("Potion1"), 0);

    auto stages = Map::StagesState::DefaultStateClean();
    EXPECT_EQ(stages.At("Town").State, Map::StageState::Complete);
    EXPECT_EQ(stages.At("CombatTest").State, Map::StageState::Unlocked);
    EXPECT_EQ(stages.At("Fishing9").State, Map::StageState::Locked);

    auto skin = Hero::HeroSkinDefault::Default();
    EXPECT_EQ(skin.At("Weapon").Attachment(), "Stick");
    EXPECT_EQ(skin.At("Body").Attachment(), "Basic");
    // The second foot names the first foot's slot as its source instead of its own.
    EXPECT_EQ(skin.At("Foot2").SourceSlot(), "Foot1");
    for (const char* slot : {"Helmet", "Shield", "ShieldFront"}) {
        EXPECT_EQ(skin.At(slot).Attachment(), "") << slot;
        EXPECT_EQ(skin.At(slot).PreviousAttachment(), "Basic") << slot;
    }
    EXPECT_EQ(skin.At("Hair").Attachment(), "1");  // Messy, as its number
    EXPECT_EQ(skin.At("Hair").Color(), ColorPalette::Get(HairColor::White));
    EXPECT_EQ(skin.At("Bow").Attachment(), "BowBasic");
    // Being hidden is separate from having an attachment: the bow slot already carries BowBasic
    // while its hidden flag is set.
    EXPECT_TRUE(skin.At("Bow").Hidden());
    EXPECT_FALSE(skin.At("Weapon").OverHide());
    EXPECT_EQ(skin.At("Instrument").Attachment(), "Flute");
    EXPECT_EQ(skin.At("Shadow").Color(), engine::Color(1, 1, 1, 0.7f));

    // The mercenary table is a data member, not a static function as for the other states, so an
    // instance is needed to reach it.
    Merc::MercState merc;
    EXPECT_EQ(Keys(merc.DefaultState), (std::vector<std::string>{"VizeMerc1", "VizeMerc2", "VizeMerc3"}));
    EXPECT_EQ(merc.DefaultState.At("VizeMerc2"), Merc::MercStateStru());
    EXPECT_EQ(Pet::PetState::DefaultState().At("Stumpy").name, "Unnamed");

    EXPECT_EQ(SkillData::TotalNbPoints(), 121);
    EXPECT_EQ(SkillData::Get(SkillId::DodgeStack).LevelMax, 2);
    EXPECT_TRUE(SkillData::Get(SkillId::PickpocketChance).Stats.empty());
    EXPECT_EQ(SkillData::GetCategory(SkillId::HelpAllyChance), MainStats::Defense);
    EXPECT_EQ(SkillData::GetCategory(SkillId::Omnivize), MainStats::None);
    EXPECT_EQ(SkillData::GetUnlockRank(SkillId::Heal), 4);
    EXPECT_EQ(Training::TrainingState::CampLevelMax(), 35);
    EXPECT_EQ(EndlessData::Enemies().size(), 81u);
    EXPECT_EQ(ColorPalette::Get(HairColor::Pink5), engine::Color(0.34f, 0.014f, 0.18f, 1));
    EXPECT_EQ(AnimationArmature::VizeArmature::ArmorSlotsWithPair.size(), 9u);
}

// Only ids that are pets can be equipped; any other id falls back to None instead of being refused
// or leaving the previous pet in place.
TEST(SavedStateRules, EquippingSomethingThatIsNoPetEquipsNone) {
    Pet::PetState pets;
    int change = 0, switched = 0;
    // Both handlers append to one list, which is what lets the test see the order of the two
    // events and not just their counts.
    std::vector<std::string> order;
    pets.Change.Add([&] {
        order.push_back("Change");
        ++change;
    });
    pets.PetSwitch.Add([&] {
        order.push_back("PetSwitch");
        ++switched;
    });
    struct Case {
        NpcId given, equipped;
    } cases[] = {{NpcId::Turtle, NpcId::Turtle},
                 {NpcId::GoblinBoss, NpcId::None},
                 {NpcId::VizeMerc1, NpcId::None},
                 {NpcId::None, NpcId::None}};
    for (auto& c : cases) {
        pets.SetEquipped(c.given);
        EXPECT_EQ(pets.Equipped(), c.equipped) << engine::Str(c.given);
    }
    // Four calls give four of each event, although the last two leave the equipped pet at None as
    // it already was. Subscribers must therefore expect notifications that carry no change.
    EXPECT_EQ(change, 4);
    EXPECT_EQ(switched, 4);
    EXPECT_EQ(order[0], "Change");
    EXPECT_EQ(order[1], "PetSwitch");
}

// Default() resets the object it is called on and returns that same object, so calling it to look
// at default values wipes the live stash.
TEST(SavedStateRules, TheStashDefaultIsTheLiveStashAndCopiesKeepSubscribers) {
    Museum::MuseumStashState stash;
    int changed = 0;
    stash.Changed.Add([&] { ++changed; });
    stash.value = 10;
    stash.sharePercent = 5;
    // Held by reference on purpose, since the address comparison below is what shows that no
    // separate object is made.
    Museum::MuseumStashState& d = stash.Default();
    EXPECT_EQ(&d, &stash);
    EXPECT_EQ(stash.Value(), 0);
    EXPECT_EQ(stash.SharePercent(), 0);
    Museum::MuseumStashState saved;
    saved.value = 3;
    saved.dayStocked = 1.5f;
    // Copy brings over the values but leaves the subscriber list of the target alone, so the
    // handler added at the top must still fire.
    stash.Copy(saved);
    EXPECT_EQ(stash.Value(), 3);
    EXPECT_EQ(stash.DayStocked(), 1.5f);
    stash.Changed.Invoke();
    // One call in total, from the explicit Invoke: the field writes, Default() and Copy() raised
    // nothing by themselves.
    EXPECT_EQ(changed, 1);
}

TEST(SavedStateRules, TheExperienceLevelWalkAlwaysEnds) {
    RUzevivur::XpSystem constant;
    constant.SetEvolution(300, 100, 100,
                          engine::AnimationCurve::Linear(0, 0, 1, 1));  // every level costs 100
    int increased = 0, levelUps = 0;
    constant.Increased.Add([&] { ++increased; });
    constant.LevelUp.Add([&] { ++levelUps; });
    // Levels start at 1 and a total that exactly meets the cost counts as reached: 200 pays for
    // two levels of 100, giving level 3 with 0 left over. One point less gives level 2 with 99.
    constant.SetValue(200);
    EXPECT_EQ(constant.Level(), 3);
    EXPECT_EQ(constant.Curr(), 0);
    constant.SetValue(199);
    EXPECT_EQ(constant.Level(), 2);
    EXPECT_EQ(constant.Curr(), 99);
    // 199 + 301 = 500, which pays for five levels and ends at level 6.
    constant.Increase(301);
    EXPECT_EQ(constant.Level(), 6);
    // Two SetValue calls and one Increase make three, including the SetValue that lowered the
    // total from 200 to 199.
    EXPECT_EQ(increased, 3);
    // LevelUp is not raised once per level gained: the Increase alone goes from level 2 to 6, yet
    // the count is 1.
    EXPECT_EQ(levelUps, 1);

    // A system without evolution (every level at the floor of 1) and totals too large to walk
    // still answer.
    RUzevivur::XpSystem bare;
    // At a cost of 1 per level, 50 points pay for 50 levels above the first.
    bare.SetValue(50);
    EXPECT_EQ(bare.Level(), 51);
    // Near 1e30 neighbouring floats lie far more than 100 apart, so subtracting one level's cost
    // leaves the total unchanged and a plain walk would never finish. Only a valid level is
    // required here, not a particular one.
    constant.SetValue(1e30f);
    EXPECT_GE(constant.Level(), 1);
    // Infinity also stays the same after any subtraction; the expected answer is the starting
    // level.
    constant.SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(constant.Level(), 1);
}

// The rows fit blocks of five stages that alternate between shells A and B, with a rank counting
// the finished blocks of its shell. Index 14 lies in the third block, an A block, after one of
// each, so both ranks are 1. Index 200 has 40 finished blocks behind it, 20 for each shell.
TEST(SavedStateRules, EndlessShellsAndRanks) {
    EndlessState endless;
    struct Case {
        int index, rankA, rankB;
        ShellType shell;
    } cases[] = {{0, 0, 0, ShellType::A},  {4, 0, 0, ShellType::A},  {5, 1, 0, ShellType::B},
                 {14, 1, 1, ShellType::A}, {60, 6, 6, ShellType::A}, {200, 20, 20, ShellType::A}};
    for (auto& c : cases) {
        endless.SetStageIndex(c.index);
        EXPECT_EQ(endless.GetRank(ShellType::A, false), c.rankA) << c.index;
        EXPECT_EQ(endless.GetRank(ShellType::B, false), c.rankB) << c.index;
        // With the second argument true the rank stays within 6, even at index 200 where the plain
        // rank is 20.
        EXPECT_LE(endless.GetRank(ShellType::A, true), 6);
        EXPECT_EQ(endless.ShellType(), c.shell) << c.index;
    }
}

}  // namespace
