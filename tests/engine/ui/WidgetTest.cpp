/*
 * Checks the geometry that widgets produce, mostly by measuring the finished meshes and draw
 * commands instead of comparing them vertex by vertex. Fill shapes are judged by area and centre
 * of mass. The fixture tests build widgets under the canvas, draw them into a list and pick out a
 * widget's commands by its instance id.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Sums triangle areas as half the absolute cross product, so winding does not matter and
// overlapping triangles count twice. The centroid is the mean of the triangle centres weighted by
// area. With no area it is left as the caller set it, which avoids dividing by zero.
float Area(const UiMesh& m, Vector2* centroid = nullptr) {
    float total = 0;
    Vector2 c{};
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                d = m.vertices[m.indices[i + 2]].position;
        float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        total += area;
        c += (a + b + d) * (area / 3);
    }
    if (centroid && total > 0) *centroid = c / total;
    return total;
}

// The rectangle has an area of 10000, so area divided by that is the share filled. For example, a
// full radial fill from the top, clockwise at 0.125, covers the triangle between the centre, the
// top middle and the top right corner: 50 * 50 / 2 = 1250, and its centre lies up and to the
// right.
TEST(Fill, EachMethodCoversItsShareFromItsOrigin) {
    const Rect r{-50, -50, 100, 100};
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;
        Vector2 centroidSign;  // which side of the centre the filled part lies on (0: either)
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {-1, 0}},
        {FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {1, 0}},
        {FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0, 1}},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},  // from the bottom towards the left
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {1, -1}},
        {FillMethod::Radial360, 2, true, 0.125f, 0.125f, {1, 1}},
        {FillMethod::Radial360, 0, true, 0.75f, 0.75f, {0, 0}},
        {FillMethod::Radial360, 0, true, 1.f, 1.f, {0, 0}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},
        {FillMethod::Radial90, 0, false, 0.5f, 0.5f, {1, -1}},
        {FillMethod::Radial360, 0, true, 0.f, 0.f, {0, 0}},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        ui::AddFilled(mesh, r, Color::White(), {0, 0}, {1, 1}, c.method, c.origin, c.clockwise, c.amount);
        Vector2 centroid{};
        float area = Area(mesh, &centroid);
        std::string what = Str(c.method) + " origin " + std::to_string(c.origin) + " at " + std::to_string(c.amount);
        EXPECT_NEAR(area / 10000.f, c.share, 1e-3f) << what;
        // A sign of 0 skips the check on that axis, as for the full and the empty fill, which
        // favour no side.
        if (c.centroidSign.x != 0) {
            EXPECT_GT(centroid.x * c.centroidSign.x, 0) << what;
        }
        if (c.centroidSign.y != 0) {
            EXPECT_GT(centroid.y * c.centroidSign.y, 0) << what;
        }
        // This includes the vertices made by cutting the shape: x = 10 gives u = 0.6. The v axis
        // runs downwards, so the top edge at y = 50 gives 0.
        for (const UiVertex& v : mesh.vertices) {  // uvs map the rectangle linearly
            EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f) << what;
            EXPECT_NEAR(v.uv.y, 1 - (v.position.y + 50) / 100, 1e-4f) << what;
        }
    }
}

class Widgets : public UiFixture {
protected:
    DrawList Draw() {
        DrawList list;
        Ui().Draw(list);
        return list;
    }
    // Returns -1 when the source drew nothing, which no real alpha can be mistaken for.
    float MaxAlphaOf(const DrawList& list, int sourceId) {
        float a = -1;
        for (const DrawCommand& c : list.Commands())
            if (c.sourceId == sourceId)
                for (uint32_t i = 0; i < c.indexCount; ++i)
                    a = std::max(a, list.Vertices()[list.Indices()[c.firstIndex + i]].color.a);
        return a;
    }
};

TEST_F(Widgets, GroupAlphaMultipliesThroughChildrenAndMasksClip) {
    RectTransform* outer = Widget(root, "Outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}, false);
    outer->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = Widget(&outer->Owner(), "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}, false);
    inner->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->Owner().AddComponent<RectMask>();
    // On the 1920x1080 screen the mask spans x from 810 to 1110 and the leaf from 1060 to 1260, so
    // only the strip from 1060 to 1110 shows.
    RectTransform* leaf = Widget(&inner->Owner(), "Leaf", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 100});
    auto* img = leaf->Owner().GetComponent<Image>();
    img->SetAlpha(0.8f);

    DrawList list = Draw();
    // Both groups and the image multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(MaxAlphaOf(list, img->InstanceId()), 0.8f * 0.25f, 1e-5f);
    // Without this flag the checks in the loop would pass unseen if the leaf drew nothing.
    bool found = false;
    for (const DrawCommand& c : list.Commands())
        if (c.sourceId == img->InstanceId()) {
            found = true;
            EXPECT_EQ(c.space, DrawSpace::Screen);
            ASSERT_TRUE(c.hasClip);
            EXPECT_NEAR(c.clip.x, 810, 1e-3f);
            EXPECT_NEAR(c.clip.width, 300, 1e-3f);
        }
    EXPECT_TRUE(found);
    // The part of the leaf outside the mask cannot be hit.
    EXPECT_EQ(Ui().Events().Raycast({1080, 540}).graphic.Get(), img);
    // This point lies on the leaf but right of the mask's edge at 1110.
    EXPECT_EQ(Ui().Events().Raycast({1150, 540}).graphic.Get(), nullptr);
}

TEST_F(Widgets, OutlineAndShadowDrawOffsetCopiesBehind) {
    RectTransform* rt = Widget(root, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 80}, false);
    auto* text = rt->Owner().AddComponent<Text>();
    text->SetText("Hello");
    auto* shadow = rt->Owner().AddComponent<Shadow>();
    shadow->SetEffectDistance({4, -4});
    shadow->SetEffectColor({0, 0, 0, 1});
    auto* outline = rt->Owner().AddComponent<Outline>();
    outline->SetEffectDistance({2, 2});
    outline->SetEffectColor({0, 0, 1, 0.5f});
    text->SetAlpha(0.5f);

    DrawList list = Draw();
    std::vector<const DrawCommand*> mine;
    for (const DrawCommand& c : list.Commands())
        if (c.sourceId == text->InstanceId()) mine.push_back(&c);
    // Each effect copies the text alone. Were the outline to copy the shadow too, there would be
    // more than six commands.
    ASSERT_EQ(mine.size(), 6u);  // outline 4, shadow 1, the text
    // The copies share the text's vertex order, so comparing first vertices gives the offset of
    // the whole copy.
    auto firstVertex = [&](const DrawCommand* c) { return list.Vertices()[list.Indices()[c->firstIndex]]; };
    Vector2 base = firstVertex(mine[5]).position;
    const Vector2 expected[5] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}, {4, -4}};
    for (int i = 0; i < 5; ++i) {
        Vector2 d = firstVertex(mine[i]).position - base;
        EXPECT_NEAR(d.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(d.y, expected[i].y, 1e-3f) << i;
    }
    // The outline's 0.5 times the text's 0.5 gives 0.25, while the opaque shadow below comes out
    // at 0.5.
    EXPECT_EQ(firstVertex(mine[0]).color, (Color{0, 0, 1, 0.25f}));  // effect alpha times the text's
    EXPECT_EQ(firstVertex(mine[4]).color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(firstVertex(mine[5]).color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(Widgets, NativeSizeAndPreservedAspect) {
    RectTransform* rt = Widget(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    auto* img = rt->Owner().GetComponent<Image>();
    SpriteFrame f;
    f.nativeSize = {64, 32};
    img->SetFrame(f);
    img->SetNativeSize();
    // The anchors coincide, so the size delta is the size itself.
    EXPECT_EQ(rt->Size(), (Vector2{64, 32}));
    rt->SetSizeDelta({100, 100});
    img->SetPreserveAspect(true);
    UiMesh mesh;
    img->Populate(mesh);
    // The 64x32 frame is twice as wide as it is high, so within 100x100 it is drawn at 100x50.
    EXPECT_NEAR(Area(mesh), 100 * 50, 1e-2f);
}

}  // namespace
