// A small shop screen built from JSON (a tab bar, a bar, buttons of the designers' templates)
// driven through the headless harness as a player would: hover, press, release, page.

#include <fstream>

#include "UiKitFixture.h"
#include "engine/core/Resources.h"
#include "engine/di/Contexts.h"
#include "engine/tween/Tweens.h"
#include "ui/Bar.h"
#include "ui/Popup.h"
#include "ui/TabSystem.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonSwitch.h"
#include "ui/ZBTooltip.h"
#include "engine/core/Json.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

class ShopScreen : public uikit::UiKitTest {
protected:
    ShopScreen() {
        // What the game's root installer binds for the toolkit: the settings and the tooltip.
        ProjectContext& project = ProjectContext::Get();
        project.AddInstaller([](DiContainer& c) {
            c.Bind<UISettings>().FromTemplate("UI/UISettings").AsSingle();
            c.Bind<ZBTooltip>().FromTemplate("UI/Tooltip").AsSingle();
        });
        project.Install();
        settings = project.Container().Resolve<Ref<UISettings>>();

        std::ifstream in(std::string(UI_KIT_TEST_ASSETS) + "/ShopScreen.json");
        screenTemplate = std::make_unique<Template>("ShopScreen.json", Json::parse(in));
        screen = Instantiate(*screenTemplate);
        Step();
        for (const LogEntry& e : h.Logs().Entries())
            if (e.level != LogLevel::Info) ADD_FAILURE() << e.message;
    }

    template <typename T>
    T* Find(const std::string& path) {
        SceneObject* o = screen->FindPath(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// The pixel at the centre of a widget.
    Vector2 At(const std::string& path) {
        RectTransform* r = Find<RectTransform>(path);
        return canvasOf()->ScreenRectOf(*r).Center();
    }
    Canvas* canvasOf() { return screen->GetComponent<Canvas>(); }
    void Click(const std::string& path) {
        MoveTo(At(path));
        Press();
        Release();
    }

    Ref<UISettings> settings;
    std::unique_ptr<Template> screenTemplate;
    SceneObject* screen = nullptr;
};

TEST_F(ShopScreen, APlayerBrowsesTheTabsBuysAndForges) {
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(UIAnimation::EaseStrong().Empty());  // the designers' eases are in
    auto* tabs = Find<TabSystem>("TabBar");
    auto* buy = Find<ZBButton>("TabBar/PageWeapons/Buy");
    ASSERT_TRUE(tabs && buy);
    ZBTooltip* tooltip = buy->Tooltip();
    ASSERT_NE(tooltip, nullptr);  // handed over by the container
    EXPECT_FALSE(tooltip->Visible());

    // The first tab shows; the others and the previous-page button are off.
    EXPECT_EQ(tabs->CurrIndex(), 0);
    EXPECT_TRUE(screen->FindPath("TabBar/PageWeapons")->ActiveSelf());
    EXPECT_FALSE(screen->FindPath("TabBar/PageArmour")->ActiveSelf());
    EXPECT_FALSE(screen->FindPath("TabBar/Prev/StateOn")->ActiveSelf());

    // Hover the buy button: its tooltip and enter sound.
    int bought = 0;
    buy->SetTooltip("Costs 12 silver");
    buy->SetInteractable([] { return UISettings::UIClear(); });
    buy->Clicked.Add([&](ZBButton*) { ++bought; });
    MoveTo(At("TabBar/PageWeapons/Buy"));
    EXPECT_TRUE(buy->IsOvered());
    EXPECT_TRUE(tooltip->Visible());
    EXPECT_EQ(tooltip->Message(), "Costs 12 silver");
    EXPECT_TRUE(Audio().IsPlaying("ButtonEnterBase"));

    // Press: bought at once, before the release, with the pop and the flash.
    Press();
    EXPECT_EQ(bought, 1);
    EXPECT_GT(buy->Image()->GetMaterial()->GetFloat("_FlashAmount"), 0.f);
    StepSeconds(0.12f);
    EXPECT_NEAR(buy->GetTransform().LocalScale().x, 1.2f, 1e-3f);
    Release();
    StepSeconds(0.3f);
    EXPECT_NEAR(buy->GetTransform().LocalScale().x, 1.f, 1e-3f);  // the release brought it back

    // While a popup holds the interface the button does not react.
    Popup::SetRunning(true);
    Press();
    Release();
    EXPECT_EQ(bought, 1);
    Popup::SetRunning(false);

    // Leaving hides the tooltip.
    MoveTo({20, 20});
    EXPECT_FALSE(tooltip->Visible());

    // The armour tab: its page, the forge bar, and a hammer that forges a quarter a stroke.
    Click("TabBar/TabArmour");
    EXPECT_EQ(tabs->CurrIndex(), 1);
    EXPECT_FALSE(screen->FindPath("TabBar/PageWeapons")->ActiveSelf());
    EXPECT_TRUE(screen->FindPath("TabBar/PageArmour")->ActiveSelf());
    EXPECT_TRUE(screen->FindPath("TabBar/Prev/StateOn")->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->FindPath("TabBar/Cursor")->GetTransform().LocalPosition().x,
                    screen->FindPath("TabBar/TabArmour")->GetTransform().LocalPosition().x);
    auto* forge = Find<Bar>("TabBar/PageArmour/Forge");
    auto* hammer = Find<ZBButton>("TabBar/PageArmour/Hammer");
    ASSERT_TRUE(forge && hammer);
    forge->Set(0, 100, true);
    hammer->Clicked.Add([forge](ZBButton*) { forge->SetCurr(forge->Curr() + 25); });
    Click("TabBar/PageArmour/Hammer");
    Click("TabBar/PageArmour/Hammer");
    EXPECT_EQ(forge->TextBar()->GetText(), "50% forged");
    StepSeconds(0.3f);
    EXPECT_NEAR(forge->BarImage()->GetRectTransform().SizeDelta().x, 190.f, 1e-2f);  // half of 380

    // Page on to the potions and switch the shop's sounds off there.
    Click("TabBar/Next");
    EXPECT_EQ(tabs->CurrIndex(), 2);
    EXPECT_FALSE(screen->FindPath("TabBar/Next/StateOn")->ActiveSelf());
    auto* sounds = Find<ZBButtonSwitch>("TabBar/PagePotions/Sounds");
    ASSERT_NE(sounds, nullptr);
    sounds->OnSwitch.Add([this](bool on) {
        for (ZBButton* b : screen->GetComponentsInChildren<ZBButton>(true)) b->SetActiveSfx(on);
    });
    Click("TabBar/PagePotions/Sounds");
    EXPECT_FALSE(sounds->On());
    EXPECT_FALSE(screen->FindPath("TabBar/PagePotions/Sounds/StateOn")->ActiveSelf());
    StepSeconds(1);  // every sound has ended
    Click("TabBar/Prev");
    EXPECT_EQ(tabs->CurrIndex(), 1);
    EXPECT_FALSE(Audio().IsPlaying("ButtonDownBase"));

    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning), 0);
}

TEST_F(ShopScreen, TheDesignersTemplatesLoadWithEverySoundTheyPlay) {
    for (const char* path : {"UI/Button/ButtonBase", "UI/Button/ButtonCard", "UI/Button/ButtonTab",
                             "UI/Button/ButtonSwitch", "UI/Bar", "UI/Tooltip", "UI/UISettings"}) {
        SceneObject* o = Instantiate(path, canvasObject);
        EXPECT_NE(o, nullptr) << path;
    }
    for (const char* group : {"ButtonDownBase", "ButtonDownCard", "ButtonEnterBase", "ButtonEnterCard",
                              "Denied", "UpgradeValueUp", "UpgradeLoad", "Upgrade"})
        EXPECT_TRUE(Audio().GroupExists(group)) << group;
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
}

}  // namespace
