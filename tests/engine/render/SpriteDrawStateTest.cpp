// The render system keeps each sprite renderer's quad from frame to frame and makes it again only
// after a change: every way a sprite renderer, its transform or the sorting layers can change must
// reach its next draw, and a renderer that goes away must not be read again.
#include "RenderFixture.h"

#include <functional>

#include "engine/core/FieldTraits.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// What a command of one source draws.
struct Seen {
    // A source with no command leaves this false and the rest at defaults, so two undrawn results
    // compare equal. Check drawn before trusting a comparison.
    bool drawn = false;
    const Texture* texture = nullptr;
    int layer = 0, order = 0;
    Color flashColor{};
    float flashAmount = 0, texelSize = 0;
    Vector2 corners[4]{};
    Vector2 uv[4]{};
    Color color{};
    bool operator==(const Seen& o) const {
        if (drawn != o.drawn || texture != o.texture || layer != o.layer || order != o.order ||
            !(flashColor == o.flashColor) || flashAmount != o.flashAmount || texelSize != o.texelSize ||
            !(color == o.color))
            return false;
        for (int i = 0; i < 4; ++i)
            if (!(corners[i] == o.corners[i]) || !(uv[i] == o.uv[i])) return false;
        return true;
    }
};

// Gathers what the list holds for one source id. If several commands carry the id, the last one
// wins, and color is that of the last vertex read, so a colour that differs between corners would
// not show here.
Seen Look(const DrawList& list, int sourceId) {
    Seen s;
    for (const DrawCommand& c : list.Commands()) {
        if (c.sourceId != sourceId) continue;
        s.drawn = true;
        s.texture = c.texture;
        s.layer = c.sortingLayer;
        s.order = c.sortingOrder;
        s.flashColor = c.flashColor;
        s.flashAmount = c.flashAmount;
        s.texelSize = c.texelSize;
        EXPECT_EQ(c.vertexCount, 4u);
        // The expectation above records a wrong count but does not stop the function, so the loop
        // is also bounded by vertexCount. Otherwise a short command would read vertices that are
        // not its own.
        for (uint32_t i = 0; i < 4 && i < c.vertexCount; ++i) {
            const DrawVertex& v = list.Vertices()[c.firstVertex + i];
            s.corners[i] = v.position;
            s.uv[i] = v.uv;
            s.color = v.color;
        }
    }
    return s;
}

class SpriteDrawState : public RenderFixture {
protected:
    // The object starts away from the origin and at the default scale, so the cases that move,
    // turn or scale it give corners that differ from these.
    SpriteRenderer* Add() {
        SceneObject* o = SceneObject::Create("Sprite");
        o->GetTransform().SetPosition({1, 2, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Load("Shapes/Box"));
        return r;
    }
    // Reads the render system's own list, which is as old as the last step: a change made since
    // then is not in it until h.Step() runs.
    Seen Drawn(const SpriteRenderer& r) { return Look(Rs().List(), r.InstanceId()); }
    // What it draws worked out afresh, from its fields and transform now.
    Seen Fresh(SpriteRenderer& r) {
        // A list of its own keeps this from touching the render system's list, so Drawn gives the
        // same answer before and after a call.
        DrawList list;
        r.Draw(list);
        list.Sort();
        return Look(list, r.InstanceId());
    }
    // Writes a field by its name through the type's reflection, without calling the renderer's
    // setter. The name must be one the type has, since the result of FindField is used at once.
    void Read(SpriteRenderer& r, const char* field, const Json& value) {
        LoadContext ctx("test");
        r.Type().FindField(field)->read(r, value, ctx);
    }
};

// Each case takes a new renderer, lets its quad settle, applies one change and steps. What the
// render system drew must then equal what the renderer draws into an empty list, and must differ
// from what was drawn before.
TEST_F(SpriteDrawState, EveryChangeReachesTheNextDraw) {
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> change;
        // The tween cases step 12 frames for a tween of 0.05 seconds. The fade depends on this: it
        // expects nothing drawn, which holds only once alpha has come down to 0.
        int frames = 1;         // frames stepped after the change
        bool stillDrawn = true;  // false: the change stops it drawing
    };
    const Color half{1, 0, 0, 0.5f};
    const Case cases[] = {
        {"colour (setter)", [&](SpriteRenderer& r) { r.SetColor(half); }},
        {"sprite swap (setter)", [](SpriteRenderer& r) { r.SetSprite(Sprite::Load("Shapes/Disc")); }},
        {"mirrored in x (setter)", [](SpriteRenderer& r) { r.SetFlipX(true); }},
        {"mirrored in y (setter)", [](SpriteRenderer& r) { r.SetFlipY(true); }},
        {"sorting order (setter)", [](SpriteRenderer& r) { r.SetSortingOrder(7); }},
        {"sorting layer (setter)", [](SpriteRenderer& r) { r.SetSortingLayerName("UI top"); }},
        {"material (setter)",
         [](SpriteRenderer& r) {
             Material m = Material::Flash();
             m.SetFloat("_FlashAmount", 0.5f);
             r.SetMaterial(m);
         }},
        {"material changed in place",
         [](SpriteRenderer& r) {
             // GetMaterial gives a reference, so these writes go straight into the renderer's
             // material and no setter of the renderer is called after them.
             r.GetMaterial() = Material::Flash();
             r.GetMaterial().SetColor("_FlashColor", Color::Red());
             r.GetMaterial().SetFloat("_FlashAmount", 0.25f);
         }},
        {"material kept and changed frames later (tween)",
         [](SpriteRenderer& r) {
             // The reference is taken once and the tween writes through it in later frames.
             // Marking the quad as changed only when GetMaterial is called would miss those
             // writes, because nobody calls it again before they happen.
             Material& m = r.GetMaterial();
             m = Material::Flash();
             Tweens::MaterialFloat(m, "_FlashAmount", 1.f, 0.05f, &r);
         },
         12},
        {"colour (reflected)", [this](SpriteRenderer& r) { Read(r, "color", Json::array({0, 1, 0, 1})); }},
        {"sprite (reflected)", [this](SpriteRenderer& r) { Read(r, "sprite", "Shapes/Disc"); }},
        {"mirrored (reflected)", [this](SpriteRenderer& r) { Read(r, "flipX", true); }},
        {"sorting order (reflected)", [this](SpriteRenderer& r) { Read(r, "sortingOrder", -3); }},
        {"sorting layer (reflected)", [this](SpriteRenderer& r) { Read(r, "sortingLayerName", "fighters"); }},
        {"material (reflected)",
         [this](SpriteRenderer& r) {
             Read(r, "material", Json{{"floats", {{"_FlashAmount", 0.75}}}, {"colors", {{"_FlashColor", "#0000FF"}}}});
         }},
        {"colour (tween)", [](SpriteRenderer& r) { Tweens::ColorTo(r, Color::Blue(), 0.05f); }, 12},
        {"moved", [](SpriteRenderer& r) { r.GetTransform().SetPosition({-3, 0.5f, 0}); }},
        {"turned and scaled",
         [](SpriteRenderer& r) {
             r.GetTransform().SetEulerAngles({0, 0, 30});
             r.GetTransform().SetLocalScale(2);
         }},
        {"its parent moved",
         [](SpriteRenderer& r) {
             SceneObject* parent = SceneObject::Create("Parent");
             r.Owner().SetParent(parent);
             // The last write is to the parent alone. The child's corners must follow it although
             // nothing on the child's own transform is set after SetParent.
             parent->GetTransform().SetPosition({4, 4, 0});
         }},
        {"sorting layers replaced", [](SpriteRenderer&) { SortingLayers::Set({"UI top", "Background", "Default"}); }},
        {"disabled and enabled again with a change between",
         [&](SpriteRenderer& r) {
             // The colour changes while the renderer is disabled and not drawn. Enabling it must
             // not bring back the quad kept from before, with the old colour.
             r.SetEnabled(false);
             r.SetColor(half);
             r.SetEnabled(true);
         }},
        {"faded out (tween)", [](SpriteRenderer& r) { Tweens::Fade(r, 0.f, 0.05f); }, 12, false},
        {"alpha to zero", [](SpriteRenderer& r) { r.SetColor(Color::White().WithAlpha(0)); }, 1, false},
        {"no sprite", [](SpriteRenderer& r) { r.SetSprite(nullptr); }, 1, false},
        {"disabled", [](SpriteRenderer& r) { r.SetEnabled(false); }, 1, false},
        {"object deactivated", [](SpriteRenderer& r) { r.Owner().SetActive(false); }, 1, false},
    };
    MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layers are shared by all the cases and one case replaces them, so they are set again
        // each time. "Default" stands second here and third in that case's list, which is how the
        // same layer name comes to give another layer number.
        SortingLayers::Set({"Background", "Default", "fighters", "UI top"});
        SpriteRenderer* r = Add();
        h.Step(2);  // its quad is made, then kept
        const Seen before = Drawn(*r);
        // These two are assertions because the rest of the case means nothing without a correct
        // starting quad. A failure here ends the whole test, while the expectations further down
        // let the remaining cases run.
        ASSERT_TRUE(before.drawn);
        ASSERT_EQ(before, Fresh(*r));
        c.change(*r);
        h.Step(c.frames);
        const Seen after = Drawn(*r);
        if (c.stillDrawn) {
            EXPECT_EQ(after, Fresh(*r));
            // Without this a change that did nothing would pass, since the old quad would still
            // equal the fresh one.
            EXPECT_FALSE(after == before);  // the change shows
        } else {
            EXPECT_FALSE(after.drawn);
        }
        // Nothing more after the change: the kept quad is the fresh one.
        h.Step();
        if (c.stillDrawn) {
            EXPECT_EQ(Drawn(*r), Fresh(*r));
        }
        // Where a case gave the renderer a parent, the parent's object is destroyed instead of the
        // renderer's own, so that it does not stay in the world. The pointer r must not be used
        // after this.
        Transform* parent = r->GetTransform().Parent();
        W().Destroy(parent ? &parent->Owner() : &r->Owner());
        // Destroy takes effect at the end of a frame, so this step clears the old objects before
        // the next case adds its renderer.
        h.Step();
    }
}

// Covers both ways a renderer can go while the render system holds its quad: with its object at
// the end of a frame, and by itself at once. The third renderer shows that the others' removal
// leaves its quad drawn.
TEST_F(SpriteDrawState, ARendererDestroyedWhileItsQuadIsKeptIsNeverReadAgain) {
    MakeCamera();
    SpriteRenderer* a = Add();
    SpriteRenderer* b = Add();
    SpriteRenderer* c = Add();
    // The ids are copied now because a and b may not be read once they are destroyed, yet the list
    // is still searched for them.
    const int ida = a->InstanceId(), idb = b->InstanceId(), idc = c->InstanceId();
    h.Step(2);
    Ref<SceneObject> kept(&c->Owner());

    W().Destroy(&a->Owner());       // at the end of the frame
    // Unlike a, this renderer is already gone when the next step begins, so the step cannot ask it
    // whether it has changed.
    W().DestroyImmediate(b);        // the component alone, now
    h.Step();
    EXPECT_FALSE(Look(Rs().List(), ida).drawn);
    EXPECT_FALSE(Look(Rs().List(), idb).drawn);
    EXPECT_TRUE(Look(Rs().List(), idc).drawn);

    // Freed renderers and objects are not touched again (the sanitizers see any read of them).
    h.Step(2);
    EXPECT_FALSE(Look(Rs().List(), ida).drawn);
    // Shows that c's object outlived the steps, so the check on its drawing below is about a
    // living renderer.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(Look(Rs().List(), idc).drawn);
}

TEST_F(SpriteDrawState, ASpritePutOverAPathLivesOnForTheRenderersThatShowIt) {
    MakeCamera();
    const Texture* first = Rs().PutTexture("First", 10, 10);
    const Texture* second = Rs().PutTexture("Second", 20, 20);
    // PutSprite takes ownership and gives back a plain pointer, which the renderer then shows
    // without owning it.
    Sprite* old = Rs().PutSprite("Made/Thing", std::make_unique<Sprite>("thing", first, Rect{0, 0, 10, 10}));
    SpriteRenderer* r = Add();
    r->SetSprite(old);
    h.Step(2);

    // The path now leads to another sprite while the renderer still points to the old one, so the
    // render system has to keep the replaced sprite alive.
    Sprite* now = Rs().PutSprite("Made/Thing", std::make_unique<Sprite>("thing", second, Rect{0, 0, 20, 20}));
    EXPECT_EQ(Rs().LoadSprite("Made/Thing"), now);
    EXPECT_EQ(Sprite::Load("Made/Thing"), now);
    // The renderer still shows the sprite it was given; its quad is made again from it (moved),
    // which reads it (the sanitizers see a read of a freed one).
    r->GetTransform().SetPosition({3, 0, 0});
    h.Step();
    EXPECT_EQ(Drawn(*r).texture, first);
    EXPECT_EQ(r->GetSprite()->Name(), "thing");
    // 10 pixels come to 0.1 units, at 100 pixels per unit. The sprite now at the path is 20 pixels
    // wide and would give 0.2.
    EXPECT_NEAR(r->GetBounds().Size().x, 0.1f, 1e-5f);  // its own 10 pixels
    // Only setting the sprite moves the renderer to the new one; putting it over the path did not.
    r->SetSprite(now);
    h.Step();
    EXPECT_EQ(Drawn(*r).texture, second);

    // Nothing to put leaves the path as it was.
    EXPECT_EQ(Rs().PutSprite("Made/Thing", nullptr), nullptr);
    EXPECT_EQ(Rs().LoadSprite("Made/Thing"), now);
}

}  // namespace
