/*
 * Checks how pictures become sprites, from the size in an SVG header up to a renderer filled from
 * JSON. The header test works on plain strings, while the others use the render fixture, which
 * loads pictures without a graphics device. Several tests rest on the pictures in the Shapes
 * folder: their sizes, pivots and names are written into the expectations, so a picture changed or
 * added there can fail a test here.
 */
#include "RenderFixture.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

TEST(SvgHeader, SizeComesFromWidthHeightOrViewBox) {
    // Width and height in plain numbers or px win over the viewBox, as in the row that gives 64 by
    // 32 despite a viewBox of 8 by 4. Percentages do not count as sizes, so that row falls back to
    // 30 by 40. With only a width of 100 and a viewBox of 200 by 50, the height is 100 * 50 / 200
    // = 25. A failed read is expected to leave both sizes at 0.
    struct Case {
        const char* text;
        int w, h;
        bool ok;
    } cases[] = {
        {R"(<svg width="64" height="32">)", 64, 32, true},
        {R"(<svg xmlns="x" width="64px" height='32px' viewBox="0 0 8 4">)", 64, 32, true},
        {R"(<svg viewBox="0 0 200 50">)", 200, 50, true},
        {R"(<svg viewBox="0,0,200,50" width="100">)", 100, 25, true},  // aspect from the viewBox
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 40">)", 30, 40, true},
        {R"(<!-- <svg width="1" height="1"> --><svg width="9" height="7">)", 9, 7, true},
        {R"(<svg stroke-width="3" width="5" height="6">)", 5, 6, true},  // not fooled by *-width
        {R"(<svg>)", 0, 0, false},
        {"no picture here", 0, 0, false},
    };
    for (const Case& c : cases) {
        image::Info info = image::ReadSvgInfo(c.text);
        EXPECT_EQ(info.ok, c.ok) << c.text;
        EXPECT_EQ(info.width, c.w) << c.text;
        EXPECT_EQ(info.height, c.h) << c.text;
    }
    // The pivot and the pixels per unit come from data attributes in the same tag as the size.
    image::Info pivoted =
        image::ReadSvgInfo(R"(<svg width="4" height="4" data-pivot="0.25 0" data-ppu="50">)");
    EXPECT_TRUE(pivoted.hasPivot);
    EXPECT_EQ(pivoted.pivot, (Vector2{0.25f, 0}));
    EXPECT_EQ(pivoted.pixelsPerUnit, 50.f);
}

using Sprites = RenderFixture;

TEST_F(Sprites, HeadlessLoadingKnowsSizesPivotsAndScale) {
    Sprite* box = Sprite::Load("Shapes/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTexture()->Width(), 100);
    EXPECT_EQ(box->GetTexture()->Native(), nullptr);  // no device
    EXPECT_EQ(box->Size(), (Vector2{1, 1}));
    // 100 pixels make 1 unit, and a pivot in the middle puts the left and bottom edges at -0.5.
    EXPECT_EQ(box->LocalBounds(), (Rect{-0.5f, -0.5f, 1, 1}));
    EXPECT_EQ(Sprite::Load("Shapes/Box"), box);  // cached

    Sprite* disc = Sprite::Load("Shapes/Disc");  // 80 px at 80 px per unit, pivot at the bottom
    ASSERT_NE(disc, nullptr);
    // 80 / 80 gives 1 unit. With the pivot at the middle of the bottom edge, x still starts at
    // -0.5 but y starts at 0.
    EXPECT_EQ(disc->LocalBounds(), (Rect{-0.5f, 0, 1, 1}));

    Sprite* wide = Sprite::Load("Shapes/Wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Size(), (Vector2{2, 0.5f}));

    Sprite* png = Sprite::Load("Shapes/Half");
    ASSERT_NE(png, nullptr);
    // TextureRect is in pixels, unlike Size and LocalBounds, which are in units.
    EXPECT_EQ(png->TextureRect(), (Rect{0, 0, 40, 20}));
}

TEST_F(Sprites, AMissingPictureIsNullAndReportedOnce) {
    EXPECT_EQ(Sprite::Load("Shapes/Nothing"), nullptr);
    // The second load must also give null but add no log line, so a failed path has to be
    // remembered just as a loaded one is.
    EXPECT_EQ(Sprite::Load("Shapes/Nothing"), nullptr);
    int lines = 0;
    for (auto& e : h.Logs().Entries())
        if (e.message.find("Shapes/Nothing") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(Sprites, AFolderLoadsAsASortedSet) {
    std::vector<std::string> names;
    // The paths include the folder and have no file extension, in the form that Sprite::Load
    // takes.
    for (Sprite* s : Sprite::LoadAll("Shapes")) names.push_back(s->ResourcePath());
    EXPECT_EQ(names, (std::vector<std::string>{"Shapes/Box", "Shapes/Disc", "Shapes/Field", "Shapes/Glow",
                                               "Shapes/Half", "Shapes/Hills", "Shapes/Wide"}));
}

TEST_F(Sprites, SubRectanglesMapToTextureCoordinates) {
    const Texture* sheet = Rs().PutTexture("sheet", 200, 100);
    // The rectangle is in pixels of a 200 by 100 sheet: u runs from 50 / 200 = 0.25 to 100 / 200 =
    // 0.5, and v from 25 / 100 = 0.25 to 75 / 100 = 0.75. The pivot at {0, 0} puts the corner of
    // the bounds at the origin, and 50 pixels make 0.5 units.
    Sprite cell("cell", sheet, {50, 25, 50, 50}, {0, 0});
    EXPECT_EQ(cell.UvMin(), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(cell.UvMax(), (Vector2{0.5f, 0.75f}));
    EXPECT_EQ(cell.LocalBounds(), (Rect{0, 0, 0.5f, 0.5f}));
}

TEST_F(Sprites, DesignerFieldsReadSpritesAndMaterialsAndSurviveCopies) {
    Json doc = Json::parse(R"({
        "name": "Hero",
        "components": [{"type": "SpriteRenderer", "sprite": "Shapes/Box", "color": "#FF000080",
                        "flipX": true, "sortingLayerName": "fighters", "sortingOrder": 7,
                        "material": {"name": "Flash", "floats": {"_FlashAmount": 0.25},
                                     "colors": {"_FlashColor": [1, 1, 0]}}}]
    })");
    Template tpl("inline", doc);
    SceneObject* o = Instantiate(tpl);
    ASSERT_NE(o, nullptr);
    auto* r = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetSprite(), Sprite::Load("Shapes/Box"));
    EXPECT_TRUE(r->FlipX());
    // The JSON gives the layer by name and the renderer answers with its place in the sorting
    // layers, counted from 0, so "fighters" must be third.
    EXPECT_EQ(r->SortingLayerIndex(), 2);
    EXPECT_EQ(r->SortingOrder(), 7);
    EXPECT_TRUE(r->GetMaterial().HasProperty("_FlashAmount"));
    // A property that the JSON does not name must be absent, not present with a value of 0.
    EXPECT_FALSE(r->GetMaterial().HasProperty("_FillPhase"));
    // The JSON gives three numbers, and the missing alpha is read as 1.
    EXPECT_EQ(r->GetMaterial().GetColor("_FlashColor"), (Color{1, 1, 0, 1}));

    // This copies the living object, not the template, so the sprite and material must carry over
    // from the component's current fields.
    SceneObject* copy = Instantiate(*o);
    auto* rc = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(rc->GetSprite(), r->GetSprite());
    EXPECT_EQ(rc->GetMaterial(), r->GetMaterial());
    rc->GetMaterial().SetFloat("_FlashAmount", 1);  // each renderer has its own copy
    EXPECT_EQ(r->GetMaterial().GetFloat("_FlashAmount"), 0.25f);

    Json bad =
        Json::parse(R"({"name": "X", "components": [{"type": "SpriteRenderer", "sprite": "Shapes/None"}]})");
    Template badTpl("inline-bad", bad);
    SceneObject* lenient = Instantiate(badTpl);
    ASSERT_NE(lenient, nullptr);  // a missing picture does not fail the whole file
    // The component is still made, with no sprite, and the log carries a warning that names the
    // path.
    EXPECT_EQ(lenient->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Shapes/None"));
}

}  // namespace
