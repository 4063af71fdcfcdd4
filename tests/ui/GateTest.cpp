/*
 * Checks the two gates of the interface, UIClear and UIClearAndUnpaused, against the flags that
 * can close them. One raised flag is enough to close both forms, while a pause closes only the
 * second. The tests raise flags through the owning classes, by a static setter or by switching an
 * instance on, then ask UISettings for the outcome. They also cover owners that are absent,
 * switched off, duplicated or destroyed, the text of the lock log, and popups that overlap.
 */
#include "UiKitFixture.h"
#include "scenes/ScenesManager.h"
#include "state/XpHero.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "heromenu/HeroMenu.h"
#include "state/Tutorial.h"
#include "state/VizeSkin.h"
#include "heromenu/SkillSuperMegaView.h"
#include "ui/StatsMainView.h"
#include "library/GlobalManager.h"
#include "map/ChapterManager.h"
#include "ui/ScreenWhite.h"
#include "leaderboard/Leaderboard.h"
#include "scenes/Dialog.h"
#include "town/ButtonBuilding.h"
#include "town/ButtonBuyEquipment.h"
#include "training/TrainingResult.h"
#include "ui/Popup.h"
#include "ui/PopupChapter.h"
#include "ui/TopMenu.h"
#include "ui/UIGateFlags.h"
#include "ui/UISettings.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

/// The hero's statistics hub that the menu's injection takes (its numbers are not read here).
struct MenuHub {
    // Members are initialised in the order they are declared, so the plain states come first, the
    // stats built from them next and hub last. Moving hub up would hand it members that are not
    // constructed yet.
    HeroState hero;
    EquipmentState equip;
    ItemState items;
    SkillState skills;
    resources::XpHero xp;
    AnimationArmature::VizeSkin skin;
    RingStats rings{equip, items, skin};
    EquipmentStats equipStats{equip, skin};
    SkillStats skillStats;
    HeroStats hub{hero, equipStats, equip, skillStats, xp, nullptr, skin, rings};
};

class Gate : public uikit::UiKitTest {
protected:
    MenuHub heroStats;
    Tutorial tutorial;

    /// A component of type T on a new active object, woken.
    template <typename T>
    T* Make(const std::string& name, bool withImage = false) {
        // The component goes on before SetActive(true), so it is already in place when the object
        // is activated.
        SceneObject* o = Widget(name, nullptr, {}, {100, 100}, withImage);
        T* c = o->AddComponent<T>();
        o->SetActive(true);
        return c;
    }
};

TEST_F(Gate, EveryFlagOfTheGateIsProvidedByItsOwner) {
    for (UIGateFlag f : EnumValues<UIGateFlag>()) EXPECT_TRUE(UIGateFlags::IsProvided(f)) << Str(f);
    // Ties Count to the enumeration, because the next test measures its own table against Count.
    EXPECT_EQ(EnumValues<UIGateFlag>().size(), static_cast<size_t>(UIGateFlags::Count));
}

// One row of the flag table: raise puts the flag up when given true and takes it down when given
// false, and name labels a failed check.
struct FlagCase {
    const char* name;
    std::function<void(Gate&, bool)> raise;
};

TEST_F(Gate, EachFlagInTurnClosesBothForms) {
    HeroMenu* menu = Make<HeroMenu>("HeroMenu");
    menu->Init(heroStats.hub, tutorial);
    // Init leaves the menu open, which closes the gate by itself, so the menu is switched off
    // before the opening checks.
    menu->SetEnabled(false);
    Leaderboard* board = Make<Leaderboard>("Leaderboard");
    board->Init();
    board->SetEnabled(false);
    ScreenWhite* white = Make<ScreenWhite>("ScreenWhite", true);
    Step();  // the white screen registers and hides itself before its first frame
    ASSERT_EQ(ScreenWhite::Instance(), white);
    // This flag is held as the buying instance rather than a bool: a button raises it and nullptr
    // lowers it.
    auto* buyer = Make<Town::ButtonBuyEquipment>("Sword", true);

    const std::vector<FlagCase> flags = {
        {"ButtonBuilding", [](Gate&, bool on) { Town::ButtonBuilding::SetIsUnlocking(on); }},
        {"SkillSuperMegaView", [](Gate&, bool on) { SkillSuperMegaView::SetIsUnlocking(on); }},
        {"ChapterManager", [](Gate&, bool on) { Map::ChapterManager::SetObjectiveTraveling(on); }},
        {"HeroMenu", [menu](Gate&, bool on) { menu->SetEnabled(on); }},
        {"Leaderboard", [board](Gate&, bool on) { board->SetEnabled(on); }},
        {"Dialog", [](Gate&, bool on) { Dialog::SetRunning(on); }},
        {"ScenesManager", [](Gate&, bool on) { ScenesManager::SetTransitioning(on); }},
        {"TopMenu", [](Gate&, bool on) { TopMenu::SetUpgrading(on); }},
        {"TrainingResult", [](Gate&, bool on) { Training::TrainingResult::SetRunning(on); }},
        {"StatsMainView", [](Gate&, bool on) { StatsMainView::SetRankingUp(on); }},
        {"Popup", [](Gate&, bool on) { Popup::SetRunning(on); }},
        {"PopupChapter", [](Gate&, bool on) { PopupChapter::SetRunning(on); }},
        {"ButtonBuyEquipment",
         [buyer](Gate&, bool on) { Town::ButtonBuyEquipment::SetIsBuying(on ? buyer : nullptr); }},
        {"ScreenWhite",
         [white](Gate&, bool on) {
             if (on)
                 white->Enable();
             else
                 white->Disable();
         }},
    };
    // A flag added to the enumeration without a row in the table stops the test here instead of
    // going unchecked.
    ASSERT_EQ(flags.size(), static_cast<size_t>(UIGateFlags::Count));
    // Both forms must start open; otherwise a closed gate in the loop would prove nothing about
    // the flag just raised.
    ASSERT_TRUE(UISettings::UIClear());
    ASSERT_TRUE(UISettings::UIClearAndUnpaused());
    for (const FlagCase& f : flags) {
        f.raise(*this, true);
        EXPECT_FALSE(UISettings::UIClear()) << f.name;
        EXPECT_FALSE(UISettings::UIClearAndUnpaused()) << f.name;
        // Each flag is lowered before the next goes up, so a closed gate can be blamed on the one
        // named in the message.
        f.raise(*this, false);
        EXPECT_TRUE(UISettings::UIClear()) << f.name;
    }
}

TEST_F(Gate, PausingClosesOnlyTheSecondForm) {
    // No flag is raised here, so the pause alone accounts for the difference between the two
    // forms.
    GlobalManager::SetGamePaused(true);
    EXPECT_TRUE(UISettings::UIClear());
    EXPECT_FALSE(UISettings::UIClearAndUnpaused());
}

TEST_F(Gate, MissingOrSwitchedOffInstancesNeverBlock) {
    // No menu has been made yet: a null instance has to read as closed.
    EXPECT_EQ(HeroMenu::Instance(), nullptr);
    EXPECT_TRUE(UISettings::UIClear());
    ScreenWhite* white = Make<ScreenWhite>("ScreenWhite", true);
    Step();
    EXPECT_FALSE(white->Owner().ActiveSelf());
    EXPECT_TRUE(UISettings::UIClear());
    // A destroyed open menu counts as closed.
    HeroMenu* menu = Make<HeroMenu>("HeroMenu");
    menu->Init(heroStats.hub, tutorial);
    EXPECT_FALSE(UISettings::UIClear());
    // The gate is read right after Destroy with no Step between, so the menu must stop counting at
    // once and not a frame later.
    h.GetWorld().Destroy(&menu->Owner());
    EXPECT_TRUE(UISettings::UIClear());
}

TEST_F(Gate, ASecondHeroMenuIsNotRegistered) {
    HeroMenu* first = Make<HeroMenu>("HeroMenu");
    first->Init(heroStats.hub, tutorial);
    HeroMenu* second = Make<HeroMenu>("HeroMenu2");
    second->Init(heroStats.hub, tutorial);
    // The first menu keeps its place as the instance, and the later Init leaves a warning in the
    // log.
    EXPECT_EQ(HeroMenu::Instance(), first);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Already one instance of hero menu"));
}

TEST_F(Gate, FlagsOfDestroyedOwnersDrop) {
    auto* building = Make<Town::ButtonBuilding>("Forge");
    Town::ButtonBuilding::SetIsUnlocking(true);
    auto* card = Make<StatsMainView>("Melee");
    StatsMainView::SetRankingUp(true);
    EXPECT_FALSE(UISettings::UIClear());
    h.GetWorld().Destroy(&building->Owner());
    h.GetWorld().Destroy(&card->Owner());
    // These two flags are static values rather than instances, and they are read only after a
    // frame has passed since their owners were destroyed.
    Step();
    EXPECT_TRUE(UISettings::UIClear());

    auto* buyer = Make<Town::ButtonBuyEquipment>("Axe", true);
    Town::ButtonBuyEquipment::SetIsBuying(buyer);
    EXPECT_FALSE(UISettings::UIClear());
    // The buyer is itself the flag, so destroying it opens the gate without a Step.
    h.GetWorld().Destroy(&buyer->Owner());
    EXPECT_TRUE(UISettings::UIClear());
}

TEST_F(Gate, TheLockLogListsEveryFlagInItsOwnWords) {
    // The log is compared as a whole string, so the order of the flags, the uneven spaces and the
    // parenthesis in the first entry all count. With no buyer the last entry ends after the equals
    // sign.
    std::string expected =
        "ScreenWhite.Instance.isActiveAndEnabled) = False"
        "\nButtonBuilding.IsUnlocking = False"
        "\nSkillSuperMegaView.IsUnlocking = False"
        "\nChapterManager.ObjectiveTraveling = True"
        "\nHeroMenu.Instance.isActiveAndEnabled  = False"
        "\nLeaderboard.Instance.isActiveAndEnabled  = False"
        "\nDialog.Running  = False"
        "\nScenesManager.Transitioning  = False"
        "\nTopMenu.Upgrading = False"
        "\nTrainingResult.Running = False"
        "\nStatsMainView.RankingUp = False"
        "\nPopup.Running = True"
        "\nPopupChapter.Running = False"
        "\nButtonBuyEquipment.IsBuying = ";
    // Two flags far apart in the list are raised, so a value printed beside the wrong name would
    // show.
    Map::ChapterManager::SetObjectiveTraveling(true);
    Popup::SetRunning(true);
    UISettings::UILockLog();
    ASSERT_EQ(h.Logs().Entries().size(), 1u);
    EXPECT_EQ(h.Logs().Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(h.Logs().Entries()[0].message, expected);
    Logged(LogLevel::Error, expected);

    auto* buyer = Make<Town::ButtonBuyEquipment>("Helmet", true);
    Town::ButtonBuyEquipment::SetIsBuying(buyer);
    // With a buyer set, the last entry names its object and then its type in parentheses.
    EXPECT_TRUE(
        UISettings::UILockText().ends_with("\nButtonBuyEquipment.IsBuying = Helmet (ButtonBuyEquipment)"));
}

// The popup flag counts the popups that are open: closing one of two keeps the gate shut.
class CountedPopup : public Popup {
    ENGINE_TYPE(CountedPopup, Popup)
public:
    // Opens the popup through the base's own open, and Close does the same for close, so the test
    // can drive the count without a real popup's content.
    void Open() { open(0); }
    void Close() { close(); }
};
ENGINE_REGISTER(CountedPopup)

TEST_F(Gate, TheGateStaysClosedWhileAnyPopupIsOpen) {
    auto* a = Make<CountedPopup>("PopupA", true);
    auto* b = Make<CountedPopup>("PopupB", true);
    a->Open();
    b->Open();
    EXPECT_EQ(Popup::OpenCount(), 2);
    a->Close();
    // Closing takes time, so the popup is given half a second to finish before its state is read.
    StepSeconds(0.5f);
    EXPECT_FALSE(a->IsOpen());
    // The count went from 2 to 1, so the flag is still up; it drops only once b has closed too.
    EXPECT_TRUE(Popup::Running());
    EXPECT_FALSE(UISettings::UIClear());
    b->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(Popup::Running());
    EXPECT_TRUE(UISettings::UIClear());
}

}  // namespace
