/*
 * Builds a fresh headless world for a test and tears it down again, holding the test to a clean
 * log in between. The constructor settles the asset root and the picture before it makes the
 * harness, then adds a camera and a canvas if a screen is wanted. BindShared fills the project
 * container that widgets resolve from. Pointer input goes from widget to pixel to harness, with a
 * frame stepped after each change. Logged adds to the list that Unexpected filters by, and the
 * destructor fails the test on what remains.
 */
#include "GameFixture.h"

#include "app/GlobalInstaller.h"
#include "state/Money.h"
#include "engine/core/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/render/RenderSystem.h"
#include "state/SkillState.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillStats.h"
#include "state/VizeSkin.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBGlobalInstaller.h"
#include "library/ZBInput.h"
#include "map/ChapterManager.h"
#include "ui/EndlessView.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "scenes/Dialog.h"
#include "state/Tutorial.h"
#include "ui/MoneyBox.h"
#include "ui/Popup.h"
#include "ui/PopupChapter.h"
#include "ui/PopupConfirmation.h"
#include "ui/PopupEndless.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupInstruction.h"
#include "ui/PopupItem.h"
#include "ui/PopupSkill.h"
#include "ui/Prompt.h"
#include "ui/TopMenu.h"
#include "ui/ZBTooltip.h"

namespace gametest {

using namespace engine;

// Install comes last, once both installers are queued. GameScene calls this from its constructor,
// when the base has already made the harness.
void InstallRoot() {
    auto& project = ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
}

GameTest::GameTest(GameTestOptions options) : assets_(options.assets) {
    // Set before the harness exists, so its world starts on the test's folder; the destructor
    // clears it so that the next test does not inherit it.
    if (!assets_.empty()) Paths::SetAssetsRoot(assets_);
    if (options.pictureWidth > 0)
        picture_ = std::make_unique<engine::testing::golden::Canvas>(options.pictureWidth, options.pictureHeight);
    engine::testing::HarnessOptions harnessOptions;
    if (options.frameTime > 0) harnessOptions.frameTime = options.frameTime;
    harness_ = std::make_unique<engine::testing::Harness>(harnessOptions);
    if (picture_) picture_->Attach(harness_->Platform());
    // Without a screen, MainCamera and CanvasRoot stay null.
    if (!options.screen) return;
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->SetBackgroundColor(Color::Bytes(52, 70, 88));
    canvasRoot_ = SceneObject::Create("Canvas");
    canvasRoot_->AddComponent<RectTransform>();
    canvasRoot_->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    Step();
}

GameTest::~GameTest() {
    if (!allowLogs_) {
        // Has to run before the harness is reset, because Unexpected reads the harness's log.
        EXPECT_EQ(Unexpected(), "") << "errors or warnings the test did not look for";
    }
    harness_.reset();  // the test's run goes with its world
    picture_.reset();
    if (!assets_.empty()) Paths::SetAssetsRoot({});
}

void GameTest::BindShared() {
    using namespace RUzevivur::UI;
    DiContainer& c = C();
    c.Bind<Tutorial>().AsSingle();
    c.Bind<resources::Money>().AsSingle();
    c.Bind<SkillState>().AsSingle();
    c.Bind<SkillStats>().AsSingle();
    c.Bind<EquipmentState>().AsSingle();
    c.Bind<ItemState>().AsSingle();
    c.Bind<AnimationArmature::VizeSkin>().WithId("SkinHero").AsSingle();
    c.Bind<RingStats>().AsSingle();
    // The container gets a pointer to the fixture's own member, so a test can read navigator.calls
    // after a widget asks for a scene.
    c.Bind<RUzevivur::IScenesManager<ScenesId>>().FromInstance(&navigator).AsSingle();
    c.Bind<ZBTooltip>().FromTemplate("UI/Tooltip").AsSingle();
    c.Bind<resources::MoneyBox>().FromTemplate(resources::MoneyBox::TemplatePath).AsTransient();
    c.Bind<PopupConfirmation>().FromTemplate(PopupConfirmation::TemplatePath).AsSingle();
    c.Bind<PopupEndless>().FromTemplate(PopupEndless::TemplatePath).AsSingle();
    c.Bind<PopupEquipment>().FromTemplate(PopupEquipment::TemplatePath).AsSingle();
    c.Bind<PopupItem>().FromTemplate(PopupItem::TemplatePath).AsSingle();
    c.Bind<PopupSkill>().FromTemplate(PopupSkill::TemplatePath).AsSingle();
    c.Bind<PopupInstruction>().FromTemplate(PopupInstruction::TemplatePath).AsSingle();
    c.Bind<PopupChapter>().FromTemplate(PopupChapter::TemplatePath).AsSingle();
    // Resolving needs the bindings above. These defaults replace the current state, so a test sets
    // its own skills or items after BindShared.
    c.Resolve<SkillState*>()->SetState(SkillState::DefaultState());
    c.Resolve<ItemState*>()->SetState(ItemState::DefaultState());
}

// A rect at x 100, y 50, 40 wide and 20 high gives (120, 60). A widget under no canvas gives a
// default Vector2, which ClickOn would still click.
Vector2 GameTest::PixelOf(const RectTransform& rt) const {
    engine::Canvas* canvas = rt.Owner().GetComponentInParent<engine::Canvas>();
    if (!canvas) return {};
    Rect r = canvas->RootCanvas().ScreenRectOf(rt);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The pair is kept even when nothing matches yet, so a matching line logged later is excused too.
bool GameTest::Logged(LogLevel level, std::string_view part) {
    expected_.emplace_back(level, std::string(part));
    return harness_->Logs().Contains(level, part);
}

std::string GameTest::Unexpected() const {
    std::string out;
    for (const LogEntry& e : harness_->Logs().Entries()) {
        if (e.level == LogLevel::Info) continue;
        bool looked = false;
        // Level and text must both match: Logged(Warning, "slot") excuses the warning "slot 2
        // missing", but not an error with the same words.
        for (const auto& [level, part] : expected_)
            looked = looked || (level == e.level && e.message.find(part) != std::string::npos);
        if (!looked) out += std::string(e.level == LogLevel::Error ? "error: " : "warning: ") + e.message + "\n";
    }
    return out;
}

void GameTest::MoveTo(Vector2 pixel) {
    harness_->MovePointer(pixel);
    Step();
}

// Press and release fall in separate frames, so the world sees the button down before it goes up;
// a click takes three frames.
void GameTest::ClickOn(const RectTransform& rt) {
    MoveTo(PixelOf(rt));
    harness_->PressMouse(0);
    Step();
    harness_->ReleaseMouse(0);
    Step();
}

// Needs a fixture made with a picture width above 0, as picture_ is null otherwise.
engine::testing::golden::Comparison GameTest::MatchGolden(const std::string& file) {
    return engine::testing::golden::MatchFile(picture_->Capture(),
                                              std::string(VIZE_GOLDEN_DIR) + "/" + file);
}

}  // namespace gametest
