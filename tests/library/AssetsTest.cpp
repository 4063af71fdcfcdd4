// Sprite sets, debug markers and console, localised texts and number marks, and screen rectangles.

#include "LibraryFixture.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/CursorSetter.h"
#include "library/SpritePool.h"
#include "library/TextFormat.h"
#include "library/ZBBehaviour.h"
#include "library/ZBDebug.h"
#include "library/ZBExtRectTransform.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"

using namespace RUzevivur;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

// Checks small library helpers for sprites, debug output, texts, rectangles and the cursor. The
// tests build the few objects they need by hand in the harness's world, call a helper and read the
// result back from the component or the log. Where something takes effect only with a frame, such
// as a destruction or the cursor, the test steps the harness before looking. The debug mode is not
// tied to an object, so the debug tests switch it on themselves.
class LibraryAssets : public LibraryTest {};

// The smallest concrete behaviour, needed only to reach a ZBDisplay in the rectangle test.
class Plain : public ZBBehaviour {
    ENGINE_TYPE(Plain, ZBBehaviour)
};
ENGINE_REGISTER(Plain)

TEST_F(LibraryAssets, SpriteSetsKeepMissingNamesWithoutASprite) {
    SpritePool medals("Sprites/Medals/", {"Gold", "Silver"});
    EXPECT_EQ(medals.Default(), nullptr);
    EXPECT_EQ(medals.idsInOrder(), (std::vector<std::string>{"Gold", "Silver"}));
    // Writes one Info line for each name without a sprite, joining the name and the set's folder.
    // The names themselves stay in the set, in their order.
    medals.CheckNull();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Sprite Gold is missing (null) at Sprites/Medals/"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Sprite Silver is missing (null) at Sprites/Medals/"));

    SpritePool icons("Sprites/StatusIcons/");
    EXPECT_EQ(icons.Default(), nullptr);
    icons.Add({"Burn", "Stun", "Poison"});
    // Adding a known name again neither doubles it nor moves it: the order stays Burn, Stun,
    // Poison.
    icons.Add({"Burn"});
    EXPECT_EQ(icons.idsInOrder(), (std::vector<std::string>{"Burn", "Stun", "Poison"}));
    ASSERT_NE(icons.Get("Burn"), nullptr);
    EXPECT_EQ(icons.Get("Burn")->ResourcePath(), "Sprites/StatusIcons/Burn");
    EXPECT_EQ(icons.Get("Stun"), nullptr);
    // A number looks up by order of adding, counted from 0, so 2 is Poison. A number past the end,
    // such as 7, gives null.
    EXPECT_EQ(icons.Get(2), icons.Get("Poison"));
    EXPECT_EQ(icons.Get(7), nullptr);
    // Empties the log so that the next check judges this one lookup: an unknown name must give
    // null without a message.
    Logs().Clear();
    EXPECT_EQ(icons.Get("Never"), nullptr);
    EXPECT_TRUE(Logs().Entries().empty());

    // The set itself reads back as names with their sprites, and can be replaced as a whole.
    engine::OrderedMap<std::string, engine::Sprite*> set = icons.Icons();
    EXPECT_EQ(set.Keys(), (std::vector<std::string>{"Burn", "Stun", "Poison"}));
    EXPECT_EQ(set["Burn"], icons.Get("Burn"));
    EXPECT_EQ(set["Stun"], nullptr);
    // Replaces everything: Burn is gone afterwards, although its sprite lives on under Fire. A
    // name need not match the path of its sprite.
    icons.SetIcons({{"Fire", set["Burn"]}, {"Stun", nullptr}});
    EXPECT_EQ(icons.idsInOrder(), (std::vector<std::string>{"Fire", "Stun"}));
    EXPECT_EQ(icons.Get("Fire"), set["Burn"]);
    EXPECT_EQ(icons.Get("Burn"), nullptr);
    EXPECT_EQ(icons.Get("Stun"), nullptr);
}

TEST_F(LibraryAssets, ASpriteSetOutlivesTheWorldItWasFilledIn) {
    static SpritePool* kept = nullptr;  // as the icon tables keep theirs, across scenes and worlds
    kept = new SpritePool("Sprites/StatusIcons/", {"Burn"});
    ASSERT_NE(kept->Default(), nullptr);
    {
        // Takes over as the current world until the closing brace, so the kept set has to produce
        // its sprite again here.
        engine::testing::Harness next;  // another world: the first one's sprites are not reachable
        ASSERT_NE(kept->Default(), nullptr);
        // Compares the path and not the pointer, since the sprite in this world may be a different
        // object.
        EXPECT_EQ(kept->Default()->ResourcePath(), "Sprites/StatusIcons/Burn");
    }
    delete kept;
}

TEST_F(LibraryAssets, DebugPointsAreRedByDefaultAndGoUnderTheirParentOrTheSharedContainer) {
    ZBDebug::AddPoint({1, 2, 0});
    EXPECT_EQ(H().GetWorld().Find("DebugPoint"), nullptr);  // debug mode off

    ZBDebug::SetDebugMode(true);
    ZBDebug::AddPoint({1, 2, 0});
    ZBDebug::AddPoint({3, 4, 0}, {0, 0, 0, 1});
    SceneObject* parent = SceneObject::Create("Parent");
    // A marker with a parent goes under that parent, so the shared container holds only the two
    // before it.
    ZBDebug::AddPoint({5, 6, 0}, {0, 1, 0, 1}, &parent->GetTransform());

    SceneObject* container = H().GetWorld().Find("DebugPoints");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->ChildCount(), 2u);
    auto* red = container->Child(0)->GetComponent<engine::SpriteRenderer>();
    auto* black = container->Child(1)->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(red->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(black->GetColor(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(container->Child(1)->GetTransform().Position(), Vector3(3, 4, 0));
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->Child(0)->GetTransform().Position(), Vector3(5, 6, 0));

    // A container destroyed with its scene is made again at the next marker.
    H().GetWorld().Destroy(container);
    // The destruction takes effect with the step. The next marker must then not use the old
    // container, and the new one holds 1 child, not 3.
    H().Step();
    ZBDebug::AddPoint({0, 0, 0});
    SceneObject* again = H().GetWorld().Find("DebugPoints");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ChildCount(), 1u);
}

TEST_F(LibraryAssets, ConsoleLines) {
    ZBDebug::SetDebugMode(true);
    ZBDebug::WriteInConsole("nothing to write on", false);  // no console: nothing happens
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* console = SceneObject::Create("Console", canvas);
    auto* text = console->AddComponent<engine::Text>();
    ZBDebug::WriteInConsole("first", false);
    // With true the line is added after a line break, which gives "first" and "second" on two
    // lines.
    ZBDebug::WriteInConsole("second", true);
    EXPECT_EQ(text->GetText(), "first\nsecond");
    // Switching the debug mode off stops further writing but leaves the text already on the
    // console.
    ZBDebug::SetDebugMode(false);
    ZBDebug::WriteInConsole("hidden", false);
    EXPECT_EQ(text->GetText(), "first\nsecond");
}

TEST_F(LibraryAssets, LocalisedTextsAndTheLanguagesNumberMarks) {
    EXPECT_EQ(Loc::Get("Loot/Common"), "Common");
    EXPECT_EQ(Loc::Get(std::vector<std::string>{"Loot/Common", "Loot/Chest"}), "Common Chest");
    EXPECT_EQ(Loc::Get(std::vector<std::string>{"Loot/Chest"}), "Chest");
    // The pieces are joined with a space, and a missing one counts as empty text, so its space
    // remains at the front.
    EXPECT_EQ(Loc::Get(std::vector<std::string>{"Loot/Missing", "Loot/Chest"}), " Chest");
    EXPECT_EQ(Loc::Get("Loot/Missing"), "");
    EXPECT_EQ(TextFormat::USNumber(1234567), "1,234,567");
    // The digit marks follow the current language despite the method's name: commas before the
    // switch, spaces after it.
    ASSERT_TRUE(engine::Localization::SetLanguage("Russian"));
    EXPECT_EQ(TextFormat::USNumber(1234567), "1 234 567");
    EXPECT_EQ(Loc::Get("Loot/Chest"), "Сундук");
}

TEST_F(LibraryAssets, ScreenRectanglesUseTheirAnchoredPosition) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* panel = SceneObject::Create("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    ZBDisplay& d = panel->AddComponent<Plain>()->Display();
    EXPECT_TRUE(d.HasRectTransform());
    // An anchored position has two axes, so the 5 for z does not appear in it. The call also
    // records the place as the origin, which is how ResetPos finds (30, 40) again after the
    // rectangle was moved directly.
    d.SetPos({30, 40, 5}, true);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));
    rect->SetAnchoredPosition({0, 0});
    d.ResetPos(true);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));
    // Set records the origin as well, so it must equal the anchored position the call produced.
    d.Set(nullptr, {1, 1, 0}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
    EXPECT_EQ(d.AnchoredPosOrigin(), rect->AnchoredPosition());

    ZBExtTransform::SetAnchoredPosX(panel->GetTransform(), 7);
    EXPECT_EQ(rect->AnchoredPosition().x, 7);
    EXPECT_EQ(ZBExtRectTransform::Width(*rect), 200);
    Vector3 local = panel->GetTransform().LocalPosition();
    // Up is the middle of the top edge, half the height of 100 above the local position; Left is
    // half the width of 200 to its left, so 50 and 100.
    EXPECT_EQ(ZBExtRectTransform::Up(*rect), Vector3(local.x, local.y + 50, local.z));
    EXPECT_EQ(ZBExtRectTransform::Left(*rect), Vector3(local.x - 100, local.y, local.z));
    // The order is left, right, bottom, top: left and bottom form the lower offset (10, 5), right
    // and top the upper one (-20, -15). Insets from the right and the top are therefore negative.
    ZBExtRectTransform::SetStretched(*rect, 10, -20, 5, -15);
    EXPECT_EQ(rect->OffsetMin(), Vector2(10, 5));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-20, -15));

    SceneObject* other = SceneObject::Create("Other", canvas);
    auto* otherRect = other->AddComponent<engine::RectTransform>();
    otherRect->SetSizeDelta({64, 32});
    // Copies from the second transform into the first, so the panel takes the other's 64 by 32
    // even with all four flags off.
    ZBExtTransform::Copy(panel->GetTransform(), other->GetTransform(), false, false, false, false);
    EXPECT_EQ(rect->SizeDelta(), Vector2(64, 32));  // size follows whatever the flags
}

TEST_F(LibraryAssets, RenderersSwitchedOverTheActiveHierarchy) {
    SceneObject* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A", root)->AddComponent<engine::SpriteRenderer>();
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    auto* b = hidden->AddComponent<engine::SpriteRenderer>();
    // Must come before the switch: the walk skips inactive objects, so the renderer under Hidden
    // stays enabled while the one under A is turned off.
    hidden->SetActive(false);
    ZBExtWorldObject::SetVisualRecursively(*root, false);
    EXPECT_FALSE(a->Enabled());
    EXPECT_TRUE(b->Enabled());
}

}  // namespace

namespace {

TEST_F(LibraryAssets, TheCursorSetterKeepsTheGamesCursor) {
    auto* setter = SceneObject::Create("Cursor")->AddComponent<RUzevivur::CursorSetter>();
    H().Step();
    EXPECT_EQ(engine::Input::State().CursorPath(), "");  // no picture: the system's arrow stays
    setter->cursorTexture_SetTextureInCursorModeWithReadWriteEnabled = engine::Sprite::Load("Sprites/StatusIcons/Burn");
    // Stands for other code changing the cursor. One step later the setter's picture must be back,
    // so the setter has to apply it repeatedly and not just once at its start.
    engine::Input::SetCursor("Elsewhere");
    H().Step();
    EXPECT_EQ(engine::Input::State().CursorPath(), "Sprites/StatusIcons/Burn");
    EXPECT_EQ(engine::Input::State().CursorHotspot(), Vector2(0, 0));
}

}  // namespace

namespace {

TEST_F(LibraryAssets, GraphicAlphaAndUpperCaseTexts) {
    SceneObject* o = SceneObject::Create("Label");
    auto* text = o->AddComponent<engine::Text>();
    text->SetColor({0.2f, 0.4f, 0.6f, 1});
    text->SetText("épée");
    // Changes the alpha alone; red, green and blue keep their values.
    RUzevivur::ZBMaskableGraphic::SetAlpha(*text, 0.25f);
    EXPECT_EQ(text->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    // The accented letters take more than one byte in UTF-8, so this holds only if the conversion
    // works on characters and not on single bytes.
    RUzevivur::ZBExtText::ToUpper(*text);
    EXPECT_EQ(text->GetText(), "ÉPÉE");
}

}  // namespace
