// The hero's home: the saved parts, the price and multiplier as the home grows, and the home's
// scene driven as a player would: the menu, the build buttons in their order, purchases.
#include <gtest/gtest.h>

#include <set>

#include "GameScene.h"
#include "engine/core/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ids/HomePartsId.h"
#include "persistence/SaveManager.h"
#include "state/HomeState.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "town/ButtonBuild.h"
#include "town/HomePart.h"
#include "town/HomeTopMenu.h"
#include "town/MainHome.h"

namespace gametest {
namespace {

using Home::HomePart;
using Home::HomeState;
using Home::HomeTopMenu;
using Home::PartsId;

// Checks the home on two levels: the state's numbers and its saved table without a scene, then the
// scene's menu and build buttons. The names of the PartsId values are both the keys of the state
// and the names of the scene's objects, which lets the tests go from an enum value to a saved flag
// or a HomePart. In the scene the order is Visit, then OpenMenu, then clicks, because no build
// button shows while the menu is closed. A purchase is followed through the state's flag, the
// purse and the part's sprite.
std::string Name(PartsId id) { return std::string(engine::Str(id)); }

class HomeGame : public GameScene {
protected:
    HomeGame() {
        home = State<HomeState>();
        money = State<resources::Money>();
        prices = Single<resources::MoneySettings>();
        xp = State<resources::XpCoef>();
    }
    /// Builds the first `n` parts in enum order (straight into the state).
    void BuildFirst(size_t n) {
        // Writes every part, not only the first n, so a smaller n also takes parts down and
        // BuildFirst(0) empties the home. Prices and required parts play no role on this path.
        size_t i = 0;
        for (PartsId id : engine::EnumValues<PartsId>()) home->Set(Name(id), i++ < n);
    }
    HomeState* home = nullptr;
    resources::Money* money = nullptr;
    resources::MoneySettings* prices = nullptr;
    resources::XpCoef* xp = nullptr;
};

TEST_F(HomeGame, ThePriceAndTheMultiplierFollowThePartsBuilt) {
    // The home's share grows evenly from 0 to 5 over 38 parts. One part gives 5/38, about 0.13,
    // and the label adds 2 to it, so it reads x2.1; 19 parts give 2.5 and x4.5.
    struct Row {
        size_t built;
        float home;
        const char* label;
    };
    // The label reads the multiplier plus one ("x2" with nothing built, "x7" complete).
    for (const Row& r : {Row{0, 0.f, "x2"}, Row{1, 5.f / 38, "x2.1"}, Row{19, 2.5f, "x4.5"}, Row{38, 5.f, "x7"}}) {
        SCOPED_TRACE(r.built);
        BuildFirst(r.built);
        EXPECT_EQ(home->Completion().Current(), static_cast<float>(r.built));
        EXPECT_EQ(home->Completion().Total(), 38.f);
        EXPECT_FLOAT_EQ(HomeTopMenu::PriceOf(*prices, *home),
                        prices->HomeUpgrade().Get(static_cast<float>(r.built), 38, 1));
        EXPECT_NEAR(xp->home(), r.home, 1e-5f);
        EXPECT_NEAR(xp->GlobalCoef(), 1 + r.home + xp->endless(), 1e-5f);
        EXPECT_EQ(HomeTopMenu::ValueText(*xp), r.label);
    }
    BuildFirst(0);
    EXPECT_FLOAT_EQ(HomeTopMenu::PriceOf(*prices, *home), prices->HomeUpgrade().Min()) << "the first part";
    // With 37 built a single part is left, so this is the last price a player pays. It is held
    // against the price with one part built.
    BuildFirst(37);
    EXPECT_LT(prices->HomeUpgrade().Get(1, 38, 1), HomeTopMenu::PriceOf(*prices, *home)) << "the price rises";
}

TEST_F(HomeGame, TheDebugRowsBuildAndPullDownEveryPart) {
    home->DebugBuildAll();
    EXPECT_EQ(home->Completion().Current(), 38.f);
    home->DebugDestructAll();
    EXPECT_EQ(home->Completion().Current(), 0.f);
    // Count is the number of keys, built or not, so it stays 38 while Current falls to 0.
    EXPECT_EQ(home->State().Count(), 38u) << "no key added or lost";
}

TEST_F(HomeGame, TheBuiltPartsAreSavedAndReloadedExactly) {
    for (PartsId id : {PartsId::Cellar, PartsId::Barn, PartsId::Window6}) home->Set(Name(id), true);
    const auto before = home->State();
    ASSERT_TRUE(State<System::SaveManager>()->Save());
    // Everything is pulled down between saving and loading, so that parts still standing in memory
    // cannot pass for loaded ones.
    home->DebugDestructAll();
    ASSERT_TRUE(State<System::SaveManager>()->Load());
    ASSERT_EQ(home->State().Count(), before.Count());
    for (const auto& [id, built] : before) EXPECT_EQ(*home->State().Find(id), built) << id;
}

/// The home's scene, entered as a player comes in.
class HomeScene : public HomeGame {
protected:
    // Fills main and menu, which are null until then, so it must come before OpenMenu, Offered and
    // Click.
    void Visit() {
        Enter("Home");
        Seconds(5.5f);  // the camera and the layers have settled
        main = Find<Home::MainHome>();
        ASSERT_NE(main, nullptr);
        menu = main->topMenu.Get();
        ASSERT_NE(menu, nullptr);
    }
    void OpenMenu() {
        ClickOn(*menu->ButtonOpen()->Rect());
        Seconds(1);
    }
    /// The parts whose build button shows.
    std::set<std::string> Offered() const {
        // The set sorts the names, so the result does not depend on the order of the scene's
        // parts. It is empty when the menu is closed and also when nothing is left to build.
        std::set<std::string> out;
        for (const auto& ref : main->HomeParts())
            if (ref->BtnBuild()->Owner().ActiveInHierarchy()) out.insert(ref->Owner().Name());
        return out;
    }
    // The wait has to outlast the upgrade, because a build click that comes while one plays is
    // ignored.
    void Click(HomePart& part) {
        ClickOn(*part.BtnBuild()->Rect());
        Seconds(0.8f);  // the upgrade plays for 0.75 s
    }
    Home::MainHome* main = nullptr;
    HomeTopMenu* menu = nullptr;
};

TEST_F(HomeScene, OnlyPartsWhoseRequiredPartsStandAreOfferedAndOnlyWhileTheMenuIsOpen) {
    money->Increase(1e9f);
    Visit();
    ASSERT_EQ(main->HomeParts().size(), 38u) << "every part is in the scene";
    for (const auto& ref : main->HomeParts()) {
        // The object's name must be a PartsId name, since the state is asked for the part under
        // that name.
        EXPECT_NO_THROW(engine::ToEnum<PartsId>(ref->Owner().Name())) << ref->Owner().Name();
        EXPECT_FALSE(ref->Sprite()->Enabled()) << "a new home shows nothing";
    }
    EXPECT_TRUE(Offered().empty()) << "closed menu";
    OpenMenu();
    EXPECT_EQ(Offered(), (std::set<std::string>{"Barn", "Cellar"}));
    EXPECT_EQ(menu->UpgradeValue()->GetText(), "x2");

    // The whole house, one real click after the other, each part only once its requirements stand.
    int built = 0;
    // The set is asked for anew on each pass, because a part just built can open others that
    // require it. The first name in sorted order is taken, so the run starts with Barn and keeps
    // the same order every time.
    while (!Offered().empty()) {
        HomePart* part = main->Part(*Offered().begin());
        for (PartsId req : part->RequiredParts()) EXPECT_TRUE(home->Get(Name(req))) << part->Owner().Name();
        // Purse and price are read before the click, as the price changes once the part is built.
        const float purse = money->Value();
        const float price = menu->ButtonUpgrade()->Price();
        Click(*part);
        ASSERT_TRUE(home->Get(part->Owner().Name())) << part->Owner().Name();
        EXPECT_FLOAT_EQ(money->Value(), purse - price);
        EXPECT_TRUE(part->Sprite()->Enabled());
        ++built;
    }
    EXPECT_EQ(built, 38) << "every part can be reached";
    Step();
    EXPECT_TRUE(menu->ButtonUpgrade()->SoldOut());
    EXPECT_EQ(menu->UpgradeValue()->GetText(), "x7");
    EXPECT_FALSE(menu->alert->ActiveSelf());
}

TEST_F(HomeScene, TwoClicksInOneFramePayOnceAndARefusalBuildsNothing) {
    money->Increase(1e9f);
    Visit();
    OpenMenu();
    HomePart* cellar = main->Part("Cellar");
    HomePart* barn = main->Part("Barn");
    const float purse = money->Value();
    const float price = menu->ButtonUpgrade()->Price();
    // The event is invoked directly with no step in between, so all three calls fall into one
    // frame. The first starts the upgrade; the second repeats the same part and the third tries
    // another one, and both must be refused.
    cellar->BtnBuild()->Clicked.Invoke(cellar->BtnBuild());
    cellar->BtnBuild()->Clicked.Invoke(cellar->BtnBuild());
    barn->BtnBuild()->Clicked.Invoke(barn->BtnBuild());
    EXPECT_FLOAT_EQ(money->Value(), purse - price) << "paid once";
    EXPECT_TRUE(home->Get("Cellar"));
    EXPECT_FALSE(home->Get("Barn")) << "ignored while the upgrade plays";
    // Lets the upgrade end, so that the next refusal of the barn comes from the empty purse and
    // not from a running upgrade.
    Seconds(0.8f);

    money->SetValue(0);
    Click(*barn);
    EXPECT_FALSE(home->Get("Barn"));
    EXPECT_EQ(home->Completion().Current(), 1.f) << "the cellar alone";
    EXPECT_FLOAT_EQ(money->Value(), 0);
}

TEST_F(HomeScene, ClosingTheMenuHidesTheButtonsAndThePreview) {
    money->Increase(1e9f);
    Visit();
    OpenMenu();
    HomePart* cellar = main->Part("Cellar");
    // The pointer only hovers here, with no press. The preview is the part's own sprite at half
    // opacity, which tells it from a built part.
    MoveTo(PixelOf(*cellar->BtnBuild()->Rect()));
    Step(2);
    EXPECT_TRUE(cellar->Sprite()->Enabled()) << "the preview";
    EXPECT_FLOAT_EQ(cellar->Sprite()->GetColor().a, 0.5f);
    // The pointer stays over the cellar's button, so the preview has to vanish because the menu
    // closes, not because the pointer left.
    menu->Close();
    Step();
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(cellar->Sprite()->Enabled());
    // The back button closes an open menu first, then leads to the town.
    OpenMenu();
    ClickOn(*main->buttonBack->Rect());
    EXPECT_FALSE(menu->IsOpen());
    Seconds(0.5f);
    ClickOn(*main->buttonBack->Rect());
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Town"; }, 600));
}

TEST_F(HomeScene, APartWhoseRequirementIsMissingFromTheTableStaysUnbuildableAndIsReportedOnce) {
    AllowLogs();
    auto table = HomeState::DefaultState();
    table.Remove("Cellar");
    // The table is replaced before the visit, so the scene's parts meet the missing key from the
    // start.
    home->SetState(table);
    money->Increase(1e9f);
    Visit();
    OpenMenu();
    // The second opening gives the missing key another chance to be reported, which is what the
    // count of one below is about.
    menu->Close();
    Step();
    OpenMenu();
    // The cellar itself needs nothing; every part that needs it stays unbuildable.
    EXPECT_EQ(Offered(), (std::set<std::string>{"Barn", "Cellar"}));
    int reported = 0;
    for (const auto& e : Logs().Entries())
        if (e.message.find("HomeState doesn't contain PartsID : Cellar") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
}

TEST_F(HomeScene, LeavingInTheMiddleOfABuildReachesNothingFreed) {
    money->Increase(1e9f);
    Visit();
    OpenMenu();
    HomePart* cellar = main->Part("Cellar");
    ClickOn(*cellar->BtnBuild()->Rect());
    Step(3);
    // From here on main, menu and cellar belong to the scene that was left, so the checks below
    // use only the state and a static call.
    Load("Town");
    Seconds(1);
    // The part stands although its upgrade was cut short: the state is set by the click, not at
    // the end of the upgrade.
    EXPECT_TRUE(home->Get("Cellar"));
    EXPECT_FALSE(HomeTopMenu::Upgrading()) << "the menu's flag ends with it";
}

}  // namespace
}  // namespace gametest
