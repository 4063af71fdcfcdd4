// The hair and beard palettes: the grid, hover previews, selections by code and by colour.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hero/ColorPicker.h"
#include "hero/ColorPickerSimple.h"
#include "engine/render/Camera.h"
#include "state/ColorPalette.h"
#include "ui/MouseListener.h"
#include "ui/ZBButtonGroup.h"

using namespace engine;
using Hero::ButtonColor;
using Hero::ColorPicker;

namespace {
// Builds the palette prefab under a canvas made in code and runs one frame at 0.05 s before a test
// body starts. Tests act through the picker or its button group and then read two results: the
// picker's own colour and the colours recorded in changes.
class Pickers : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameTime = 0.05f}};
    ColorPicker* picker = nullptr;
    // Colours reported through OnChange, in order, previews included. Tests clear it just before
    // the action they measure. The hover test also relies on the first frame reporting nothing, as
    // it expects exactly one entry after its first selection.
    std::vector<Color> changes;
    Pickers() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        SceneObject* o = Instantiate("UI/ColorPicker/ColorPicker", canvas);
        picker = o->GetComponent<ColorPicker>();
        picker->OnChange.Add([this](Color c) { changes.push_back(c); });
        h.Step();
    }
    // Buttons run row by row, ten to a row: At(2, 9) is index 10 * 2 + 9 = 29, the last of thirty.
    // The column is not checked, so At(0, 12) would quietly give the button of At(1, 2).
    ButtonColor* At(int row, int column) { return picker->Buttons[static_cast<size_t>(10 * row + column)].Get(); }
    // The group sits on the same object as the picker and holds the selected button.
    RUzevivur::UI::ZBButtonGroup* Group() { return picker->Owner().GetComponent<RUzevivur::UI::ZBButtonGroup>(); }
    /// The screen pixel of a button (canvas units are pixels, origin bottom-left).
    Vector2 PixelOf(ButtonColor* b) {
        // Adds the centre of a 1920x1080 screen, so a button at local (-180, 48) lies at pixel
        // (780, 588). This holds as long as the buttons' parent is centred on the screen, since
        // the position is local to that parent.
        Vector3 local = b->GetTransform().LocalPosition();
        return {960 + local.x, 540 + local.y};
    }
};
}  // namespace

TEST(Palette, ColoursByName) {
    EXPECT_EQ(ColorPalette::Get(HairColor::White), Color(1, 1, 1, 1));
    EXPECT_EQ(ColorPalette::Get(HairColor::Pink5), Color(0.34f, 0.014f, 0.18f, 1));
    EXPECT_EQ(ColorPalette::Colors().size(), 30u);
}

TEST_F(Pickers, TheGridShowsThePaletteTenARow) {
    ASSERT_EQ(picker->Buttons.size(), 30u);
    // Counts the buttons in the hierarchy rather than in the list, so one left beside the thirty
    // would show up.
    EXPECT_EQ(picker->Owner().GetComponentsInChildren<ButtonColor>(false).size(), 30u) << "the template is gone";
    EXPECT_EQ(At(2, 9)->Color(), ColorPalette::Get(HairColor::Pink5));
    const Vector3 first = At(0, 0)->GetTransform().LocalPosition(), last = At(2, 9)->GetTransform().LocalPosition();
    // Nine column steps make 360, so a column is 40 units wide; two row steps make -96, so a row
    // lies 48 units below the one before.
    EXPECT_FLOAT_EQ(last.x - first.x, 360);
    EXPECT_FLOAT_EQ(last.y - first.y, -96);
    // Row 1, column 3 is palette index 13.
    auto* slot = At(1, 3)->Owner().FindChild("Slot")->GetComponent<Image>();
    EXPECT_EQ(slot->GetColor(), ColorPalette::Colors()[13]) << "the slot shows the colour";

    picker->Init();
    EXPECT_EQ(picker->Color, ColorPalette::Colors()[0]);
    Group()->Select(At(2, 9));
    EXPECT_EQ(picker->Color, ColorPalette::Get(HairColor::Pink5));
    // Pink5 is selected at this point, so the two Init calls start from a colour other than the
    // first one, and one report is expected from the pair.
    changes.clear();
    picker->Init();
    picker->Init();
    EXPECT_EQ(changes.size(), 1u) << "a second Init reports nothing";
}

TEST_F(Pickers, HoverPreviewsAndLeavingShowsTheSelectionAgain) {
    picker->ForceSelectButton(ColorPalette::Get(HairColor::Blue2));
    ASSERT_EQ(changes.size(), 1u);
    changes.clear();
    h.MovePointer(PixelOf(At(2, 0)));
    h.Step(2);
    // The exit event is raised directly instead of moving the pointer away. The picker answers by
    // reporting the selected colour again, which gives the second entry expected below; the first
    // is the hovered button, index 20.
    picker->Owner().GetComponent<RUzevivur::UI::MouseListener>()->Exit.Invoke(picker->Owner());
    EXPECT_EQ(changes, (std::vector<Color>{ColorPalette::Colors()[20], ColorPalette::Get(HairColor::Blue2)}));
    EXPECT_EQ(picker->Color, ColorPalette::Get(HairColor::Blue2)) << "a preview changes nothing";
}

TEST_F(Pickers, ForceSelectMatchesPaletteColoursOnly) {
    picker->ForceSelectButton(ColorPalette::Get(HairColor::Red2));
    EXPECT_EQ(Group()->CurrSelection(), At(2, 1));
    changes.clear();
    // Three requests that must leave the selection alone: no match, a match that is already
    // selected, and a match in red, green and blue whose alpha differs.
    const struct {
        const char* name;
        Color color;
    } none[] = {{"off the palette", {0.5f, 0.5f, 0.5f, 1}},
                {"the selection", ColorPalette::Get(HairColor::Red2)},
                {"the right colour, half transparent", ColorPalette::Get(HairColor::Red3).WithAlpha(0.5f)}};
    for (auto c : none) {
        picker->ForceSelectButton(c.color);
        EXPECT_TRUE(changes.empty()) << c.name;
        EXPECT_EQ(picker->Color, ColorPalette::Get(HairColor::Red2)) << c.name;
    }
    picker->ForceSelectButton(ColorPalette::Get(HairColor::Red2) + Color(1e-6f, 0, 0, 0));
    EXPECT_TRUE(changes.empty()) << "equal within the colour tolerance: the selection";
    // The outcome is random, so the check is that some button is selected, not which one.
    picker->RandomizeColor();
    EXPECT_NE(Group()->CurrSelection(), nullptr);
}

namespace {
// Places the simple palette in world space in front of an orthographic camera. Tests either call
// SetColor with a world point or drive the pointer, and count the events.
class SimplePicker : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameTime = 0.05f}};
    Hero::ColorPickerSimple* picker = nullptr;
    int sets = 0;
    SimplePicker() {
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        // The size is half the view's height: 2 * 5.4 = 10.8 units over 1080 pixels gives the 100
        // pixels a unit that the drag test counts on.
        cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);
        picker = Instantiate("UI/ColorPicker/ColorPickerSimple")->GetComponent<Hero::ColorPickerSimple>();
        picker->OnSetColor.Add([this] { ++sets; });
        h.Step();
    }
};
}  // namespace

TEST_F(SimplePicker, PicksThePixelUnderThePointOutsideTheFirstColumnAndRow) {
    ASSERT_EQ(picker->Width(), 256);
    ASSERT_EQ(picker->Height(), 128);
    picker->SetColor({1.28f, -0.64f, 0});  // the middle: cyan, neither lightened nor darkened
    const Color cyan = picker->Color();
    EXPECT_LT(cyan.r, 0.15f);
    EXPECT_GT(cyan.g, 0.85f);
    EXPECT_GT(cyan.b, 0.85f);
    EXPECT_EQ(picker->Selector()->GetTransform().Position(), Vector3(1.28f, -0.64f, 0));
    // At 100 pixels a unit these are pixel column 0, pixel row 0, x = 300 beyond the width of 256,
    // and y = 200 beyond the height of 128.
    const Vector3 kept[] = {{0.004f, -0.5f, 0}, {1, -0.004f, 0}, {3, -0.5f, 0}, {1, -2, 0}};
    for (Vector3 p : kept) {
        picker->SetColor(p);
        EXPECT_EQ(picker->Color(), cyan) << p.x << ", " << p.y;
    }
    // One event for cyan and four for the refused points, so a listener cannot take the event to
    // mean that the colour changed.
    EXPECT_EQ(sets, 5) << "raised in every case";
    picker->SetColor({0.05f, -0.64f, 0});
    EXPECT_GT(picker->Color().r, 0.85f) << "red at the left";
}

TEST_F(SimplePicker, TheHeldPointerDragsTheMarkerOverThePalette) {
    // The palette's middle on a 1920x1080 screen at 100 pixels a unit.
    h.MovePointer({960 + 128, 540 - 64});
    h.Step();
    EXPECT_EQ(sets, 0) << "only while the button is held";
    h.PressMouse(0);
    h.Step(2);
    EXPECT_EQ(sets, 1) << "once: the marker is at the point afterwards";
    EXPECT_GT(picker->Color().b, 0.85f);
    // The point is 5 units to the right while the palette is 2.56 wide. SetColor called directly
    // raises its event even out there; a drag does not.
    h.MovePointer({960 + 500, 540 - 64});  // off the palette
    h.Step();
    EXPECT_EQ(sets, 1);
    h.ReleaseMouse(0);
}
