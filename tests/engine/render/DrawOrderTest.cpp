#include "RenderFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SortingLayers.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// A drawable that is no engine object: a screen-space solid quad.
struct Overlay : Drawable {
    int layer = 0, order = 0, id = -1;
    void Draw(DrawList& list) override {
        DrawCommand c;
        c.sortingLayer = layer;
        c.sortingOrder = order;
        c.space = DrawSpace::Screen;
        c.sourceId = id;
        const Vector2 q[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        list.AddQuad(c, q, Color::White(), {0, 0}, {1, 1});
    }
};

class DrawOrder : public RenderFixture {
protected:
    SpriteRenderer* Add(const char* layer, int order, Vector3 at = {}) {
        SceneObject* o = SceneObject::Create(layer);
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Load("Shapes/Box"));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    std::vector<int> Drawn() {
        std::vector<int> ids;
        for (auto& c : Rs().List().Commands()) ids.push_back(c.sourceId);
        return ids;
    }
};

TEST_F(DrawOrder, SortsByLayerThenOrderThenSubmissionForWorldAndScreenAlike) {
    MakeCamera();
    auto* a = Add("UI top", 0);
    auto* b = Add("fighters", 5);
    auto* c = Add("fighters", -1);
    auto* d = Add("Default", 100);
    auto* e = Add("fighters", 5);  // same key as b: drawn after it
    auto* f = Add("Nope", 0);      // unknown: sorts as Default
    Overlay screen;
    screen.layer = SortingLayers::IndexOf("Background");
    screen.order = 1000;
    Rs().Register(screen);
    Overlay between;
    between.layer = SortingLayers::IndexOf("fighters");
    between.order = 0;
    between.id = -2;
    Rs().Register(between);

    h.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{-1, f->InstanceId(), d->InstanceId(), c->InstanceId(), -2, b->InstanceId(),
                                         e->InstanceId(), a->InstanceId()}));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Unknown sorting layer 'Nope'"));

    // Raising an order moves it without any re-registration.
    c->SetSortingOrder(6);
    h.Step();
    EXPECT_EQ(Drawn()[6], c->InstanceId());
    Rs().Unregister(screen);
    Rs().Unregister(between);
}

TEST_F(DrawOrder, OnlyEnabledActiveLiveRenderersDraw) {
    MakeCamera();
    auto* a = Add("Default", 0);
    auto* b = Add("Default", 1);
    auto* c = Add("Default", 2);
    auto* hidden = Add("Default", 3);
    hidden->SetColor(Color::White().WithAlpha(0));
    Overlay loose;
    Rs().Register(loose);
    Rs().Register(loose);  // twice is once
    h.Step();
    EXPECT_EQ(Drawn().size(), 4u);

    a->SetEnabled(false);
    b->Owner().SetActive(false);
    W().Destroy(&c->Owner());  // gone from this very frame's drawing
    Rs().Unregister(loose);
    h.Step();
    EXPECT_TRUE(Drawn().empty());

    a->SetEnabled(true);
    b->Owner().SetActive(true);
    h.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{a->InstanceId(), b->InstanceId()}));
}

// Each drawable knows where the system keeps it; removals compact the list after a frame, and a
// drawable must keep being found (and never be found twice, or while unregistered) across that.
TEST_F(DrawOrder, RegistrationHoldsAcrossRemovalsAndCompaction) {
    MakeCamera();
    Overlay o[4];
    for (int i = 0; i < 4; ++i) {
        o[i].id = -1 - i;
        Rs().Register(o[i]);
    }
    Rs().Unregister(o[0]);
    Rs().Unregister(o[2]);
    h.Step();  // draws and compacts: o[1] and o[3] move down
    EXPECT_EQ(Drawn(), (std::vector<int>{-2, -4}));
    EXPECT_FALSE(Rs().IsRegistered(o[0]));
    EXPECT_TRUE(Rs().IsRegistered(o[3]));

    Rs().Unregister(o[3]);  // found at its new place
    Rs().Register(o[1]);    // still once
    Rs().Register(o[2]);
    Rs().Register(o[0]);
    Overlay copy = o[1];  // a copy is a different drawable, not registered
    EXPECT_FALSE(Rs().IsRegistered(copy));
    h.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{-2, -3, -1}));
    for (auto& d : o) Rs().Unregister(d);
    h.Step();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawOrder, CommandsCarryTheSpriteGeometryAndTheMaterialOverlay) {
    MakeCamera();
    auto* r = Add("Default", 0, {3, 1, 0});
    r->GetTransform().SetLocalScale({2, 3, 1});
    r->SetFlipX(true);
    r->GetMaterial() = Material::Flash();
    r->GetMaterial().SetFloat("_FlashAmount", 0.5f);
    r->GetMaterial().SetColor("_FlashColor", Color::Red());
    auto* plain = Add("Default", 1);
    h.Step();

    const auto& cmds = Rs().List().Commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].flashAmount, 0.5f);
    EXPECT_EQ(cmds[0].flashColor, Color::Red());
    EXPECT_EQ(cmds[1].flashAmount, 0.f);
    EXPECT_EQ(cmds[0].texture, r->GetSprite()->GetTexture());
    EXPECT_EQ(cmds[0].space, DrawSpace::World);

    // Corners bottom-left, bottom-right, top-right, top-left; mirrored, so u runs backwards.
    const auto& v = Rs().List().Vertices();
    const auto& idx = Rs().List().Indices();
    const DrawVertex& bl = v[idx[cmds[0].firstIndex]];
    EXPECT_EQ(bl.position, (Vector2{2, -0.5f}));
    EXPECT_EQ(bl.uv, (Vector2{1, 1}));
    Bounds box = r->GetBounds();
    EXPECT_EQ(box.center, (Vector3{3, 1, 0}));
    EXPECT_EQ(box.extents, (Vector3{1, 1.5f, 0}));

    plain->SetFlipY(true);
    plain->SetSprite(Sprite::Load("Shapes/Disc"));  // pivot at the bottom: flipping hangs it below
    EXPECT_EQ(plain->GetBounds().center, (Vector3{0, -0.5f, 0}));
}

TEST_F(DrawOrder, ReplacingTheLayerTableResortsCachedLayers) {
    MakeCamera();
    auto* r = Add("UI top", 0);
    EXPECT_EQ(r->SortingLayerIndex(), 3);
    SortingLayers::Set({"UI top", "Default"});
    EXPECT_EQ(r->SortingLayerIndex(), 0);
}

}  // namespace
