/*
 * Checks that anchors, pivots, offsets and sizes give the right rectangles, on screen, in hit
 * tests, in a scene loaded from a file and in cached values after a change. A rectangle depends on
 * its parent's, so most tests build a small tree, change one value and look at the widgets below
 * it. Changes to a widget must show at once, while a new window size, canvas resolution or camera
 * position takes effect when the next frame is stepped. The last part recomputes rectangles
 * without a cache and compares them with what the widgets report.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;
using uitest::UiFixture;

namespace {

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

class Layout : public UiFixture {};

TEST_F(Layout, AnchorsStretchingAndOffsetsGiveScreenRectanglesAtTwoWindowSizes) {
    // In canvas units (a 1920x1080 reference), then mapped to the window's drawable pixels.
    RectTransform* corner = Widget(root, "Corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    // Its anchors span the canvas, so the offsets are plain margins: 1920 - 10 - 10 = 1900 wide
    // and 1080 - 10 - 20 = 1050 high.
    RectTransform* stretch = Widget(root, "Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    stretch->SetOffsetMin({10, 10});
    stretch->SetOffsetMax({-10, -20});
    RectTransform* topRight = Widget(root, "TopRight", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {200, 100});
    RectTransform* inner = Widget(&stretch->Owner(), "Inner", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {40, 40});
    // The anchors cover half of the parent's 1900, which is 950, and the size delta takes off 20,
    // giving 930. The centre is at 10 + 950 = 960, so the left edge is at 960 - 465 = 495.
    RectTransform* band = Widget(&stretch->Owner(), "Band", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 60});

    struct Case {
        const char* what;
        RectTransform* rt;
        Rect canvasRect;
    };
    const Case cases[] = {
        {"corner", corner, {10, 20, 100, 50}},
        {"stretch with offsets", stretch, {10, 10, 1900, 1050}},
        {"top-right anchored", topRight, {1715, 975, 200, 100}},
        {"child at its parent's bottom centre", inner, {940, 40, 40, 40}},
        {"half-width band", band, {495, 505, 930, 60}},
    };
    struct Screen {
        int w, h;
        Rect viewport;  // where the 16:9 canvas lands, in drawable pixels
    };
    // The first window has the canvas's own shape and scales it by 2/3. The second is wider than
    // 16:9, so the canvas keeps scale 1 and is centred with 320 pixels free on each side.
    const Screen screens[] = {{1280, 720, {0, 0, 1280, 720}}, {2560, 1080, {320, 0, 1920, 1080}}};
    for (const Screen& s : screens) {
        SetScreen(s.w, s.h);
        Step();
        EXPECT_NEAR(canvas->Size().x, 1920, 0.01f);
        EXPECT_NEAR(canvas->Size().y, 1080, 0.01f);
        float k = s.viewport.width / 1920;
        for (const Case& c : cases) {
            // For example, the corner's x of 10 becomes 6.67 in the small window and 320 + 10 =
            // 330 in the wide one.
            Rect want{s.viewport.x + c.canvasRect.x * k, s.viewport.y + c.canvasRect.y * k, c.canvasRect.width * k,
                      c.canvasRect.height * k};
            ExpectRect(canvas->ScreenRectOf(*c.rt), want, std::string(c.what) + " at " + std::to_string(s.w));
        }
    }
}

TEST_F(Layout, OffsetsAndSizeDeltaAreTwoViewsOfOneRectangle) {
    RectTransform* rt = Widget(root, "W", {0.2f, 0.1f}, {0.6f, 0.5f}, {0.25f, 0.75f}, {12, -8}, {30, 40});
    Vector2 min = rt->OffsetMin(), max = rt->OffsetMax();
    // An offset is the anchored position moved to an edge by the pivot: the left edge is 12 - 30 *
    // 0.25 = 4.5, and the top edge is -8 + 40 * (1 - 0.75) = 2.
    EXPECT_NEAR(min.x, 12 - 30 * 0.25f, 1e-4f);
    EXPECT_NEAR(max.y, -8 + 40 * 0.25f, 1e-4f);
    rt->SetOffsetMin(min);
    rt->SetOffsetMax(max);
    EXPECT_NEAR(rt->SizeDelta().x, 30, 1e-4f);
    EXPECT_NEAR(rt->AnchoredPosition().y, -8, 1e-4f);
    // Widening by 10 raises the size delta to 40 and must also move the anchored x by 10 * 0.25,
    // to 14.5, or the left edge would drift away from 4.5.
    rt->SetOffsetMax(max + Vector2{10, 0});  // the right edge moves, the left one stays
    EXPECT_NEAR(rt->OffsetMin().x, min.x, 1e-4f);
    EXPECT_NEAR(rt->Width(), 0.4f * 1920 + 40, 1e-3f);
}

TEST_F(Layout, ResizingAParentMovesAndStretchesItsChildren) {
    RectTransform* panel = Widget(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* right = Widget(&panel->Owner(), "Right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50});
    RectTransform* fill = Widget(&panel->Owner(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
    // Local positions are measured from the parent's pivot, here its centre: half of 400 less the
    // offset of 10 is 190, and with a width of 600 it is 290. No frame is stepped between the
    // change and the check.
    EXPECT_NEAR(right->Owner().GetTransform().LocalPosition().x, 190, 1e-4f);
    panel->SetSizeDelta({600, 200});
    EXPECT_NEAR(right->Owner().GetTransform().LocalPosition().x, 290, 1e-4f);
    EXPECT_NEAR(right->AnchoredPosition().x, -10, 1e-4f);
    EXPECT_NEAR(fill->Width(), 580, 1e-4f);
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* panel = Widget(root, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    RectTransform* w = Widget(root, "W", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {20, 20});
    Transform& t = w->Owner().GetTransform();
    // Writing the transform directly must feed back into the anchored position: -50 - 30 = -80 and
    // -50 + 5 = -45. If it did not, the next layout would put the widget back.
    t.SetLocalPosition(t.LocalPosition() + Vector3{-30, 5, 0});  // a local move tween would do this
    EXPECT_NEAR(w->AnchoredPosition().x, -80, 1e-4f);
    EXPECT_NEAR(w->AnchoredPosition().y, -45, 1e-4f);
    // Re-parenting keeps the world place; the anchored position is re-read in the new parent.
    Vector3 world = t.Position();
    w->Owner().SetParent(&panel->Owner(), true);
    EXPECT_NEAR(t.Position().x, world.x, 1e-3f);
    Rect r = canvas->ScreenRectOf(*w);
    EXPECT_NEAR(r.x + r.width / 2, 1920 - 80, 1e-2f);
    // The widget stays at 1920 - 80 = 1840, while its anchor is now the panel's right edge at 100
    // + 400 = 500, so the anchored x becomes 1340.
    EXPECT_NEAR(w->AnchoredPosition().x, 1920 - 80 - 500, 1e-2f);
}

TEST_F(Layout, HitTestsAtDoubleDensityMatchThoseAtSingle) {
    Widget(root, "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* panel = Widget(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {500, 300});
    Widget(&panel->Owner(), "Inner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {120, 60});
    Widget(root, "Corner", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {150, 150});
    RectTransform* rotated = Widget(root, "Rotated", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 200}, {200, 40});
    // A quarter turn makes the 200x40 widget 40 wide and 200 high on screen, so a hit test that
    // ignored rotation would give other names.
    rotated->Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});

    auto namesAt = [&](int w, int hh) {
        SetScreen(w, hh);
        Step();
        std::vector<std::string> names;
        const float k = static_cast<float>(w) / 1920;
        // The grid is laid out in canvas units and scaled by k, so both densities probe the same
        // 47 by 30 canvas points. The steps are far smaller than the larger widgets and still land
        // in the 40-wide rotated one.
        for (float y = 5; y < 1080; y += 37)
            for (float x = 5; x < 1920; x += 41) {
                RaycastHit hit = Ui().Events().Raycast({x * k, y * k});
                names.push_back(hit.graphic ? hit.graphic->Owner().Name() : "-");
            }
        return names;
    };
    auto single = namesAt(1920, 1080);
    auto doubled = namesAt(3840, 2160);
    EXPECT_EQ(single, doubled);
    // Two equal lists prove little if a widget is missing from both, so each one must have been
    // hit at least once.
    for (const char* n : {"Back", "Panel", "Inner", "Corner", "Rotated"})
        EXPECT_NE(std::find(single.begin(), single.end(), n), single.end()) << n << " was never hit";
}

}  // namespace

namespace {

// Uses a bare harness instead of the UI fixture, because the canvas and camera come from the scene
// file and a second canvas would get in the way.
class SceneLayout : public ::testing::Test {
protected:
    SceneLayout() { Paths::SetAssetsRoot(UI_TEST_ASSETS); }
    ~SceneLayout() override { Paths::SetAssetsRoot({}); }
    engine::testing::Harness h;
};

TEST_F(SceneLayout, ACanvasFromAFileFollowsTheMainCameraAndItsWidgetsAreWorldPoints) {
    ASSERT_TRUE(h.LoadScene("UiScene"));
    SceneObject* bar = h.GetWorld().Find("TopBar");
    SceneObject* gauge = h.GetWorld().Find("Gauge");
    ASSERT_TRUE(bar && gauge);
    auto* canvas = h.GetWorld().Find("Canvas")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->EffectiveCamera(), Camera::Main());
    // Camera at (2, 1), size 5.4: 100 reference pixels per world unit, the canvas centre on it.
    Vector3 g = gauge->GetTransform().Position();
    EXPECT_NEAR(g.x, 2, 1e-3f);
    // A size of 5.4 is half the view height, so 10.8 units cover 1080 reference pixels. The gauge
    // sits 200 pixels below the centre, which is 2 units below the camera's y of 1.
    EXPECT_NEAR(g.y, 1 - 2, 1e-3f);
    Rect r = canvas->ScreenRectOf(*bar->GetComponent<RectTransform>());
    EXPECT_NEAR(r.x, 20, 0.01f);
    EXPECT_NEAR(r.YMax(), 1070, 0.01f);
    EXPECT_NEAR(r.width, 1880, 0.01f);
    auto* title = h.GetWorld().Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->Layout().runs.at(0).text, "ÉLAN");
    // Hits go through the camera placement: the gauge is under the screen point below the centre.
    EXPECT_EQ(EventSystem::Current().Raycast({960, 340}).graphic.Get(), gauge->GetComponent<Image>());
    EXPECT_EQ(EventSystem::Current().Raycast({960, 1010}).graphic.Get(), bar->GetComponent<Image>());
    // Drawn through the render system, in screen space, with the group's alpha.
    bool titleDrawn = false;
    for (const DrawCommand& c : RenderSystem::Get().List().Commands())
        if (c.sourceId == title->InstanceId()) {
            // Records that the loop found the title; without this flag the checks inside would
            // pass unnoticed if nothing had been drawn.
            titleDrawn = true;
            EXPECT_EQ(c.space, DrawSpace::Screen);
            // The vertex is reached through the command's first index, since vertices and indices
            // are shared by the whole draw list.
            EXPECT_NEAR(RenderSystem::Get().List().Vertices()[RenderSystem::Get().List().Indices()[c.firstIndex]].color.a,
                        0.5f, 1e-5f);
        }
    EXPECT_TRUE(titleDrawn);

    // Moving the camera moves the canvas with it.
    Camera::Main()->GetTransform().SetPosition({-3, 0, -10});
    // The canvas follows its camera when a frame is laid out, so the new position can be read only
    // after this step.
    h.Step();
    EXPECT_NEAR(gauge->GetTransform().Position().x, -3, 1e-3f);
}

// ---- cached rectangles ----

// The rectangle a widget's values give, worked out afresh up to the canvas (no cache).
Rect FreshRect(const RectTransform& rt);
// The empty rectangle ends the recursion at the canvas. It also serves a widget whose parent has
// no RectTransform: its anchors then span nothing and its size is the size delta alone.
Rect FreshParentRect(const RectTransform& rt) {
    SceneObject* parent = rt.Owner().Parent();
    if (!parent || rt.GetComponent<Canvas>()) return {};
    const auto* prt = parent->GetComponent<RectTransform>();
    return prt ? FreshRect(*prt) : Rect{};
}
// Each side is the parent's side times the anchor span plus the size delta, and the origin is the
// widget's own pivot. Panel on a 1920x1080 canvas gives 1920 * 0.8 - 20 = 1516 by 1080 * 0.6 - 40
// = 608, so with a centred pivot its rectangle starts at (-758, -304).
Rect FreshRect(const RectTransform& rt) {
    Rect p = FreshParentRect(rt);
    Vector2 min = rt.AnchorMin(), max = rt.AnchorMax(), sd = rt.SizeDelta(), pivot = rt.Pivot();
    Vector2 size{p.width * (max.x - min.x) + sd.x, p.height * (max.y - min.y) + sd.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

class RectCache : public UiFixture {
protected:
    // Canvas > Panel > Row > Cell, Canvas > Other (another size), Panel > Holder (no widget) > Leaf.
    RectTransform *panel, *row, *cell, *other, *leaf;
    SceneObject* holder;
    void Build() {
        panel = Widget(root, "Panel", {0.1f, 0.2f}, {0.9f, 0.8f}, {0.5f, 0.5f}, {10, -10}, {-20, -40});
        row = Widget(&panel->Owner(), "Row", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {5, 0}, {-10, 120});
        cell = Widget(&row->Owner(), "Cell", {0.25f, 0}, {0.75f, 1}, {0.5f, 0}, {0, 4}, {-8, -8});
        other = Widget(root, "Other", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200});
        // A plain object between two widgets breaks the chain of rectangles, so Leaf is 30x30
        // until Holder gets a RectTransform; then it must start following that one.
        holder = SceneObject::Create("Holder", &panel->Owner());
        leaf = Widget(holder, "Leaf", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {30, 30});
    }
    // Every rectangle and every widget's place in its parent agree with values worked out afresh.
    void ExpectFresh(const std::string& what) {
        for (RectTransform* rt : {panel, row, cell, other, leaf}) {
            std::string who = what + ": " + rt->Owner().Name();
            ExpectRect(rt->GetRect(), FreshRect(*rt), who);
            Rect p = FreshParentRect(*rt);
            // The anchor reference point: the pivot picks a place between the two anchors. Row has
            // pivot x 0, so it hangs from Panel's left edge at -758, and its anchored x of 5 puts
            // it at -753.
            Vector2 a{math::Lerp(rt->AnchorMin().x, rt->AnchorMax().x, rt->Pivot().x),
                      math::Lerp(rt->AnchorMin().y, rt->AnchorMax().y, rt->Pivot().y)};
            Vector2 want = Vector2{p.x + p.width * a.x, p.y + p.height * a.y} + rt->AnchoredPosition();
            Vector3 local = rt->Owner().GetTransform().LocalPosition();
            EXPECT_NEAR(local.x, want.x, 0.01f) << who << " local x";
            EXPECT_NEAR(local.y, want.y, 0.01f) << who << " local y";
        }
    }
};

TEST_F(RectCache, EveryChangeThatMovesOrResizesARectangleReachesTheWidgetsBelow) {
    // Writes through the field registered for the type, by name and from JSON, and not through a
    // setter, so this path has to refresh cached rectangles as well.
    auto setField = [](RectTransform* rt, const char* field, Json value) {
        LoadContext ctx("test");
        TypeRegistry::Find("RectTransform")->FindField(field)->read(*rt, value, ctx);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool atOnce = true;  // false: the canvas applies it at its next layout
    };
    // The lambdas read the widget pointers when they are called, not here, so the table can be
    // filled before Build has assigned them and works on the new tree in each round.
    const Case cases[] = {
        {"anchors", [&] { panel->SetAnchors({0, 0}, {0.5f, 1}); }},
        {"lower anchor", [&] { row->SetAnchorMin({0.2f, 0.2f}); }},
        {"upper anchor", [&] { row->SetAnchorMax({0.6f, 0.9f}); }},
        {"size delta", [&] { panel->SetSizeDelta({-300, 50}); }},
        {"pivot", [&] { row->SetPivot({1, 1}); }},
        {"lower offset", [&] { panel->SetOffsetMin({40, 60}); }},
        {"upper offset", [&] { panel->SetOffsetMax({-70, -5}); }},
        {"size along one axis", [&] { row->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 333); }},
        {"size", [&] { panel->SetSize({700, 500}); }},
        {"anchored position", [&] { panel->SetAnchoredPosition({-50, 25}); }},
        {"scale", [&] { panel->GetTransform().SetLocalScale(2); }},
        {"designer field by name", [&] { setField(panel, "sizeDelta", Json::array({-500, -100})); }},
        {"designer anchors by name", [&] { setField(row, "anchorMax", Json::array({0.5, 0.5})); }},
        {"new parent", [&] { row->Owner().SetParent(&other->Owner(), false); }},
        {"new parent, world place kept", [&] { cell->Owner().SetParent(&other->Owner(), true); }},
        {"to the canvas itself", [&] { cell->Owner().SetParent(root, false); }},
        {"a widget parent appears", [&] { holder->AddComponent<RectTransform>(); }},
        {"canvas size", [&] { canvas->SetReferenceResolution({1280, 720}); }, false},
    };
    for (const Case& c : cases) {
        Build();  // a new tree, every rectangle read (cached) before the change
        Step();
        // Also fills the caches: a rectangle that had never been read could not turn out stale
        // after the change.
        ExpectFresh(std::string(c.what) + " (before)");
        c.change();
        // Checked before any step, so a cache that is refreshed only by the next layout fails
        // here.
        if (c.atOnce) ExpectFresh(std::string(c.what) + " (at once)");
        Step();
        ExpectFresh(c.what);
        // The canvas is shared by all rounds, so the resolution goes back to the value the next
        // tree expects, whichever case ran.
        canvas->SetReferenceResolution({1920, 1080});
        // The index moves forward over the live child list, so this relies on Destroy leaving the
        // list unchanged until the step below; with immediate removal every second child would be
        // skipped.
        for (size_t i = 0; i < root->ChildCount(); ++i) World::Current().Destroy(root->Child(i));
        Step();
    }
}

}  // namespace
