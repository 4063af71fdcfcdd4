// Each shared popup as it first appears, over a blurred scene, drawn by the software renderer
// and compared with the pictures under tests/golden/ui-popups/.

#include <gtest/gtest.h>

#include "EndlessBindings.h"
#include "GameFixture.h"
#include "state/GameStatsDefault.h"
#include "engine/render/SpriteRenderer.h"
#include "state/EquipmentIds.h"
#include "state/HeroState.h"
#include "library/GameStats.h"
#include "library/ZBInput.h"
#include "ui/PopupChapter.h"
#include "ui/PopupConfirmation.h"
#include "ui/PopupEndless.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupInstruction.h"
#include "ui/PopupItem.h"
#include "ui/PopupSkill.h"

namespace gametest {
namespace {

using namespace RUzevivur::UI;

// Builds the same backdrop for each test, which then opens one popup and hands Expect the name of
// its picture. The backdrop is part of every picture, so changing a sprite, the label or the
// picture size changes what all the tests compare.
class PopupGolden : public GameTest {
protected:
    PopupGolden() : GameTest(GameTestOptions{.pictureWidth = 640, .pictureHeight = 360}) {
        BindShared();
        BindEndlessView(C());
        // A scene behind the popup for the blur to soften: ground, a few pictures, a screen label.
        Sprite("Sprites/Skills/Fireball", {-6, 2}, 2.5f);
        Sprite("Sprites/StatsIcons/Defense", {6.5f, -1.5f}, 3);
        Sprite("Sprites/Resources/moneyBig2", {-7, -3}, 2);
        Sprite("Sprites/Skills/Heal", {2, 3.2f}, 1.6f);
        engine::SceneObject* label = engine::SceneObject::Create("Label", CanvasRoot());
        auto* r = label->AddComponent<engine::RectTransform>();
        // Anchors and pivot all sit at the top left corner, so the position reads as 40 right of
        // and 30 below that corner. As the two anchors coincide, the size delta is the full size,
        // 700 by 90.
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({40, -30});
        r->SetSizeDelta({700, 90});
        auto* t = label->AddComponent<engine::Text>();
        t->SetText("Town of Vize");
        t->SetFontSize(64);
        t->SetColor(engine::Color::White());
    }
    // Places a picture in the world rather than on the canvas that holds the label, at depth 0 and
    // with the same scale on both axes.
    void Sprite(const char* path, engine::Vector2 at, float scale) {
        engine::SceneObject* o = engine::SceneObject::Create(path);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->GetTransform().SetLocalScale({scale, scale, 1});
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->SetSprite(engine::Sprite::Load(path));
    }
    // Lets 1.2 s pass before comparing, so a caller must open its popup first and need not wait
    // itself. The name is taken relative to ui-popups/.
    void Expect(const char* file) {
        Seconds(1.2f);  // the opening has settled
        auto result = MatchGolden(std::string("ui-popups/") + file);
        EXPECT_TRUE(result.matches) << result.message;
    }
};

TEST_F(PopupGolden, Confirmation) {
    // The action is empty because nothing presses the confirm button.
    Single<PopupConfirmation>()->Pop(PopupConfirmation::PopupType::DeleteSave, [] {});
    Expect("PopupConfirmation.png");
}

TEST_F(PopupGolden, Endless) {
    Single<PopupEndless>()->Pop();
    Expect("PopupEndless.png");
}

TEST_F(PopupGolden, Equipment) {
    Single<PopupEquipment>()->Pop({EquipmentIds("Helmet", SetId::Iron), EquipmentIds("Body", SetId::Iron),
                                   EquipmentIds("Hand1", SetId::Iron), EquipmentIds("Shield", SetId::Iron)});
    Expect("PopupEquipment.png");
}

TEST_F(PopupGolden, Item) {
    Single<PopupItem>()->Pop(ItemId::QuestItem4);
    Expect("PopupItem.png");
}

TEST_F(PopupGolden, Skill) {
    HeroState hero;
    // The stats are filled in before the hero is provided and before Check runs, and the hero
    // lives until the comparison is done.
    hero.SetStats(HeroState::DefaultStats());
    Provide(hero);
    // Check may decline to open the popup, so its result is asserted; without that, a picture of
    // the bare scene would be compared.
    ASSERT_TRUE(Single<PopupSkill>()->Check(MainStats::Magic, 1));
    Expect("PopupSkill.png");
}

TEST_F(PopupGolden, Instruction) {
    // The game stats and the key bindings are set before Check, with a fixed keyboard layout so
    // that the picture does not depend on the one in use.
    RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    InputIds::SetBindings(UserSettings::KeyboardLayoutType::QWERTY);
    ASSERT_TRUE(Single<PopupInstruction>()->Check(MainStats::Melee));
    Expect("PopupInstruction.png");
}

TEST_F(PopupGolden, Chapter) {
    Single<PopupChapter>()->Pop(2);
    // This second adds to the 1.2 s inside Expect. The card closes by itself after a little over 4
    // s, so a much longer wait would miss it.
    Seconds(1.0f);  // 2.2 s in: the card is fully in
    Expect("JingleChapter.png");
}

}  // namespace
}  // namespace gametest
