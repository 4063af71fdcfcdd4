// The content popups: what each shows, when it agrees to show, and what its closing does.

#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "state/GameStatsDefault.h"
#include "engine/core/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/SetPart.h"
#include "state/HeroState.h"
#include "state/SkillState.h"
#include "state/StatsRankHelper.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"
#include "state/Tutorial.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupInstruction.h"
#include "ui/PopupItem.h"
#include "ui/PopupSkill.h"

namespace gametest {
namespace {

using namespace RUzevivur::UI;
using RUzevivur::GameStats;

// Pops the content popups from the test container and reads back their texts, pictures and active
// objects. Most tests open a popup, let time pass, check it and close it with a click. Equipment
// and item popups are opened with Pop; skill and instruction popups go through Check, whose result
// tells whether they agreed to open. The hero supplied here starts from the default stats.
class RewardPopups : public GameTest {
protected:
    RewardPopups() {
        BindShared();
        hero.SetStats(HeroState::DefaultStats());
        Provide(hero);
    }
    static std::string TextOf(engine::Text* t) { return t ? t->GetText() : "<none>"; }
    // The click is aimed at no particular widget. The wait after it matters because callers read
    // Popup::Running() or the tutorial's step straight away.
    void CloseByClick() {
        Seconds(2.1f);
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Seconds(0.5f);
    }
    HeroState hero;
};

TEST_F(RewardPopups, EquipmentListsThePartsOfOneSetOrTheRingsEffect) {
    PopupEquipment* popup = Single<PopupEquipment>();
    popup->Pop({EquipmentIds("Hand1", SetId::Bronze), EquipmentIds("Foot1", SetId::Bronze)});
    Seconds(0.6f);
    EXPECT_EQ(TextOf(popup->Desc()), "Gloves, Boots");
    EXPECT_EQ(TextOf(popup->DescSub()), "Polished bronze that turns blows aside.");
    EXPECT_EQ(TextOf(popup->level.Get()), "Level 5");
    EXPECT_EQ(TextOf(popup->MainTitle()->Target()), "Bronze");
    EXPECT_TRUE(popup->levelFrame->Owner().ActiveSelf());
    // The popup holds more card frames than it needs for two parts, so the active ones are counted
    // rather than the size of the list.
    int shown = 0;
    for (auto& f : popup->iconFrames) shown += f->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    ASSERT_NE(popup->icons[0]->GetSprite(), nullptr);
    // The picture's path joins the set's folder with the part and set names: "Bronze/" and then
    // "Hand1" + "Bronze".
    EXPECT_EQ(popup->icons[0]->GetSprite()->ResourcePath(),
              "Animation/Character/Vize/Skin/Sets/Bronze/Hand1Bronze");
    // The fan: the two cards lean 8 degrees either way, a card's width and a little apart around
    // the centre.
    engine::Transform& left = popup->iconFrames[0]->GetTransform();
    engine::Transform& right = popup->iconFrames[1]->GetTransform();
    EXPECT_NEAR(left.LocalPosition().x, -90, 0.01);
    EXPECT_NEAR(right.LocalPosition().x, 90, 0.01);
    EXPECT_NEAR(left.LocalEulerAngles().z, 8, 0.01);
    // Angles read back from 0 up to 360, so a lean of -8 degrees comes out as 352.
    EXPECT_NEAR(right.LocalEulerAngles().z, -8 + 360, 0.01);
    CloseByClick();
    EXPECT_FALSE(Popup::Running());

    popup->Pop({EquipmentIds("Helmet", SetId::Leather)});
    Seconds(0.6f);
    EXPECT_EQ(TextOf(popup->Desc()), "Helmet");  // one part, no separator

    // No closing click comes between the helmet and the ring, so the ring's texts have to replace
    // the ones already on show.
    popup->Pop({EquipmentIds("RingA", SetId::Antic)});
    Seconds(0.6f);
    EXPECT_EQ(TextOf(popup->Desc()), "Heal a little with every hit");
    EXPECT_EQ(TextOf(popup->DescSub()), "An ancient ring whose charm wakes when it is worn.");
    EXPECT_EQ(TextOf(popup->MainTitle()->Target()), "Ancient Ring");
    EXPECT_FALSE(popup->levelFrame->Owner().ActiveSelf());
    CloseByClick();

    // The ring fills its card's picture box (the designed box of a card not used so far).
    const engine::Vector2 box = popup->icons.back()->GetRectTransform().Size();
    // The reference size is held by value, so it still serves below when the six weapons fill
    // cards that were unused until then.
    EXPECT_EQ(popup->icons[0]->GetRectTransform().Size(), box);
    CloseByClick();

    // The six melee weapons: their pictures fit their cards, and no card lies on another.
    std::vector<EquipmentIds> melee;
    for (const std::string& part : SetPart::MeleeParts) melee.emplace_back(part, SetId::Iron);
    popup->Pop(melee);
    Seconds(0.6f);
    EXPECT_EQ(TextOf(popup->DescSub()), "") << "a row of weapons: their names say it";
    for (size_t i = 0; i < melee.size(); ++i) {
        EXPECT_EQ(popup->icons[i]->GetRectTransform().Size(), box) << melee[i].Part;
        // The first card has no neighbour to its left to measure from.
        if (i == 0) continue;
        const float step = popup->iconFrames[i]->GetTransform().LocalPosition().x -
                           popup->iconFrames[i - 1]->GetTransform().LocalPosition().x;
        // Both positions are card centres, so cards of equal width stay clear of each other when
        // the step is at least one width.
        EXPECT_GE(step, popup->iconFrames[i]->Owner().GetComponent<engine::RectTransform>()->Size().x) << melee[i].Part;
    }
    CloseByClick();

    popup->Pop({EquipmentIds("Sword", SetId::Iron)});
    Seconds(0.6f);
    EXPECT_EQ(TextOf(popup->DescSub()), "An iron sword, quick in the hand for clean cuts.");
}

// Every weapon and ring has a text of its own, not its set's armour line.
TEST_F(RewardPopups, EachWeaponAndRingHasItsOwnDescription) {
    std::vector<std::string> parts = SetPart::AllWeapon();
    parts.insert(parts.end(), SetPart::RingsParts.begin(), SetPart::RingsParts.end());
    std::set<std::string> texts;
    for (SetId set : engine::EnumValues<SetId>())
        for (const std::string& part : parts) {
            // The term is built from the part name followed by the set name, such as "SwordIron",
            // so each part is looked up once for each set.
            const std::string term = EquipmentHelper::GetPieceDescTerm(part + engine::Str(set));
            // A missing term stops the test here, before its absent text could be compared or
            // stored as if it were a real description.
            ASSERT_TRUE(engine::Localization::Has(term)) << term;
            const std::string text = engine::Localization::Get(term);
            EXPECT_NE(text, engine::Localization::Get(EquipmentHelper::GetDescTerm(set))) << term;
            // The insert reports false when the text is already in the set, so the second of two
            // pieces sharing a description is the one named in the failure.
            EXPECT_TRUE(texts.insert(text).second) << term << " repeats " << text;
        }
}

TEST_F(RewardPopups, EquipmentAndSkillClosingsAdvanceTheTutorialWhileItRuns) {
    Tutorial* tutorial = C().Resolve<Tutorial*>();
    Tutorial::SetRunning(true);
    Single<PopupEquipment>()->Pop({EquipmentIds("Body", SetId::Basic)});
    CloseByClick();
    EXPECT_EQ(tutorial->Step(), 1);
    // Melee at rank 0 unlocks WeaponSpecial, so the popup opens. Were it refused, the click below
    // would have nothing to close and the step check would mislead.
    ASSERT_TRUE(Single<PopupSkill>()->Check(MainStats::Melee, 0));
    CloseByClick();
    EXPECT_EQ(tutorial->Step(), 2);
    Single<PopupItem>()->Pop(ItemId::Flute);  // the item popup leaves the tutorial alone
    CloseByClick();
    EXPECT_EQ(tutorial->Step(), 2);
    Tutorial::SetRunning(false);
    // The same content moved the tutorial on at the start of this test; with the tutorial stopped,
    // closing it must leave the step at 2.
    Single<PopupEquipment>()->Pop({EquipmentIds("Body", SetId::Basic)});
    CloseByClick();
    EXPECT_EQ(tutorial->Step(), 2);
}

TEST_F(RewardPopups, SkillOpensOnlyForAStatAndRankThatUnlockOne) {
    PopupSkill* popup = Single<PopupSkill>();
    // Melee has no skill at rank 2, so Check must refuse and leave the popup's object inactive.
    EXPECT_FALSE(popup->Check(MainStats::Melee, 2));
    Step();
    EXPECT_FALSE(Popup::Running());
    EXPECT_FALSE(popup->Owner().ActiveSelf());

    // The level is set before the popup opens, so the cooldown line read below belongs to Bash at
    // level 4.
    C().Resolve<SkillState*>()->Get(SkillId::Bash).level = 4;
    ASSERT_TRUE(popup->Check(MainStats::Melee, 1));
    Seconds(0.6f);
    EXPECT_TRUE(Popup::Running());
    EXPECT_EQ(TextOf(popup->MainTitle()->Target()), "Bash");
    EXPECT_EQ(TextOf(popup->Desc()), "A heavy blow that stuns the enemy.");
    EXPECT_EQ(TextOf(popup->DescSub()), "Cooldown: 9 turns");
    EXPECT_EQ(popup->MainIcon()->GetSprite()->ResourcePath(), "Sprites/Skills/Bash");
}

TEST_F(RewardPopups, InstructionShowsOncePerSaveAndTheDebugKeySkipsIt) {
    // Starting from default stats leaves the "done" marks unset; a mark left from elsewhere would
    // make Check refuse for the wrong reason.
    GameStats::SetState(GameStatsDefault::Default());
    PopupInstruction* popup = Single<PopupInstruction>();

    RUzevivur::ZBDebug::SetDebugMode(true);
    // The key is held over a step so that the input state shows it as down when Check runs.
    H().PressKey(engine::KeyCode::Space);
    Step();
    EXPECT_FALSE(popup->Check(MainStats::Range));
    // The mark staying at 0 is what allows the same instruction to open further down, once the key
    // is released and debug mode is off.
    EXPECT_FLOAT_EQ(GameStats::Get("RangeInstructionDone"), 0);  // skipped, not recorded
    H().ReleaseKey(engine::KeyCode::Space);
    Step();
    RUzevivur::ZBDebug::SetDebugMode(false);

    ASSERT_TRUE(popup->Check(MainStats::Range));
    Seconds(0.9f);
    // The mark is already set while the popup is still open, so it does not depend on the player
    // closing it.
    EXPECT_FLOAT_EQ(GameStats::Get("RangeInstructionDone"), 1);
    EXPECT_TRUE(popup->inputMouse->ActiveSelf());
    EXPECT_FALSE(popup->inputKeys->ActiveSelf());
    EXPECT_TRUE(popup->rangeInstruction1->ActiveSelf());
    EXPECT_TRUE(popup->rangeInstruction2->ActiveSelf());
    EXPECT_NEAR(popup->controls->GetTransform().LocalScale().x, 1, 1e-3);  // popped in
    EXPECT_EQ(TextOf(popup->MainTitle()->Target()), "Range training");
    EXPECT_EQ(popup->PopupIcon()->GetSprite()->ResourcePath(), "Sprites/StatsIcons/Range");
    CloseByClick();
    EXPECT_FALSE(Popup::Running());

    EXPECT_FALSE(popup->Check(MainStats::Range));  // already explained in this save
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

TEST_F(RewardPopups, InstructionShowsTheBoundKeysForMeleeAndAgility) {
    GameStats::SetState(GameStatsDefault::Default());
    // Each direction is bound to an arrow first and a letter second. The labels are expected to
    // show the letters, which are Z, Q, S and D when read in the order up, left, down, right.
    RUzevivur::ZBInput::SetBinding(
        "Up", std::vector<engine::KeyCode>{engine::KeyCode::UpArrow, engine::KeyCode::Z});
    RUzevivur::ZBInput::SetBinding(
        "Down", std::vector<engine::KeyCode>{engine::KeyCode::DownArrow, engine::KeyCode::S});
    RUzevivur::ZBInput::SetBinding(
        "Left", std::vector<engine::KeyCode>{engine::KeyCode::LeftArrow, engine::KeyCode::Q});
    RUzevivur::ZBInput::SetBinding(
        "Right", std::vector<engine::KeyCode>{engine::KeyCode::RightArrow, engine::KeyCode::D});
    PopupInstruction* popup = Single<PopupInstruction>();
    ASSERT_TRUE(popup->Check(MainStats::Agility));
    Step();
    EXPECT_TRUE(popup->inputKeys->ActiveSelf());
    EXPECT_FALSE(popup->inputMouse->ActiveSelf());
    EXPECT_FALSE(popup->rangeInstruction1->ActiveSelf());
    EXPECT_EQ(TextOf(popup->keyUp.Get()) + TextOf(popup->keyLeft.Get()) + TextOf(popup->keyDown.Get()) +
                  TextOf(popup->keyRight.Get()),
              "ZQSD");
    // The cap drawn around a key is the parent of its label, so showing or hiding a key is checked
    // on the parent object.
    EXPECT_TRUE(popup->keyDown->Owner().Parent()->ActiveSelf());
    CloseByClick();
    // The melee drill cuts with left, right and up only: no cap of the down key.
    ASSERT_TRUE(popup->Check(MainStats::Melee));
    // This is the popup that showed all four keys for Agility, so the down cap has to be switched
    // off again. It opens a second time because the melee instruction is marked separately from
    // the agility one.
    Step();
    EXPECT_FALSE(popup->keyDown->Owner().Parent()->ActiveSelf());
    for (auto* key : {popup->keyUp.Get(), popup->keyLeft.Get(), popup->keyRight.Get()})
        EXPECT_TRUE(key->Owner().Parent()->ActiveSelf()) << TextOf(key);
}

TEST_F(RewardPopups, ItemShowsItsOwnPictureOnly) {
    PopupItem* popup = Single<PopupItem>();
    popup->Pop(ItemId::Rod2);
    Step();
    int active = 0;
    for (auto& o : popup->items)
        if (o->ActiveSelf()) {
            ++active;
            EXPECT_EQ(o->Name(), "Rod2");
        }
    // The count is needed beside the name check, which would pass unnoticed if no picture were
    // active at all.
    EXPECT_EQ(active, 1);
    EXPECT_EQ(TextOf(popup->MainTitle()->Target()), "Sturdy Rod");
    EXPECT_EQ(TextOf(popup->DescSub()), "A stronger rod for bigger fish.");
    // The rod's popup has not been closed, so its picture must be switched off by this second Pop.
    popup->Pop(ItemId::Potion1);  // no picture of its own: title and description only
    Step();
    for (auto& o : popup->items) EXPECT_FALSE(o->ActiveSelf());
    // The consumables' names come with the items' own term tables.
    Logged(engine::LogLevel::Warning, "no text for the term 'Items/Name/Consumable/Potion1'");
}

// Which active skill a stat's rank unlocks: the first of the active list whose category and
// unlock rank match; Omnivize for any stat at rank 5 while exactly one stat has the highest rank.
TEST(PopupSkillChoice, TheSkillOfEachStatAndRank) {
    engine::testing::Harness harness;  // the ranks read the project's hero
    HeroState hero;
    hero.SetStats(HeroState::DefaultStats());
    // The container is given the address of the local hero, so the changes to its stats below
    // reach the rank lookup without a new binding.
    engine::ProjectContext::Get().Container().Bind<HeroState>().FromInstance(&hero).AsSingle();
    struct Case {
        MainStats stat;
        int rank;
        // An empty value means that this stat and rank unlock nothing.
        std::optional<SkillId> skill;
    };
    // Ranks are passed in directly and need not match the hero's own stats. Melee at rank 5 gives
    // nothing here because no default stat has the highest rank, and Omnivize needs exactly one
    // that does.
    const Case cases[] = {
        {MainStats::Melee, 0, SkillId::WeaponSpecial}, {MainStats::Melee, 1, SkillId::Bash},
        {MainStats::Melee, 2, std::nullopt},           {MainStats::Range, 2, SkillId::Poison},
        {MainStats::Magic, 1, SkillId::Fireball},      {MainStats::Magic, 3, SkillId::Thunder},
        {MainStats::Defense, 3, SkillId::Shield},      {MainStats::Agility, 4, SkillId::Heal},
        {MainStats::Agility, 0, std::nullopt},         {MainStats::Melee, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupSkill::SkillFor(c.stat, c.rank), c.skill) << engine::Str(c.stat) << c.rank;

    hero.Stats()["Magic"] = 50000;  // one stat at the highest rank
    EXPECT_EQ(StatsRankHelper::NbRankMax(), 1);
    // Defense is not the stat at the top, yet it gets Omnivize too: what counts is that a single
    // stat is there, not which one is asked about.
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Defense, 5), SkillId::Omnivize);
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Magic, 5), SkillId::Omnivize);
    hero.Stats()["Range"] = 60000;  // a second one: Omnivize is no longer offered
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Magic, 5), std::nullopt);
}

}  // namespace
}  // namespace gametest
