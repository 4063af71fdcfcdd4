// The skills tab over the real town, through the root installers: which skills open at which
// rank, the level rules of five- and two-level skills, denials before requirements, Omnivize,
// free resets, the Super unlock that holds the menu for 1.6 s, maxed skills, and an evolution box
// destroyed mid-pulse.

#include <gtest/gtest.h>

#include "TownMenuFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/SkillState.h"
#include "heromenu/ButtonSkill.h"
#include "heromenu/HeroMenu.h"
#include "ui/SkillDisplayer.h"
#include "heromenu/SkillInfo.h"
#include "heromenu/SkillSuperMegaView.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabSkills.h"
#include "library/TextFormat.h"
#include "persistence/SaveSystem.h"
#include "state/TrainingState.h"
#include "ui/UISettings.h"
#include "ui/ZBUIElement.h"

namespace shell {
namespace {

// Drives the skills tab by calling its buttons' pointer handlers and reads the outcome from the
// hero's skill state, so the menu, the tab and the state are tested together. SetUp leaves the
// five stats trained at rank 0 with no skill points; a test then grants points and ranks and opens
// the tab with OpenOn. When a rank changes while the menu is open, Refresh comes before the next
// check. Where a Super unlock plays, the tests wait 1.7 s before they click on, because clicks are
// ignored until it ends.
class Skills : public TownMenu {
protected:
    TabSkills* tab = nullptr;

    void SetUp() override {
        // A fatal assertion inside the base SetUp only returns from that function. The wrapper
        // makes this one return too, so a town that failed to load does not lead to a null menu
        // being used on the next line.
        ASSERT_NO_FATAL_FAILURE(TownMenu::SetUp());
        tab = menu->GetComponentInChildren<TabSkills>(true);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->Buttons().size(), 26u);
        for (const char* s : {"Melee", "Range", "Magic", "Defense", "Agility"}) SetRank(s, 0, true);
        Points(0);
    }
    SkillState& State() { return Plain<SkillState>(); }
    void Points(int n) { State().SetSkillPoints(n); }
    // Writes the lowest value that still counts as the rank, so tests sit exactly on the boundary.
    // The rank indexes the step table unchecked and must lie inside it; the tests use 0 to 5.
    void SetRank(const char* stat, int rank, bool trained = true) {
        Plain<HeroState>().Stats().At(stat) = static_cast<float>(HeroStats::StatsRankSteps[static_cast<size_t>(rank)]);
        Plain<Training::TrainingState>().Unlocked().At(stat) = trained;
    }
    // Leaves the skills tab and enters it again, so that the buttons are judged against the points
    // and ranks just written; the step then lets a frame run.
    void Refresh() {
        menu->SetTab(Tab::Stats, -1, -1);
        menu->SetTab(Tab::Skills, -1, -1);
        Step();
    }
    int Level(SkillId id) { return State().Get(id).Level(); }
    // Relies on the number behind a SkillId being the one the tab finds its buttons by.
    ButtonSkill* Btn(SkillId id) { return tab->Button(static_cast<int>(id)); }
    // Calls the handler directly, with no pointer or hit test involved, so a refused click is
    // refused by the skill logic and not by something covering the button.
    void Click(SkillId id) { Btn(id)->OnPointerDown(); }
    // Gives an empty string when the element or its text is absent, so a search for a rank name
    // then fails as an ordinary expectation instead of crashing.
    std::string Requirement() {
        auto* e = tab->requirement.Get();
        return e && e->Text() ? e->Text()->GetText() : "";
    }
};

TEST_F(Skills, TheTreeSitsAtItsPlacesAndOpensByRankAndTraining) {
    struct Place {
        SkillId id;
        float x, y;
    };
    for (Place p : {Place{SkillId::WeaponSpecial, -261, 136}, Place{SkillId::Poison, -130.5f, -44},
                    Place{SkillId::Heal, 261, -224}, Place{SkillId::Omnivize, 0, -320}}) {
        engine::Vector3 pos = Btn(p.id)->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(pos.x, p.x) << engine::Str(p.id);
        EXPECT_FLOAT_EQ(pos.y, p.y) << engine::Str(p.id);
    }
    Points(10);
    // Rank 2 is enough for Poison, so the missing training is the one thing that keeps it locked
    // here.
    SetRank("Range", 2, false);
    OpenOn(Tab::Skills);
    EXPECT_FALSE(Btn(SkillId::Poison)->Displayer()->Unlocked()) << "its training is not unlocked";
    Click(SkillId::Poison);
    EXPECT_EQ(Level(SkillId::Poison), 0);
    SetRank("Range", 1, true);
    Refresh();
    EXPECT_FALSE(Btn(SkillId::Poison)->Displayer()->Unlocked()) << "rank 1 is below its rank 2";
    SetRank("Range", 2, true);
    Refresh();
    ASSERT_TRUE(Btn(SkillId::Poison)->Displayer()->Unlocked());
    // Two clicks with no wait between them: the first two levels hold nothing up. They cost one
    // point each, so 10 points become 8.
    Click(SkillId::Poison);
    Click(SkillId::Poison);
    EXPECT_EQ(Level(SkillId::Poison), 2) << "the second level needs rank 1 only";
    EXPECT_EQ(State().SkillPoints(), 8);
    Click(SkillId::Poison);  // the third: rank 2 is enough; its Super unlock plays
    EXPECT_EQ(Level(SkillId::Poison), 3);
    // Outlasts the unlock. A click made during it would be ignored, and the level would stay 3 for
    // that reason instead of for the missing rank.
    Seconds(1.7f);
    Click(SkillId::Poison);
    EXPECT_EQ(Level(SkillId::Poison), 3) << "the fourth needs rank 3";
    // The rank's name is looked up through Loc, so the check follows the current language and
    // accepts other words around the name.
    EXPECT_NE(Requirement().find(Loc::Get("HeroStats/Rank3")), std::string::npos) << Requirement();
    SetRank("Range", 4, true);
    Refresh();
    Click(SkillId::Poison);
    Click(SkillId::Poison);
    Seconds(1.7f);
    EXPECT_EQ(Level(SkillId::Poison), 5) << "rank 4 allows the fifth";
}

TEST_F(Skills, ATwoLevelSkillAsksForRankThreeAndNoPointsIsADenialFirst) {
    Points(3);
    OpenOn(Tab::Skills);
    Click(SkillId::RangeStack);
    EXPECT_EQ(Level(SkillId::RangeStack), 1) << "its first level at once";
    // Two of the three points are left, so this refusal comes from the rank, as the requirement
    // text confirms.
    Click(SkillId::RangeStack);
    EXPECT_EQ(Level(SkillId::RangeStack), 1);
    EXPECT_NE(Requirement().find(Loc::Get("HeroStats/Rank3")), std::string::npos) << Requirement();
    EXPECT_NE(Requirement().find(Loc::Get("HeroStats/Name/Range")), std::string::npos) << Requirement();

    Points(0);
    SetRank("Melee", 1, true);
    Refresh();
    // The refusal of RangeStack may have left its text on show, so the later check compares with
    // this copy and not with an empty string.
    const std::string before = Requirement();
    // Silences a denial that may still sound from the earlier refusal; after this, only the click
    // on Bash can make the check true.
    engine::AudioSystem::Current().Stop("Denied");
    Click(SkillId::Bash);
    EXPECT_EQ(Level(SkillId::Bash), 0);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied")) << "no points: the counter is denied";
    EXPECT_EQ(Requirement(), before) << "and no requirement is shown";
}

TEST_F(Skills, OmnivizeAtTheTopRankAndFreeResets) {
    Points(20);
    SetRank("Magic", 4, true);
    OpenOn(Tab::Skills);
    EXPECT_FALSE(Btn(SkillId::Omnivize)->Displayer()->Unlocked());
    SetRank("Magic", 5, true);
    Refresh();
    ASSERT_TRUE(Btn(SkillId::Omnivize)->Displayer()->Unlocked());
    // The wait follows every click, since a Super unlock on the way would swallow the next click
    // and leave the level short of 5.
    for (int i = 0; i < 5; ++i) {
        Click(SkillId::Omnivize);
        Seconds(1.7f);
    }
    EXPECT_EQ(Level(SkillId::Omnivize), 5) << "no rank limit";
    Click(SkillId::Fireball);
    // Five levels of Omnivize and one of Fireball: 20 - 5 - 1 = 14. The reset below has to return
    // those 6.
    EXPECT_EQ(State().SkillPoints(), 14);

    tab->btnReset->OnPointerDown();
    EXPECT_EQ(State().SkillPoints(), 20) << "every point comes back";
    EXPECT_EQ(Level(SkillId::Omnivize), 0);
    EXPECT_EQ(Level(SkillId::Fireball), 0);
    tab->btnReset->OnPointerDown();
    EXPECT_EQ(State().SkillPoints(), 20) << "a reset with nothing spent changes nothing";
}

TEST_F(Skills, TheSuperUnlockHoldsTheMenuForOnePointSixSeconds) {
    Points(5);
    SetRank("Magic", 2, true);
    OpenOn(Tab::Skills);
    Click(SkillId::Fireball);
    Click(SkillId::Fireball);
    Click(SkillId::Fireball);
    ASSERT_EQ(Level(SkillId::Fireball), 3);
    EXPECT_TRUE(SkillSuperMegaView::IsUnlocking());
    EXPECT_FALSE(RUzevivur::UI::UISettings::UIClear()) << "the input gate is closed";
    SkillInfo* info = tab->Info();
    // Keeps the localisation key by value, so the later comparison is with the title from before
    // the hover and does not depend on the language.
    const std::string shown = info->TitleLoc()->Term();
    engine::PointerEventData pointer;
    Btn(SkillId::WeaponSpecial)->OnPointerEnter(pointer);
    EXPECT_EQ(info->TitleLoc()->Term(), shown) << "hovering another skill changes nothing";
    Click(SkillId::Fireball);
    EXPECT_EQ(Level(SkillId::Fireball), 3) << "no click either";
    menu->Close();
    EXPECT_TRUE(menu->Animation()->IsOpen()) << "nor a close";
    // The two waits bracket the 1.6 s: still held after 1.5 s, released after 1.7 s.
    Seconds(1.5f);
    EXPECT_TRUE(SkillSuperMegaView::IsUnlocking());
    Seconds(0.2f);
    EXPECT_FALSE(SkillSuperMegaView::IsUnlocking());
    EXPECT_TRUE(info->SuperView()->UnlockedPart()->ActiveSelf()) << "the box shows the Super reached";
}

TEST_F(Skills, AMaxedSkillIsHoveredNotClickedAndADestroyedBoxFreesTheMenu) {
    Points(5);
    // Rank 3 is what the second level of a two-level skill asks for, so both clicks below succeed
    // and leave 5 - 2 = 3 points.
    SetRank("Range", 3, true);
    OpenOn(Tab::Skills);
    Click(SkillId::RangeStack);
    Click(SkillId::RangeStack);
    ASSERT_EQ(Level(SkillId::RangeStack), 2);
    ButtonSkill* maxed = Btn(SkillId::RangeStack);
    EXPECT_TRUE(maxed->frameMaxed->Owner().ActiveSelf());
    Click(SkillId::RangeStack);
    EXPECT_EQ(State().SkillPoints(), 3) << "a maxed skill takes no point";
    engine::PointerEventData pointer;
    maxed->OnPointerEnter(pointer);
    EXPECT_EQ(tab->Info()->TitleLoc()->Term(), "HeroSkills/Name/RangeStack") << "but shows its information";

    SkillSuperMegaView* box = tab->Info()->MegaView();
    // Starts the unlock on the box itself, so no skill has to reach a Super level first.
    box->Unlock({});
    ASSERT_TRUE(SkillSuperMegaView::IsUnlocking());
    W().Destroy(&box->Owner());
    // Lets the destruction take effect. The box pointer must not be used from here on, which is
    // why the state is read through the static IsUnlocking.
    Step(2);
    EXPECT_FALSE(SkillSuperMegaView::IsUnlocking()) << "the flag goes with the box";
    // Runs past the 1.6 s, so that anything the unlock had still scheduled would come due now,
    // with its box gone.
    Seconds(2);
}

}  // namespace
}  // namespace shell
