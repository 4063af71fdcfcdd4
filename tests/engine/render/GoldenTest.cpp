// Pictures drawn by the software renderer, compared with the PNGs under tests/golden/render/.

#include "RenderFixture.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>


#include "engine/core/Resources.h"
#include "engine/render/FrameBlur.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;
namespace golden = engine::testing::golden;

namespace {

// A screen-space solid rectangle in reference pixels, optionally clipped.
struct Panel : Drawable {
    int layer = 0, order = 0;
    Rect rect;
    Color color;
    bool clip = false;
    Rect clipRect;
    void Draw(DrawList& list) override {
        DrawCommand c;
        c.sortingLayer = layer;
        c.sortingOrder = order;
        c.space = DrawSpace::Screen;
        c.hasClip = clip;
        c.clip = clipRect;
        const Vector2 q[4] = {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
        list.AddQuad(c, q, color, {0, 0}, {1, 1});
    }
};

// An opaque 8x8 picture of one sky blue (70, 140, 210).
std::unique_ptr<Texture> SkyTexture() {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 70, 140, 210, 255));
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("Sky", pixels);
    SDL_FreeSurface(pixels);
    return texture;
}

// The largest channel difference of two frames left of their last six columns (where a flash
// a few pixels short of the right edge ends).
int WorstBesideTheRightEdge(const golden::Image& a, const golden::Image& b) {
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width - 6; ++x)
            for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(a.At(x, y, ch) - b.At(x, y, ch)));
    return worst;
}

// A backdrop of the sky picture `scale` units wide on the "Background" layer.
SceneObject* AddBackdrop(Sprite& sky, float scale) {
    SceneObject* back = SceneObject::Create("Sky");
    back->GetTransform().SetLocalScale(scale);
    auto* renderer = back->AddComponent<SpriteRenderer>();
    renderer->SetSprite(&sky);
    renderer->SetSortingLayerName("Background");
    return back;
}

class Golden : public ::testing::Test {
protected:
    Golden() {
        Paths::SetAssetsRoot(RENDER_TEST_ASSETS);
        SortingLayers::Set({"Background", "Default", "fighters", "UI top"});
        canvas.Attach(h.Platform());
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Bytes(40, 44, 60));
    }
    ~Golden() override {
        SortingLayers::Set({});
        Paths::SetAssetsRoot({});
    }
    SpriteRenderer* Add(const char* sprite, const char* layer, int order, Vector3 at, float scale = 1) {
        SceneObject* o = SceneObject::Create(sprite);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Load(sprite));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    /// What the picture of that path takes on the device now.
    static RenderSystem::TextureUse PictureUse(const char* path) {
        for (const RenderSystem::TextureUse& u : RenderSystem::Get().TextureUses())
            if (u.path == path) return u;
        return RenderSystem::TextureUse{};
    }
    /// Steps until a scene loaded has settled (what it left is given back).
    void Settle() {
        for (int i = 0; i <= RenderSystem::kSettleFrames; ++i) h.Step();
    }
    golden::Comparison Match(const char* name) {
        return golden::MatchFile(canvas.Capture(), std::filesystem::path(VIZE_GOLDEN_DIR) / "render" / name);
    }

    // A picture of one colour, `w` x `h` texels drawn as many canvas pixels, on a new object.
    SpriteRenderer* AddFlat(const char* name, int w, int h, SDL_Color c) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, c.r, c.g, c.b, c.a));
        flatTextures.push_back(RenderSystem::Get().MakeTexture(name, pixels));
        SDL_FreeSurface(pixels);
        flatSprites.push_back(std::make_unique<Sprite>(
            name, flatTextures.back().get(), Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
            Vector2{0.5f, 0.5f}, 25.f));
        SpriteRenderer* r = SceneObject::Create(name)->AddComponent<SpriteRenderer>();
        r->SetSprite(flatSprites.back().get());
        return r;
    }

    golden::Canvas canvas{480, 270};  // a quarter of the reference: 25 pixels a world unit
    engine::testing::Harness h;
    Camera* camera = nullptr;
    std::vector<std::unique_ptr<Texture>> flatTextures;  // (gone before the harness)
    std::vector<std::unique_ptr<Sprite>> flatSprites;
};

TEST_F(Golden, EachCommandKeepsItsOwnClipInARunOfClippedCommands) {
    // Consecutive commands whose clips differ (or that have none) each cut at their own clip.
    // Canvas pixels are a quarter of reference pixels; y is measured from the bottom.
    struct Strip {
        float y;
        bool clip;
        Rect clipRect;
        int visibleTo;  // the last reference x drawn
    };
    const std::vector<Strip> strips = {
        {100, true, {0, 0, 400, 1080}, 400},
        {300, true, {0, 0, 800, 1080}, 800},
        {500, true, {0, 0, 800, 1080}, 800},
        {700, false, {}, 1600},
        {900, true, {0, 850, 1200, 200}, 1200},
    };
    std::vector<std::unique_ptr<Panel>> panels;
    for (const Strip& st : strips) {
        auto& p = panels.emplace_back(std::make_unique<Panel>());
        p->layer = SortingLayers::IndexOf("UI top");
        p->rect = {0, st.y, 1600, 100};
        p->color = Color::Bytes(250, 250, 250);
        p->clip = st.clip;
        p->clipRect = st.clipRect;
        RenderSystem::Get().Register(*p);
    }
    h.Step();
    golden::Image shot = canvas.Capture();
    for (const Strip& st : strips) {
        SCOPED_TRACE(st.y);
        int row = shot.height - 1 - static_cast<int>((st.y + 50) / 4);
        EXPECT_GT(shot.At((st.visibleTo - 40) / 4, row, 0), 200);  // drawn just inside its clip
        if (st.visibleTo < 1600) {
            EXPECT_LT(shot.At((st.visibleTo + 40) / 4, row, 0), 100);  // cut just outside
        }
    }
    for (auto& p : panels) RenderSystem::Get().Unregister(*p);
}

// A screen-space solid triangle in reference pixels: never a rectangle, so always triangles.
struct Triangle : Drawable {
    int order = 0;
    Vector2 corners[3];
    Color color;
    void Draw(DrawList& list) override {
        DrawCommand c;
        c.sortingOrder = order;
        c.space = DrawSpace::Screen;
        const DrawVertex v[3] = {{corners[0], color, {}}, {corners[1], color, {}}, {corners[2], color, {}}};
        static constexpr int idx[3] = {0, 1, 2};
        list.Add(c, v, idx);
    }
};

TEST_F(Golden, CopiesAndTrianglesKeepTheirDrawingOrder) {
    // Rectangles go out as copies, the triangle as geometry: each still covers what came before.
    Panel under;
    under.order = 0;
    under.rect = {400, 200, 800, 600};
    under.color = Color::Bytes(220, 30, 30);
    Triangle middle;
    middle.order = 1;
    middle.corners[0] = {300, 100};
    middle.corners[1] = {1500, 100};
    middle.corners[2] = {900, 1000};
    middle.color = Color::Bytes(30, 30, 220);
    Panel over;
    over.order = 2;
    over.rect = {760, 460, 80, 80};
    over.color = Color::Bytes(30, 220, 30);
    for (Drawable* d : std::initializer_list<Drawable*>{&over, &middle, &under}) RenderSystem::Get().Register(*d);
    h.Step();
    EXPECT_GT(RenderSystem::Get().Stats().copies, 0);
    EXPECT_GT(RenderSystem::Get().Stats().geometryCalls, 0);
    golden::Image shot = canvas.Capture();
    struct Probe {
        Vector2 at;  // reference pixels, y from the bottom
        int channel;  // the one channel that is bright there
    };
    for (const Probe& p : {Probe{{420, 780}, 0}, Probe{{600, 300}, 2}, Probe{{800, 500}, 1}}) {
        SCOPED_TRACE(::testing::Message() << p.at.x << "," << p.at.y);
        const int x = static_cast<int>(p.at.x / 4), y = shot.height - 1 - static_cast<int>(p.at.y / 4);
        for (int ch = 0; ch < 3; ++ch) {
            if (ch == p.channel) EXPECT_GT(shot.At(x, y, ch), 200);
            else EXPECT_LT(shot.At(x, y, ch), 60);
        }
    }
    for (Drawable* d : std::initializer_list<Drawable*>{&over, &middle, &under}) RenderSystem::Get().Unregister(*d);
}

TEST_F(Golden, ABatchOfTrianglesPassesOverCommandsThatDrawNothing) {
    // Red and blue drawn as triangles in one batch; between them in drawing order, a quad whose
    // texture has no picture, which draws nothing.
    RenderSystem::Get().SetQuadCopies(false);
    struct Quad : Drawable {
        int order = 0;
        float x = 0;
        Color color;
        const Texture* texture = nullptr;
        void Draw(DrawList& list) override {
            DrawCommand c;
            c.sortingOrder = order;
            c.space = DrawSpace::Screen;
            c.texture = texture;
            const Vector2 q[4] = {{x, 400}, {x + 300, 400}, {x + 300, 700}, {x, 700}};
            list.AddQuad(c, q, color, {0, 0}, {1, 1});
        }
    };
    Quad red, hidden, blue;
    red.x = 100;
    red.color = Color::Bytes(220, 30, 30);
    hidden.order = 1;
    hidden.x = 700;
    hidden.color = Color::Bytes(30, 220, 30);
    hidden.texture = RenderSystem::Get().PutTexture("no picture", 8, 8);
    blue.order = 2;
    blue.x = 1300;
    blue.color = Color::Bytes(30, 30, 220);
    for (Drawable* d : std::initializer_list<Drawable*>{&blue, &hidden, &red}) RenderSystem::Get().Register(*d);
    h.Step();
    EXPECT_EQ(RenderSystem::Get().Stats().geometryCalls, 1);
    golden::Image shot = canvas.Capture();
    const int y = shot.height - 1 - 550 / 4;
    EXPECT_GT(shot.At(250 / 4, y, 0), 200);
    EXPECT_LT(shot.At(250 / 4, y, 2), 60);
    EXPECT_LT(shot.At(850 / 4, y, 1), 100);  // the camera's background, no green
    EXPECT_GT(shot.At(1450 / 4, y, 2), 200);
    EXPECT_LT(shot.At(1450 / 4, y, 0), 60);
    for (Drawable* d : std::initializer_list<Drawable*>{&blue, &hidden, &red}) RenderSystem::Get().Unregister(*d);
    RenderSystem::Get().SetQuadCopies(std::nullopt);
}

TEST_F(Golden, AsTrianglesEverySpriteOfARunTellsHowLargeItsPictureIsDrawn) {
    // Plain sprites of one picture drawn one after the other as triangles go into the batch
    // together; the larger one, later in the run, still has the picture rasterised at its size.
    RenderSystem::Get().SetQuadCopies(false);
    auto* small = Add("Shapes/Disc", "Default", 0, {-3, 0});
    Add("Shapes/Disc", "Default", 1, {0, 0});
    Add("Shapes/Disc", "Default", 2, {3, 0}, 2);
    h.Step();
    EXPECT_EQ(RenderSystem::Get().Stats().geometryCalls, 1);
    EXPECT_EQ(RenderSystem::Get().TextureRasterScale(small->GetSprite()->GetTexture()), 0.75f);
    RenderSystem::Get().SetQuadCopies(std::nullopt);
}

TEST_F(Golden, OnTheWorkerAPictureDrawnLargerIsSwappedInLaterAndAZoomIsAskedForAhead) {
    RenderSystem& rs = RenderSystem::Get();
    rs.SetAsyncRasterising(true);
    auto* big = Add("Shapes/Disc", "Default", 0, {0, 0}, 2);
    const Texture* disc = big->GetSprite()->GetTexture();
    const float first = rs.TextureRasterScale(disc);
    h.Step();  // asks for the larger picture; this frame draws the one it has
    EXPECT_EQ(rs.TextureRasterScale(disc), first);
    rs.FinishRasterising();
    EXPECT_EQ(rs.TextureRasterScale(disc), 0.75f);  // the size the frame itself used to make
    h.Step();
    rs.AskAhead(2);  // a zoom to twice the size is coming
    rs.FinishRasterising();
    EXPECT_GT(rs.TextureRasterScale(disc), 0.75f * 1.2f);
    int tw = 0, th = 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(disc->Native()), nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, static_cast<int>(std::ceil(disc->Width() * rs.TextureRasterScale(disc))));
    rs.SetAsyncRasterising(false);
}

TEST_F(Golden, APictureDrawnSmallerThanItWasRasterisedIsFittedToItsDrawnSizeAndMadeLargerAgainWhenDrawnLarger) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    struct Case {
        const char* what;
        float zoomAhead;  // 1: no zoom coming
        bool fitted;
    };
    for (const Case& c : {Case{"drawn small", 1, true}, Case{"drawn small, a zoom to four times that coming", 4, false}}) {
        SCOPED_TRACE(c.what);
        auto* disc = Add("Shapes/Disc", "Default", 0, {0, 0}, 4);
        h.GetWorld().MarkPersistent(disc->Owner());
        const Texture* picture = disc->GetSprite()->GetTexture();
        h.Step();
        const float large = rs.TextureRasterScale(picture);
        ASSERT_GE(large, 1.f);
        disc->Owner().GetTransform().SetLocalScale(1);
        ASSERT_TRUE(h.LoadScene("Boxes"));  // draws its first frame
        rs.AskAhead(c.zoomAhead);
        h.Step(RenderSystem::kFitFrames - 1);
        EXPECT_GE(rs.TextureRasterScale(picture), large);  // not while the scene may still be coming in
        h.Step(2);
        int tw = 0, th = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(picture->Native()), nullptr, nullptr, &tw, &th);
        if (c.fitted) {
            EXPECT_LE(rs.TextureRasterScale(picture), 0.5f);
            EXPECT_EQ(tw, static_cast<int>(std::ceil(picture->Width() * rs.TextureRasterScale(picture))));
        } else {
            EXPECT_GE(rs.TextureRasterScale(picture), large);
        }
        // Drawn large again: rasterised again at that size.
        disc->Owner().GetTransform().SetLocalScale(4);
        h.Step();
        EXPECT_GE(rs.TextureRasterScale(picture), large);
        SDL_QueryTexture(static_cast<SDL_Texture*>(picture->Native()), nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, static_cast<int>(std::ceil(picture->Width() * rs.TextureRasterScale(picture))));
        h.GetWorld().Destroy(&disc->Owner());
        h.Step();
    }
}

TEST_F(Golden, TheFitMakesAgainAtMostItsBudgetOfPicturesAFrameAndTheRestInTheFramesAfter) {
    // opengl's driver gives back a replaced device copy only in the frame after: a fit done in
    // one frame held the old and the new copies of all its pictures.
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    std::vector<SpriteRenderer*> shapes = {Add("Shapes/Disc", "Default", 0, {-2, 0}, 4),
                                           Add("Shapes/Wide", "Default", 1, {2, 0}, 4)};
    for (SpriteRenderer* r : shapes) h.GetWorld().MarkPersistent(r->Owner());
    h.Step();
    const float large = rs.TextureRasterScale(shapes[0]->GetSprite()->GetTexture());
    ASSERT_GE(large, 1.f);
    for (SpriteRenderer* r : shapes) r->Owner().GetTransform().SetLocalScale(1);
    rs.SetFitBytesPerFrame(1);  // one picture a frame
    ASSERT_TRUE(h.LoadScene("Boxes"));
    h.Step(RenderSystem::kFitFrames);
    auto fitted = [&] {
        int n = 0;
        for (SpriteRenderer* r : shapes)
            n += rs.TextureRasterScale(r->GetSprite()->GetTexture()) < large ? 1 : 0;
        return n;
    };
    EXPECT_EQ(fitted(), 1);
    h.Step();
    EXPECT_EQ(fitted(), 2);
    rs.SetFitBytesPerFrame(RenderSystem::kFitBytesPerFrame);
    for (SpriteRenderer* r : shapes) h.GetWorld().Destroy(&r->Owner());
    h.Step();
}

TEST_F(Golden, ALargePictureDrawnLargerIsMadeAgainAtTheSizeDrawnAndASmallOneAtTheQuarterStepAbove) {
    RenderSystem& rs = RenderSystem::Get();
    {
        golden::Canvas window{1920, 1080};  // 100 pixels a unit, the window's scale 1
        window.Attach(h.Platform());
        struct Case {
            const char* path;
            float made;
        };
        // Both drawn at 1.3 of the sprite's size: the field (1.2 million texels at 1, 100 a unit) at
        // 1.3 of its own, where the quarter step would give it 1.33 times as many texels; the disc
        // (80 a unit) at 1.625.
        for (const Case& c : {Case{"Shapes/Field", 1.3f}, Case{"Shapes/Disc", 1.75f}}) {
            SCOPED_TRACE(c.path);
            auto* sprite = Add(c.path, "Default", 0, {0, 0}, 1.3f);
            const Texture* picture = sprite->GetSprite()->GetTexture();
            ASSERT_EQ(rs.TextureRasterScale(picture), 1.f);
            h.Step();
            EXPECT_NEAR(rs.TextureRasterScale(picture), c.made, 0.01f);
            h.GetWorld().Destroy(&sprite->Owner());
            h.Step();
        }
        canvas.Attach(h.Platform());
    }
}

TEST_F(Golden, ALargePictureDrawnSmallerForAWhileIsMadeAgainAtThatSizeOnceUntilDrawnLarger) {
    // A camera eased in close and back out leaves a backdrop made for the close-up: long after the
    // scene's own fit, it is made again at the size drawn, and again once the camera rests at a
    // size of its own; a small picture is left to that fit.
    RenderSystem& rs = RenderSystem::Get();
    golden::Canvas window{1920, 1080};  // 100 pixels a unit, the window's scale 1
    window.Attach(h.Platform());
    const int run = RenderSystem::kRefitFrames;
    auto texelsWide = [](const Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(t->Native()), nullptr, nullptr, &w, &h);
        return w;
    };
    struct Case {
        const char* path;
        bool large;
    };
    for (const Case& c : {Case{"Shapes/Field", true}, Case{"Shapes/Disc", false}}) {
        SCOPED_TRACE(c.path);
        auto* sprite = Add(c.path, "Default", 0, {0, 0}, 1.3f);
        const Texture* picture = sprite->GetSprite()->GetTexture();
        h.Step();
        const float close = rs.TextureRasterScale(picture);
        ASSERT_GT(close, 1.29f);
        auto drawnFor = [&](float size, int frames) {
            sprite->Owner().GetTransform().SetLocalScale(size);
            h.Step(frames);
        };
        // At 1.1 and 0.95 the field takes over a million texels, under three quarters of them at
        // the size it was made.
        drawnFor(1.1f, run - 1);  // the run that saw it close ends
        EXPECT_EQ(rs.TextureRasterScale(picture), close);
        if (c.large) {
            EXPECT_GT(rs.ScaledCopyBytes(), 0u);  // drawn from a copy scaled down
        }
        drawnFor(1.1f, run);
        if (!c.large) {
            EXPECT_EQ(rs.TextureRasterScale(picture), close);
        } else {
            EXPECT_NEAR(rs.TextureRasterScale(picture), 1.1f, 0.01f);
            EXPECT_EQ(texelsWide(picture),
                      static_cast<int>(std::ceil(picture->Width() * rs.TextureRasterScale(picture))));
            EXPECT_EQ(rs.ScaledCopyBytes(), 0u);  // the old one's copy went with it
            // Drawn smaller still while not drawn larger, through a zoom's passing sizes: kept, not
            // made again each run.
            // (It may take the step below it as itself: that is not made from the file.)
            for (int frame = 0; frame < 2 * run; ++frame) drawnFor(frame % 2 ? 0.95f : 1.f, 1);
            EXPECT_LE(rs.TextureRasterScale(picture), 1.11f);
            EXPECT_GE(rs.TextureRasterScale(picture), 1.f);
            // A run at rest at one size (a camera after its ease) makes it again at that size, once.
            drawnFor(0.95f, 2 * run);
            EXPECT_NEAR(rs.TextureRasterScale(picture), 0.95f, 0.01f);
            EXPECT_EQ(rs.ScaledCopyBytes(), 0u);
            drawnFor(0.95f, 2 * run);
            EXPECT_NEAR(rs.TextureRasterScale(picture), 0.95f, 0.01f);
            // Drawn larger, it is made larger; drawn smaller again for a run, made smaller again.
            drawnFor(1.4f, 2);
            EXPECT_NEAR(rs.TextureRasterScale(picture), 1.4f, 0.01f);
            drawnFor(0.95f, 2 * run);
            EXPECT_NEAR(rs.TextureRasterScale(picture), 0.95f, 0.01f);
        }
        h.GetWorld().Destroy(&sprite->Owner());
        h.Step();
    }
    canvas.Attach(h.Platform());
}

TEST_F(Golden, LargePicturesEasedOutTakeTheirStepsAsThemselvesOneAFrameAndComeBackFromTheFileDrawnLarger) {
    // A camera easing out from a close-up draws its backdrops a step and more below the size they
    // were made at: each step's copy becomes the picture rather than sit beside it for the ease.
    RenderSystem& rs = RenderSystem::Get();
    golden::Canvas window{1920, 1080};  // 100 pixels a unit, the window's scale 1
    window.Attach(h.Platform());
    auto texels = [](const Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(t->Native()), nullptr, nullptr, &w, &h);
        return static_cast<size_t>(w) * h * 4;
    };
    SpriteRenderer* sprites[] = {Add("Shapes/Field", "Default", 0, {-4, 0}, 1.3f),
                                 Add("Shapes/Hills", "Default", 1, {4, 0}, 1.3f)};
    const Texture* pictures[] = {sprites[0]->GetSprite()->GetTexture(), sprites[1]->GetSprite()->GetTexture()};
    h.Step();
    size_t held = 0, largest = 0;
    for (const Texture* p : pictures) {
        ASSERT_NEAR(rs.TextureRasterScale(p), 1.3f, 0.01f);
        held += texels(p);
        largest = std::max(largest, texels(p));
    }
    // The ease: a new size every frame, down to 1.05; the hills stretched a little across, as a
    // backdrop to the view's width (its steps across and up and down come apart).
    size_t most = 0;
    for (float size = 1.29f; size >= 1.05f; size -= 0.01f) {
        const float before[] = {rs.TextureRasterScale(pictures[0]), rs.TextureRasterScale(pictures[1])};
        sprites[0]->Owner().GetTransform().SetLocalScale(size);
        sprites[1]->Owner().GetTransform().SetLocalScale({size * 1.06f, size, 1});
        h.Step();
        const size_t now = texels(pictures[0]) + texels(pictures[1]) + rs.ScaledCopyBytes();
        most = std::max(most, now);
        int stepped = 0;
        for (int i = 0; i < 2; ++i) stepped += rs.TextureRasterScale(pictures[i]) != before[i];
        EXPECT_LE(stepped, 1) << "at " << size << ": one picture's step made a frame";
    }
    for (const Texture* p : pictures) {
        const float scale = rs.TextureRasterScale(p);
        EXPECT_LT(scale, 1.1f) << p->Name() << ": two steps down";
        EXPECT_GE(scale, 1.05f) << p->Name();
        int w = 0, h = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(p->Native()), nullptr, nullptr, &w, &h);
        EXPECT_NEAR(h, p->Height() * scale, 1) << p->Name();
    }
    // Held at once, beyond the pictures made for the close-up: one step's copy, not one for each.
    EXPECT_LE(most, held + largest) << "held " << held;
    // At rest, a picture that took steps is made from its file at the size drawn: the whole
    // pixels it covers, as a copy of it is drawn (one texel more made each copy a scaled one).
    h.Step(2 * RenderSystem::kSteppedRefitFrames);
    for (const Texture* p : pictures) {
        const double scale = rs.TextureRasterScale(p);
        EXPECT_NEAR(scale, 1.05f, 0.01f) << p->Name();
        EXPECT_EQ(texels(p), static_cast<size_t>(std::floor(p->Width() * scale + 1e-3)) *
                                 static_cast<size_t>(std::floor(p->Height() * scale + 1e-3)) * 4)
            << p->Name();
    }

    // Eased out again and drawn larger than its step (past a punch), a picture is made from its
    // file at that size.
    for (float size = 1.04f; size >= 0.9f; size -= 0.01f) {
        sprites[0]->Owner().GetTransform().SetLocalScale(size);
        h.Step();
    }
    ASSERT_LT(rs.TextureRasterScale(pictures[0]), 1.f);
    sprites[0]->Owner().GetTransform().SetLocalScale(1.3f);
    h.Step(2);
    EXPECT_NEAR(rs.TextureRasterScale(pictures[0]), 1.3f, 0.01f);

    // Drawn at its own size elsewhere in the frame, a picture keeps its texels.
    SpriteRenderer* close = Add("Shapes/Field", "Default", 2, {0, 3}, 1.3f);
    for (float size = 1.29f; size >= 1.05f; size -= 0.01f) {
        sprites[0]->Owner().GetTransform().SetLocalScale(size);
        h.Step();
    }
    EXPECT_NEAR(rs.TextureRasterScale(pictures[0]), 1.3f, 0.01f);
    for (SpriteRenderer* s : {sprites[0], sprites[1], close}) h.GetWorld().Destroy(&s->Owner());
    h.Step();
    canvas.Attach(h.Platform());
}

TEST_F(Golden, ASmoothPictureIsNeverRasterisedPastItsOwnLimitHoweverLargeItIsDrawnOrZoomed) {
    RenderSystem& rs = RenderSystem::Get();
    rs.SetAsyncRasterising(true);
    auto* glow = Add("Shapes/Glow", "Default", 0, {0, 0}, 3);
    auto* disc = Add("Shapes/Disc", "Default", 1, {0, 0}, 3);
    const Texture* soft = glow->GetSprite()->GetTexture();
    for (int i = 0; i < 2; ++i) {
        h.Step();
        rs.AskAhead(2);
        rs.FinishRasterising();
    }
    EXPECT_EQ(rs.TextureRasterScale(soft), 0.5f);
    EXPECT_GT(rs.TextureRasterScale(disc->GetSprite()->GetTexture()), 0.5f);  // no limit of its own
    int tw = 0, th = 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(soft->Native()), nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 40);
    rs.SetAsyncRasterising(false);
}

TEST_F(Golden, APictureGivenBackAtASceneChangeIsMadeAgainWhenALaterSceneAsksForIt) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    h.Step();
    const golden::Image empty = canvas.Capture();
    // Within the budget, an idle picture keeps its device copy; beyond it, it gives it back.
    for (size_t budget : {size_t{64} << 20, size_t{0}}) {
        SCOPED_TRACE(budget);
        rs.SetIdleBudget(budget);
        ASSERT_TRUE(h.LoadScene("Boxes"));
        Settle();
        const golden::Image boxes = canvas.Capture();
        ASSERT_TRUE(h.LoadScene("Discs"));
        Settle();
        EXPECT_EQ(PictureUse("Shapes/Box").idle, true);
        EXPECT_EQ(PictureUse("Shapes/Box").released, budget == 0);
        EXPECT_EQ(PictureUse("Shapes/Box").bytes > 0, budget > 0);
        EXPECT_FALSE(PictureUse("Shapes/Disc").released);
        // Back in the first scene: the same picture as before, made again only when it was given back.
        const int reloads = rs.Reloads();
        ASSERT_TRUE(h.LoadScene("Boxes"));
        Settle();
        EXPECT_EQ(rs.Reloads(), reloads + (budget == 0 ? 1 : 0));
        EXPECT_FALSE(PictureUse("Shapes/Box").released);
        EXPECT_GT(PictureUse("Shapes/Box").bytes, 0u);
        const golden::Image again = canvas.Capture();
        EXPECT_EQ(again.rgba, boxes.rgba);
        EXPECT_NE(again.rgba, empty.rgba);
    }
    rs.SetIdleBudget(RenderSystem::kDefaultIdleBudget);
}

TEST_F(Golden, APictureGivenBackIsMadeAgainOnTheWorkerWhileTheFadeToItsSceneRunsAndIsThereInItsFirstFrame) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    rs.SetAsyncRasterising(true);
    rs.SetIdleBudget(0);
    ASSERT_TRUE(h.LoadScene("Boxes"));
    Settle();
    rs.FinishRasterising();
    h.Step();
    const golden::Image boxes = canvas.Capture();
    ASSERT_TRUE(h.LoadScene("Discs"));
    Settle();
    ASSERT_TRUE(PictureUse("Shapes/Box").released);
    // A scene never visited has nothing to make; the one left has.
    const int reloads = rs.Reloads();
    rs.PrepareScene("Squares");
    EXPECT_EQ(rs.Reloads(), reloads);
    rs.PrepareScene("Boxes");
    EXPECT_FALSE(PictureUse("Shapes/Box").released);
    EXPECT_EQ(rs.Reloads(), reloads + 1);
    // Its load finds it made (or waits for it): the first frame shows it, and its load makes nothing again.
    ASSERT_TRUE(h.LoadScene("Boxes"));
    EXPECT_EQ(rs.Reloads(), reloads + 1);
    EXPECT_GT(PictureUse("Shapes/Box").bytes, 0u);
    h.Step();
    EXPECT_EQ(canvas.Capture().rgba, boxes.rgba);
    rs.SetIdleBudget(RenderSystem::kDefaultIdleBudget);
    rs.SetAsyncRasterising(false);
}

TEST_F(Golden, UnderTheCoverTheSceneLeftGivesBackItsPicturesBeforeTheNextLoadAndTheNextShowsItsOwn) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    rs.SetIdleBudget(0);
    ASSERT_TRUE(h.LoadScene("Discs"));
    Settle();
    const golden::Image discs = canvas.Capture();
    ASSERT_TRUE(h.LoadScene("Boxes"));
    Settle();
    ASSERT_FALSE(PictureUse("Shapes/Box").released);
    ASSERT_GT(rs.ScaledCopyBytes(), 0u);
    rs.CoverScene("Discs");
    EXPECT_TRUE(PictureUse("Shapes/Box").released);  // before the next load, not after it has settled
    EXPECT_EQ(rs.ScaledCopyBytes(), 0u);
    const int reloads = rs.Reloads();
    h.Step();  // a frame under the cover draws the scene left: nothing of it is made again
    EXPECT_TRUE(PictureUse("Shapes/Box").released);
    EXPECT_EQ(rs.Reloads(), reloads);
    ASSERT_TRUE(h.LoadScene("Discs"));
    h.Step();
    EXPECT_GT(PictureUse("Shapes/Disc").bytes, 0u);
    // (Made at the size drawn, texel for pixel: the edges smoothed a little otherwise.)
    const golden::Comparison same = golden::Compare(canvas.Capture(), discs);
    EXPECT_TRUE(same.matches) << same.message;
    rs.SetIdleBudget(RenderSystem::kDefaultIdleBudget);
}

TEST_F(Golden, OnAnOpenGlDeviceTheCoverLetsGoOfWhatItGaveBackAndTheNextSceneShowsAsItShould) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    rs.SetIdleBudget(0);
    // A software device frees a picture given back at once: the cover hands it nothing more.
    ASSERT_TRUE(h.LoadScene("Boxes"));
    Settle();
    rs.CoverScene("Discs");
    EXPECT_EQ(rs.LetGoFlushes(), 0);
    rs.EndCover();

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, canvas.Width(), canvas.Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* gl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo info{};
    if (!gl || SDL_GetRendererInfo(gl, &info) != 0 || std::string_view(info.name) != "opengl") {
        if (gl) SDL_DestroyRenderer(gl);
        if (window) SDL_DestroyWindow(window);
        GTEST_SKIP() << "no opengl renderer here";
    }
    auto shown = [&] {
        golden::Image img;
        img.width = canvas.Width();
        img.height = canvas.Height();
        img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
        SDL_RenderReadPixels(gl, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4);
        return img;
    };
    rs.SetRenderer(gl);
    ASSERT_TRUE(h.LoadScene("Discs"));
    Settle();
    const golden::Image discs = shown();
    ASSERT_TRUE(h.LoadScene("Boxes"));
    Settle();
    rs.CoverScene("Discs");
    EXPECT_EQ(rs.LetGoFlushes(), 1);
    EXPECT_TRUE(PictureUse("Shapes/Box").released);
    h.Step();  // the frame under the cover
    ASSERT_TRUE(h.LoadScene("Discs"));
    h.Step();
    // Its black clear and texel leave nothing in the next scene's first frame.
    const golden::Comparison same = golden::Compare(shown(), discs);
    EXPECT_TRUE(same.matches) << same.message;

    rs.SetRenderer(canvas.Renderer());
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
    rs.SetIdleBudget(RenderSystem::kDefaultIdleBudget);
}

TEST_F(Golden, ALoadUnderTheCoverMakesEachPictureAtTheSizeItsFirstFrameDrawsItAndTheUndrawnOnceSettled) {
    RenderSystem& rs = RenderSystem::Get();
    {
        golden::Canvas window{
            1920, 1080};  // the window's scale is 1: a picture drawn at half is worth fewer texels
        window.Attach(h.Platform());
        h.GetWorld().MarkPersistent(camera->Owner());
        rs.SetIdleBudget(0);
        ASSERT_EQ(rs.RasterScale(), 1.f);
        ASSERT_TRUE(h.LoadScene("Boxes"));
        Settle();
        rs.CoverScene("Figures");
        ASSERT_TRUE(h.GetWorld().LoadSceneNow("Figures"));
        // One of its objects, as it starts, asks for a picture of its own before the first frame.
        Add("Shapes/Wide", "Default", 1, {-5, 0}, 0.5f);
        h.Step();
        struct Case {
            const char* path;
            float scale;  // texels per pixel of its own size
            int texelsWide;
        };
        // The disc is drawn at 0.625 (half its own size at 100 pixels a unit), the bar at 0.5: made
        // so, texel for pixel.
        for (const Case& c : {Case{"Shapes/Disc", 0.625f, 50}, Case{"Shapes/Wide", 0.5f, 100}}) {
            SCOPED_TRACE(c.path);
            const RenderSystem::TextureUse use = PictureUse(c.path);
            EXPECT_FALSE(use.released);
            EXPECT_FLOAT_EQ(use.scale, c.scale);
            EXPECT_EQ(use.texelsWide, c.texelsWide);
        }
        const golden::Image shot = window.Capture();
        EXPECT_GT(shot.At(960, 540 - 25, 2), 180);        // the disc shows, blue at its middle
        EXPECT_TRUE(PictureUse("Shapes/Glow").released);  // on an object not shown yet
        Settle();
        const RenderSystem::TextureUse glow = PictureUse("Shapes/Glow");
        EXPECT_FALSE(glow.released);
        EXPECT_EQ(glow.scale, 0.5f);  // its own limit
        EXPECT_GT(glow.bytes, 0u);
        canvas.Attach(h.Platform());
    }
    rs.SetIdleBudget(RenderSystem::kDefaultIdleBudget);
}

TEST_F(Golden, ASceneReadUnseenMakesNoPictureUntilItIsVisited) {
    RenderSystem& rs = RenderSystem::Get();
    h.GetWorld().MarkPersistent(camera->Owner());
    h.Step();
    const golden::Image empty = canvas.Capture();
    rs.LoadUnseen("Boxes");
    ASSERT_TRUE(h.LoadScene("Boxes"));
    h.Step(3);  // its frames draw it too: still nothing is made
    EXPECT_TRUE(PictureUse("Shapes/Box").released);
    EXPECT_EQ(PictureUse("Shapes/Box").bytes, 0u);
    EXPECT_GT(PictureUse("Shapes/Box").width, 0);  // its size is known
    ASSERT_TRUE(h.LoadScene("Discs"));
    h.Step();
    EXPECT_NE(canvas.Capture().rgba, empty.rgba);  // the next scene's own are made
    ASSERT_TRUE(h.LoadScene("Boxes"));
    h.Step();
    EXPECT_GT(PictureUse("Shapes/Box").bytes, 0u);
    EXPECT_NE(canvas.Capture().rgba, empty.rgba);
}

TEST_F(Golden, AStillFrameIsNotDrawnAgainAndEveryChangeOnScreenIs) {
    RenderSystem& rs = RenderSystem::Get();
    rs.SetSkipUnchangedFrames(true);
    auto solid = [](Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        return s;
    };
    SDL_Surface* red = solid(220, 30, 30);
    std::unique_ptr<Texture> texture = rs.MakeTexture("Swatch", red);
    SDL_FreeSurface(red);
    Sprite swatch("Swatch", texture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    auto* sprite = SceneObject::Create("Swatch")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(&swatch);
    auto* disc = Add("Shapes/Disc", "Default", 1, {3, 0});
    h.Step();
    EXPECT_FALSE(rs.Stats().unchanged);  // the first frame is drawn
    // So are those right after a scene change, until its pictures have settled.
    h.Step(RenderSystem::kSettleFrames);
    h.Step();
    EXPECT_TRUE(rs.Stats().unchanged);

    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a colour", [&] { sprite->SetColor({1, 1, 1, 0.5f}); }},
        {"a move", [&] { disc->Owner().GetTransform().SetPosition({2, 1, 0}); }},
        {"a picture replaced in place",
         [&] {
             SDL_Surface* blue = solid(30, 30, 220);
             rs.UpdateTexture(*texture, blue);
             SDL_FreeSurface(blue);
         }},
        {"the camera moved", [&] { camera->GetTransform().SetPosition({0.5f, 0, -10}); }},
        {"the camera zoomed", [&] { camera->SetOrthographicSize(6); }},
        {"the background", [&] { camera->SetBackgroundColor(Color::Bytes(90, 20, 20)); }},
        {"a renderer hidden", [&] { disc->SetEnabled(false); }},
        {"the window lost its picture", [&] { rs.Redraw(); }},
    };
    for (const Change& c : changes) {
        c.make();
        h.Step();
        EXPECT_FALSE(rs.Stats().unchanged) << c.what;
        h.Step();
        EXPECT_TRUE(rs.Stats().unchanged) << c.what;
    }
    // Float noise is no change, and a slow move is drawn once it has added up to a 64th of a
    // pixel since the frame drawn.
    const float sixtyFourth = 2 * camera->OrthographicSize() / 270 / 64;
    Transform& at = sprite->Owner().GetTransform();
    for (bool drawn : {false, false, true}) {
        at.SetPosition(at.Position() + Vector3{0.4f * sixtyFourth, 0, 0});
        h.Step();
        EXPECT_EQ(rs.Stats().unchanged, !drawn);
    }
    // What moves unseen (all clear) changes nothing on the screen.
    sprite->SetColor({1, 1, 1, 0});
    h.Step();
    EXPECT_FALSE(rs.Stats().unchanged);
    at.SetPosition(at.Position() + Vector3{1, 1, 0});
    h.Step();
    EXPECT_TRUE(rs.Stats().unchanged);
    at.SetPosition(at.Position() - Vector3{1, 1, 0});
    sprite->SetColor({1, 1, 1, 0.5f});
    h.Step();
    EXPECT_FALSE(rs.Stats().unchanged);

    // What stays on the canvas through the frames not drawn is the last change's picture.
    const golden::Image kept = canvas.Capture();
    rs.SetSkipUnchangedFrames(false);
    h.Step();
    EXPECT_FALSE(rs.Stats().unchanged);
    EXPECT_EQ(canvas.Capture().rgba, kept.rgba);
    // The half-clear blue swatch over the red background (the camera moved half a unit).
    EXPECT_GT(kept.At(228, 135, 2), kept.At(228, 135, 0) + 40);
}

TEST_F(Golden, OverlappingSpritesOnLayersAndOrdersWithFlashAndFill) {
    Add("Shapes/Wide", "Background", 50, {0, -3}, 3);     // under everything despite its order
    Add("Shapes/Box", "Default", 0, {-4, 0});
    Add("Shapes/Box", "Default", 1, {-3.5f, 0.4f});       // over the first
    Add("Shapes/Box", "fighters", -5, {-3, 0.8f});        // a higher layer wins over a higher order
    Add("Shapes/Box", "Default", 2, {-2.5f, 1.2f});       // ...so this one is under it
    auto* half = Add("Shapes/Half", "Default", 0, {-6, 3}, 2);
    half->SetFlipX(true);                                 // the green half on the right
    auto* tinted = Add("Shapes/Box", "Default", 0, {-6, -1});
    tinted->SetColor(Color(1, 1, 1, 0.5f));

    auto* flash = Add("Shapes/Box", "Default", 0, {1, 0}, 2);
    flash->GetMaterial() = Material::Flash();
    flash->GetMaterial().SetFloat("_FlashAmount", 0.5f);
    flash->GetMaterial().SetColor("_FlashColor", Color::White());
    auto* full = Add("Shapes/Box", "Default", 0, {3.5f, 0});
    full->GetMaterial() = Material::Flash();
    full->GetMaterial().SetFloat("_FlashAmount", 1);
    full->GetMaterial().SetColor("_FlashColor", Color::Bytes(30, 200, 255));

    auto* fill = Add("Shapes/Disc", "Default", 0, {6, -1}, 2);
    fill->GetMaterial() = Material::Fill();
    fill->GetMaterial().SetFloat("_FillPhase", 0.6f);
    fill->GetMaterial().SetColor("_FillColor", Color::Bytes(255, 220, 0));

    Panel bar;
    bar.layer = SortingLayers::IndexOf("UI top");
    bar.rect = {40, 40, 600, 120};
    bar.color = Color(0.1f, 0.1f, 0.1f, 0.75f);
    Panel clipped;
    clipped.layer = bar.layer;
    clipped.order = 1;
    clipped.rect = {60, 60, 800, 80};
    clipped.color = Color::Bytes(240, 90, 40);
    clipped.clip = true;
    clipped.clipRect = {40, 40, 600, 120};  // cut at the bar's right edge
    Panel under;
    under.layer = SortingLayers::IndexOf("Background");
    under.rect = {1400, 700, 400, 300};
    under.color = Color::Bytes(90, 160, 90);  // screen space, but under the world sprites' layers
    Add("Shapes/Box", "Default", 0, {5.5f, 3.2f}, 1.5f);
    RenderSystem::Get().Register(bar);
    RenderSystem::Get().Register(clipped);
    RenderSystem::Get().Register(under);

    h.Step();
    auto result = Match("Sorting.png");
    EXPECT_TRUE(result.matches) << result.message;
    EXPECT_GT(RenderSystem::Get().Stats().copies, 0);  // the software renderer's fast path

    // Triangles (the path of accelerated renderers) give the same picture, sampled without
    // filtering by the software renderer.
    RenderSystem::Get().SetQuadCopies(false);
    h.Step();
    EXPECT_EQ(RenderSystem::Get().Stats().copies, 0);
    auto triangles = Match("SortingTriangles.png");
    EXPECT_TRUE(triangles.matches) << "as triangles: " << triangles.message;
    RenderSystem::Get().SetQuadCopies(std::nullopt);

    // The scaled-up SVGs were rasterised again at the size they are drawn: the disc drawn 50
    // pixels wide from an 80-pixel picture, first rasterised at the canvas's quarter scale.
    const Texture* disc = fill->GetSprite()->GetTexture();
    EXPECT_EQ(RenderSystem::Get().TextureRasterScale(disc), 0.75f);
    int tw = 0, th = 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(disc->Native()), nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 60);
    EXPECT_EQ(RenderSystem::Get().TextureRasterScale(half->GetSprite()->GetTexture()), 1.f);  // PNG

    // Sanity checks that do not depend on the golden file (canvas pixels, origin top-left).
    golden::Image img = canvas.Capture();
    EXPECT_EQ(img.At(240, 5, 0), 40);                // the camera's background colour
    EXPECT_GT(img.At(265, 135, 1), 150);              // half flashed to white: pale
    EXPECT_LT(img.At(265, 135, 1), 200);
    EXPECT_LT(img.At(327, 135, 0), 60);               // fully flashed: the flash colour
    EXPECT_GT(img.At(327, 135, 2), 240);
    EXPECT_GT(img.At(155, 245, 0), 200);              // the clipped panel...
    EXPECT_EQ(img.At(165, 245, 0), 40);               // ...stops at the clip's edge
    EXPECT_LT(img.At(176, 110, 0), 90);               // the fighters box's outline over the later Default box
    RenderSystem::Get().Unregister(bar);
    RenderSystem::Get().Unregister(clipped);
    RenderSystem::Get().Unregister(under);
}

TEST_F(Golden, LetterboxedWindowKeepsTheViewAndBlackBars) {
    golden::Canvas wide(640, 270);
    wide.Attach(h.Platform());
    Add("Shapes/Box", "Default", 0, {0, 0});
    Add("Shapes/Box", "Default", 0, {9.1f, 4.9f});  // the top-right corner of the view
    h.Step();
    golden::Image img = wide.Capture();
    EXPECT_EQ(img.At(10, 135, 0), 0);    // bar
    EXPECT_EQ(img.At(630, 135, 0), 0);   // bar
    EXPECT_EQ(img.At(81, 135, 0), 40);   // the view starts at x 80
    auto result = golden::MatchFile(img, std::filesystem::path(VIZE_GOLDEN_DIR) / "render" / "Letterbox.png");
    EXPECT_TRUE(result.matches) << result.message;
    RenderSystem::Get().SetRenderer(nullptr);
}

TEST_F(Golden, BlurBehindAPopupAndLinesOverIt) {
    for (int i = 0; i < 5; ++i) Add("Shapes/Box", "Default", i, {-6.f + 3 * i, (i % 2) * 2.f - 1, 0}, 1.5f);
    SceneObject* popup = SceneObject::Create("Popup");
    auto* blur = popup->AddComponent<FrameBlur>();
    blur->SetSortingLayerName("fighters");  // blurs everything on the layers below
    blur->SetTint(Color(0, 0, 0.2f, 0.3f));
    blur->SetAmount(1);
    Add("Shapes/Disc", "UI top", 0, {0, -1}, 3);  // the popup's content, sharp
    SceneObject* lineObject = SceneObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetSortingLayerName("UI top");
    line->SetPositions({{-8, -4, 0}, {0, 3, 0}, {8, -4, 0}});
    line->SetWidth(0.3f, 0.05f);
    line->SetColors(Color::Bytes(255, 255, 255), Color::Bytes(255, 60, 60));

    h.Step();
    EXPECT_EQ(RenderSystem::Get().Stats().blurs, 1);
    auto result = Match("Blur.png");
    EXPECT_TRUE(result.matches) << result.message;
    golden::Image img = canvas.Capture();
    // A box's hard edge is soft once blurred: its neighbours blend.
    int left = img.At(61, 160, 0), right = img.At(68, 160, 0);
    EXPECT_GT(std::abs(left - right), 5);
    EXPECT_LT(std::abs(left - right), 120);
}

}  // namespace

TEST_F(Golden, TheBlursTargetsAreGivenBackAWhileAfterTheLastBlurAndUnderACoverAndMadeAgainByTheNext) {
    Add("Shapes/Box", "Default", 0, {-2, 0, 0}, 1.5f);
    SceneObject* popup = SceneObject::Create("Popup");
    auto* blur = popup->AddComponent<FrameBlur>();
    blur->SetSortingLayerName("fighters");
    blur->SetAmount(1);
    RenderSystem& rs = RenderSystem::Get();
    h.Step();
    ASSERT_EQ(rs.Stats().blurs, 1);
    const golden::Image blurred = canvas.Capture();
    // The frame (480x270) and its halvings.
    EXPECT_GE(rs.TargetBytes(), size_t{480} * 270 * 4);

    popup->SetActive(false);
    h.Step(RenderSystem::kTargetIdleFrames - 1);
    EXPECT_GT(rs.TargetBytes(), 0u) << "held a while: a popup closed is often opened again";
    h.Step(2);
    EXPECT_EQ(rs.TargetBytes(), 0u);

    popup->SetActive(true);
    h.Step();
    EXPECT_EQ(rs.Stats().blurs, 1);
    EXPECT_GT(rs.TargetBytes(), 0u);
    const golden::Comparison again = golden::Compare(canvas.Capture(), blurred);
    EXPECT_TRUE(again.matches) << again.message;
    rs.CoverScene("Next");  // the fade to the next scene has covered the screen
    EXPECT_EQ(rs.TargetBytes(), 0u);
    h.Step();  // a frame under the cover, the popup still open: nothing for the next scene to carry
    EXPECT_EQ(rs.TargetBytes(), 0u);
    rs.EndCover();
}

TEST_F(Golden, AWhitePictureServesAsItsOwnSilhouetteInEitherByteOrder) {
    // A text's glyphs (SDL_ttf's ARGB) and a decoded white picture (RGBA) are white already: one
    // device copy is both. A tinted picture gets a silhouette of its own.
    struct Case {
        Uint32 format;
        Uint8 r, g, b, a;
        bool own;
    };
    for (const Case c : {Case{SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 0, true},
                         Case{SDL_PIXELFORMAT_RGBA32, 255, 255, 255, 128, true},
                         Case{SDL_PIXELFORMAT_ARGB8888, 255, 255, 254, 255, false},
                         Case{SDL_PIXELFORMAT_RGBA32, 200, 255, 255, 255, false}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, c.format);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        SDL_Rect glyph{1, 1, 2, 2};
        SDL_FillRect(s, &glyph, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        const std::unique_ptr<Texture> t = RenderSystem::Get().MakeTexture("Swatch", s);
        SDL_FreeSurface(s);
        ASSERT_TRUE(t->Native());
        ASSERT_TRUE(t->Silhouette());
        EXPECT_EQ(t->Silhouette() == t->Native(), c.own)
            << SDL_GetPixelFormatName(c.format) << " " << int(c.b);
        EXPECT_FALSE(t->Opaque() && c.a < 255);
    }
}

TEST_F(Golden, AScaledPictureShowsItsNewPixelsOnceReplaced) {
    // The software renderer keeps copies of pictures scaled to the size they are drawn at: the
    // copy of the old picture must not be drawn once the picture is replaced (the new SDL texture
    // may well reuse the old one's address).
    auto solid = [](Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        return s;
    };
    SDL_Surface* red = solid(220, 30, 30);
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("Swatch", red);
    SDL_FreeSurface(red);
    // Eight texels a unit, drawn at 25 pixels a unit.
    Sprite swatch("Swatch", texture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    SceneObject::Create("Swatch")->AddComponent<SpriteRenderer>()->SetSprite(&swatch);
    h.Step(3);
    golden::Image before = canvas.Capture();
    EXPECT_GT(before.At(240, 135, 0), 200);

    SDL_Surface* blue = solid(30, 30, 220);
    RenderSystem::Get().UpdateTexture(*texture, blue);
    SDL_FreeSurface(blue);
    h.Step();
    golden::Image after = canvas.Capture();
    EXPECT_LT(after.At(240, 135, 0), 60);
    EXPECT_GT(after.At(240, 135, 2), 200);
}

TEST_F(Golden, ALargePictureDrawnATexelSmallerThanItselfIsDrawnFromItsOwnTexelsWithNoScaledCopy) {
    // A backdrop made at the size a camera drew it, the camera easing on by a pixel a frame: a
    // copy of nearly all its texels for each size would be made and dropped. Drawn a tenth
    // smaller it still gets its copy.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 1100, 1000, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 220, 30, 30, 255));
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("Backdrop", pixels);
    SDL_FreeSurface(pixels);
    struct Case {
        float drawn;  // of its own size
        bool copy;
    };
    for (const Case c : {Case{1099.f / 1100.f, false}, Case{0.9f, true}}) {
        SCOPED_TRACE(c.drawn);
        // 25 pixels a unit.
        Sprite backdrop("Backdrop", texture.get(), {0, 0, 1100, 1000}, {0.5f, 0.5f}, 25.f / c.drawn);
        SceneObject* o = SceneObject::Create("Backdrop");
        o->AddComponent<SpriteRenderer>()->SetSprite(&backdrop);
        h.Step(3);
        EXPECT_EQ(RenderSystem::Get().ScaledCopyBytes() > 0, c.copy);
        EXPECT_GT(canvas.Capture().At(240, 135, 0), 200);
        h.GetWorld().Destroy(o);
        h.Step();
        RenderSystem::Get().CoverScene("Next");  // the copies go
        RenderSystem::Get().EndCover();
    }
}

TEST_F(Golden, OpaquePicturesFadeAndSeeThroughPicturesBlend) {
    // Pictures with no see-through texel are copied without blending where nothing fades them:
    // faded they must still let the background through, and a picture with one clear texel
    // must never be taken for opaque.
    auto swatch = [](bool clearCorner) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 220, 30, 30, 255));
        if (clearCorner) {
            SDL_Rect corner{0, 0, 4, 4};
            SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 220, 30, 30, 0));
        }
        return s;
    };
    SDL_Surface* solid = swatch(false);
    SDL_Surface* holed = swatch(true);
    std::unique_ptr<Texture> opaque = RenderSystem::Get().MakeTexture("Opaque", solid);
    std::unique_ptr<Texture> clear = RenderSystem::Get().MakeTexture("Holed", holed);
    SDL_FreeSurface(solid);
    SDL_FreeSurface(holed);
    EXPECT_TRUE(opaque->Opaque());
    EXPECT_FALSE(clear->Opaque());

    Sprite full("Opaque", opaque.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    Sprite holedSprite("Holed", clear.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    auto place = [](Sprite* sprite, Vector3 at, Color color) {
        SceneObject* o = SceneObject::Create(sprite->Name().c_str());
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetColor(color);
    };
    place(&full, {-2, 0, 0}, Color::White());
    place(&full, {0, 0, 0}, Color::White().WithAlpha(0.5f));
    place(&holedSprite, {2, 0, 0}, Color::White());
    h.Step(3);  // past the frames that make scaled copies
    golden::Image img = canvas.Capture();
    // Canvas pixels: 25 a unit round the centre (240, 135); the background is (40, 44, 60).
    EXPECT_EQ(img.At(190, 135, 0), 220);
    EXPECT_GT(img.At(240, 135, 0), 110);  // half red, half background
    EXPECT_LT(img.At(240, 135, 0), 150);
    EXPECT_EQ(img.At(283, 126, 0), 40);  // the clear corner (top left) shows the background
    EXPECT_EQ(img.At(297, 144, 0), 220);
}

TEST_F(Golden, ALargeTexturedMeshCoversItsPixelsWithItsOwnTexels) {
    // A 2048-texel-wide picture on a slanted mesh far larger than the output: SDL's software
    // triangle filler cannot take such triangles whole (it crashed). Bands of 16 texels cycle
    // through red, green and blue; each pixel must show the band the mesh maps to it.
    SDL_Surface* bands = SDL_CreateRGBSurfaceWithFormat(0, 2048, 16, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 colours[3] = {SDL_MapRGBA(bands->format, 230, 20, 20, 255), SDL_MapRGBA(bands->format, 20, 230, 20, 255),
                               SDL_MapRGBA(bands->format, 20, 20, 230, 255)};
    for (int x = 0; x < 2048; x += 16) {
        SDL_Rect band{x, 0, 16, 16};
        SDL_FillRect(bands, &band, colours[(x / 16) % 3]);
    }
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("Bands", bands);
    SDL_FreeSurface(bands);

    // A parallelogram in reference pixels: corner O, edges E1 (along u) and E2 (along v), showing
    // the picture's right half (every corner far along the picture). Its left edge crosses the
    // output, so some pixels stay background.
    const Vector2 O{600, -4000}, E1{8000, 0}, E2{2000, 12000};
    struct Mesh : Drawable {
        const Texture* texture = nullptr;
        Vector2 o, e1, e2;
        void Draw(DrawList& list) override {
            DrawCommand c;
            c.space = DrawSpace::Screen;
            c.texture = texture;
            const Color white = Color::White();
            const DrawVertex v[4] = {
                {o, white, {0.5f, 1}}, {o + e1, white, {1, 1}}, {o + e1 + e2, white, {1, 0}}, {o + e2, white, {0.5f, 0}}};
            static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
            list.Add(c, v, idx);
        }
    } mesh;
    mesh.texture = texture.get();
    mesh.o = O, mesh.e1 = E1, mesh.e2 = E2;
    RenderSystem::Get().Register(mesh);
    h.Step();
    EXPECT_GT(RenderSystem::Get().Stats().geometryCalls, 0);
    golden::Image img = canvas.Capture();
    int checked = 0, background = 0;
    for (int py = 5; py < img.height; py += 10)
        for (int px = 3; px < img.width; px += 7) {
            SCOPED_TRACE(::testing::Message() << "pixel " << px << "," << py);
            // The pixel's centre in reference pixels, then where it falls on the mesh.
            const float x = (px + 0.5f) * 4, y = 1080 - (py + 0.5f) * 4;
            const float v = (y - O.y) / E2.y, u = (x - O.x - v * E2.x) / E1.x;
            const float texel = 1024 + u * 1024;
            if (u < -0.002f) {
                EXPECT_EQ(img.At(px, py, 0), 40);  // the camera's background
                ++background;
                continue;
            }
            const float inBand = std::fmod(texel, 16.f);
            if (u < 0.002f || inBand < 4 || inBand > 12) continue;  // near an edge: either side
            const int band = static_cast<int>(texel / 16) % 3;
            for (int ch = 0; ch < 3; ++ch) {
                if (ch == band) EXPECT_GT(img.At(px, py, ch), 200) << "channel " << ch;
                else EXPECT_LT(img.At(px, py, ch), 60) << "channel " << ch;
            }
            ++checked;
        }
    EXPECT_GT(checked, 200);
    EXPECT_GT(background, 100);
    RenderSystem::Get().Unregister(mesh);
}

TEST_F(Golden, RunsOfUprightQuadsGoAsCopiesAndOthersAsTriangles) {
    // One command holding several quads (as particles and sliced frames send them): upright
    // rectangles of one colour each go as copies; a run with any other quad goes whole as
    // triangles. Either way every quad covers its own place in its own colour.
    struct Run : Drawable {
        float turn = 0;      // radians, of the last quad
        bool shaded = false;  // the last quad's corners in two colours
        void Draw(DrawList& list) override {
            DrawCommand c;
            c.space = DrawSpace::Screen;
            std::vector<DrawVertex> v;
            std::vector<int> idx;
            const Color colours[3] = {Color::Bytes(230, 20, 20), Color::Bytes(20, 230, 20), Color::Bytes(20, 20, 230)};
            for (int q = 0; q < 3; ++q) {
                const Vector2 centre{400.f + 500 * q, 540}, half{150, 150};
                const float a = q == 2 ? turn : 0, ca = std::cos(a), sa = std::sin(a);
                const Vector2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
                const int base = static_cast<int>(v.size());
                for (int k = 0; k < 4; ++k) {
                    Color col = colours[q];
                    if (q == 2 && shaded && k == 2) col = Color::Bytes(20, 20, 200);
                    const Vector2 p = corners[k];
                    v.push_back({centre + Vector2{ca * p.x - sa * p.y, sa * p.x + ca * p.y}, col, {0, 0}});
                }
                for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
            }
            list.Add(c, v, idx);
        }
    };
    struct Case {
        const char* name;
        float turn;
        bool shaded;
        int copies;
    };
    for (const Case& k : {Case{"upright", 0, false, 3}, Case{"one turned", 0.3f, false, 0}, Case{"one shaded", 0, true, 0}}) {
        SCOPED_TRACE(k.name);
        Run run;
        run.turn = k.turn;
        run.shaded = k.shaded;
        RenderSystem::Get().Register(run);
        h.Step();
        EXPECT_EQ(RenderSystem::Get().Stats().copies, k.copies);
        EXPECT_EQ(RenderSystem::Get().Stats().geometryCalls, k.copies ? 0 : 1);
        golden::Image img = canvas.Capture();
        const int y = 135;  // the quads' middle row
        for (int q = 0; q < 3; ++q) {
            const int x = (400 + 500 * q) / 4;
            for (int ch = 0; ch < 3; ++ch) {
                if (ch == q) EXPECT_GT(img.At(x, y, ch), 190) << "quad " << q;
                else EXPECT_LT(img.At(x, y, ch), 60) << "quad " << q;
            }
        }
        EXPECT_EQ(img.At((400 + 250) / 4, y, 0), 40);  // between the quads: background
        RenderSystem::Get().Unregister(run);
    }
}

TEST_F(Golden, APictureStandingTurnedKeepsItsTurnedCopyWhileItsAngleWanders) {
    // A turned picture under a moving camera comes out a few ten-thousandths of a degree apart each
    // frame: it is drawn from one turned copy all the same, not turned anew every frame.
    RenderSystem& rs = RenderSystem::Get();
    SpriteRenderer* disc = Add("Shapes/Disc", "Default", 0, {0, 0});
    for (int frame = 0; frame < 6; ++frame) {
        disc->Owner().GetTransform().SetLocalRotation(
            Quaternion::Euler(0, 0, 30.f + 0.0004f * static_cast<float>(frame)));
        h.Step();
    }
    EXPECT_EQ(rs.Stats().turnedCopies, 1);
    EXPECT_GT(rs.ScaledCopyBytesDrawn(), 0u);
    EXPECT_EQ(rs.ScaledCopyBytesDrawn(), rs.ScaledCopyBytes());
}

TEST_F(Golden, APictureMirroredByItsScaleIsDrawnAsOneFlippedFromAKeptCopy) {
    // A parent scaled -1 along x (a mirrored backdrop, a fighter facing left) gives corners that
    // read as a half turn with a mirror along y: that is the flip along x, drawn as one (a kept
    // copy), not turned pixel by pixel on every frame. A half turn alone is a mirror both ways.
    // The picture: red on the left, green on the right, a blue band along its top.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 220, 30, 30, 255));
    const SDL_Rect right{4, 0, 4, 8}, top{0, 0, 8, 2};
    SDL_FillRect(pixels, &right, SDL_MapRGBA(pixels->format, 30, 200, 30, 255));
    SDL_FillRect(pixels, &top, SDL_MapRGBA(pixels->format, 30, 30, 220, 255));
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("Marked", pixels);
    SDL_FreeSurface(pixels);
    Sprite sprite("Marked", texture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);  // 25 pixels wide
    struct Case {
        const char* name;
        Vector3 scale;
        float degrees;
        bool flipX, flipY;
        bool greenLeft, blueTop;
    };
    const Case cases[] = {
        {"flipped along x", {1, 1, 1}, 0, true, false, true, true},
        {"scaled -1 along x", {-1, 1, 1}, 0, false, false, true, true},
        {"turned a half turn", {1, 1, 1}, 180, false, false, true, false},
        {"flipped along y", {1, 1, 1}, 0, false, true, false, false},
        {"scaled -1 along x, flipped along x", {-1, 1, 1}, 0, true, false, false, true},
    };
    std::optional<golden::Image> flippedX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = SceneObject::Create("Marked");
        o->GetTransform().SetLocalScale(c.scale);
        o->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, c.degrees));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(&sprite);
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        h.Step(3);
        EXPECT_GT(RenderSystem::Get().ScaledCopyBytesDrawn(), 0u) << "drawn from a kept copy";
        const golden::Image img = canvas.Capture();
        const int mid = 135;
        EXPECT_EQ(img.At(233, mid, 1) > 150, c.greenLeft);
        EXPECT_EQ(img.At(247, mid, 1) > 150, !c.greenLeft);
        EXPECT_EQ(img.At(240, 125, 2) > 150, c.blueTop);
        EXPECT_EQ(img.At(240, 145, 2) > 150, !c.blueTop);
        if (c.greenLeft && c.blueTop) {  // mirrored along x: the same pixels however it came
            if (!flippedX) flippedX = img;
            const golden::Comparison same = golden::Compare(img, *flippedX, {0, 0.f});
            EXPECT_TRUE(same.matches) << same.message;
        }
        h.GetWorld().Destroy(o);
        h.Step();
        RenderSystem::Get().CoverScene("Next");  // the copies go
        RenderSystem::Get().EndCover();
    }
}

TEST_F(Golden, ATurnedPictureWhoseSizeMovesIsDrawnFromTheCopyItHasUntilItsSizeHolds) {
    // A zoom moves a turned picture's size a pixel a frame: it is turned by our own pass the first
    // frame it shows, drawn from that copy (scaled, where the size asks) while its size moves,
    // and gets its copy at the size once that has held a few frames; neither left to SDL to turn
    // anew every frame nor turned again for each pixel the zoom passes.
    RenderSystem& rs = RenderSystem::Get();
    SpriteRenderer* r = AddFlat("Leaf", 80, 60, {200, 120, 40, 255});
    r->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
    h.Step();
    const size_t first = rs.ScaledCopyBytes();
    EXPECT_GT(first, 0u);
    EXPECT_EQ(rs.ScaledCopyBytesDrawn(), first);
    for (int frame = 1; frame <= 5; ++frame) {
        r->GetTransform().SetLocalScale(1 + static_cast<float>(frame) / 80);
        h.Step();
        EXPECT_EQ(rs.ScaledCopyBytes(), first) << frame;       // none made
        EXPECT_EQ(rs.ScaledCopyBytesDrawn(), first) << frame;  // drawn from the one it has
        EXPECT_EQ(rs.Stats().turnedCopies, 1) << frame;
    }
    const golden::Image fromFirst = canvas.Capture();
    int held = 0;
    while (rs.ScaledCopyBytes() == first && held < 10) {
        h.Step();
        ++held;
    }
    EXPECT_GE(held, 2);  // not for a size held a frame
    EXPECT_LE(held, 4);
    // The copy at hand, scaled, drew what the copy at the size draws but for pixels along its
    // edges (some 200 of the picture's 5400).
    const golden::Comparison close = golden::Compare(canvas.Capture(), fromFirst, {24, 0.004f});
    EXPECT_TRUE(close.matches) << close.message;
}

TEST_F(Golden, AnUprightPictureWhoseSizeMovesIsDrawnFromTheCopyItHasUntilItsSizeHolds) {
    // A camera easing in moves a large upright picture's size a pixel a frame: it is drawn from
    // the copy it has (scaled, by its nearest texels) while its size moves, and gets its copy at
    // the size once that has held a few frames, not one for every size the ease passes. A small
    // one, cheap for SDL to scale, keeps its copy the second frame a size is asked for.
    RenderSystem& rs = RenderSystem::Get();
    struct Case {
        const char* what;
        int w, h;
        bool waits;
    } cases[] = {{"large", 80, 60, true}, {"small", 40, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* r = AddFlat(c.what, c.w, c.h, {60, 120, 200, 255});
        r->GetTransform().SetLocalScale(1.25f);
        h.Step(4);
        const size_t settled = rs.ScaledCopyBytes();
        ASSERT_GT(settled, 0u);
        size_t made = settled;
        for (int frame = 1; frame <= 4; ++frame) {
            r->GetTransform().SetLocalScale(1.25f + static_cast<float>(frame) / 40);
            h.Step();
            h.Step();  // each size held two frames
            made = rs.ScaledCopyBytes();
            if (c.waits) {
                EXPECT_EQ(made, settled) << frame;  // none made: drawn from the one at hand
            }
        }
        if (!c.waits) {
            EXPECT_GT(made, settled);
        }
        h.Step(2);  // the size holds
        EXPECT_GT(rs.ScaledCopyBytes(), c.waits ? settled : 0u);
        r->SetEnabled(false);
    }
}

TEST_F(Golden, AScaledPictureCrossingTheEdgeDrawsAsSdlWouldThroughOnePictureHeldForThem) {
    // SDL scales a copy that crosses the output's edge into a new picture of its whole size
    // first, for each such copy. Drawn through one picture held for them instead, the pixels are
    // the same to the last level (the golden was drawn by SDL's own path): stripes,
    // translucent ones, and a tint.
    RenderSystem& rs = RenderSystem::Get();
    SDL_Surface* stripes = SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < stripes->h; ++y)
        for (int x = 0; x < stripes->w; ++x) {
            const Uint8 alpha = x % 16 < 4 ? 110 : 255;
            static_cast<Uint32*>(stripes->pixels)[y * stripes->pitch / 4 + x] = SDL_MapRGBA(
                stripes->format, static_cast<Uint8>(x * 2), static_cast<Uint8>((x + y) % 7 * 36),
                static_cast<Uint8>(y * 2), alpha);
        }
    std::unique_ptr<Texture> texture = rs.MakeTexture("Stripes", stripes);
    SDL_FreeSurface(stripes);
    Sprite sprite("Stripes", texture.get(), {0, 0, 120, 90}, {0.5f, 0.5f}, 25.f);
    auto* r = SceneObject::Create("Stripes")->AddComponent<SpriteRenderer>();
    r->SetSprite(&sprite);
    r->SetColor({1, 0.8f, 0.9f, 0.85f});
    r->GetTransform().SetPosition({-8.3f, 4.1f, 0});  // over the top left corner
    r->GetTransform().SetLocalScale(2.37f);
    h.Step();
    EXPECT_EQ(rs.Stats().scaledAcross, 1);
    EXPECT_GT(rs.TargetBytes(), 0u);  // held for the next frame's
    const golden::Comparison same = golden::MatchFile(
        canvas.Capture(), std::filesystem::path(VIZE_GOLDEN_DIR) / "render" / "ScaledAcross.png", {0, 0});
    EXPECT_TRUE(same.matches) << same.message;
    // A copy wholly outside is not scaled (the map's clouds off the screen were some 50 million
    // pixels a frame).
    r->GetTransform().SetPosition({-16, 4.1f, 0});  // its right edge a little left of the canvas
    h.Step();
    EXPECT_EQ(rs.Stats().scaledAcross, 0);
    EXPECT_GT(rs.TargetBytes(), 0u);  // held a while for the frames after
    h.Step(RenderSystem::kAcrossIdleFrames);
    EXPECT_EQ(rs.TargetBytes(), 0u);  // frames that draw none through it give it back
    const golden::Image shown = canvas.Capture();
    for (size_t i = 0; i + 3 < shown.rgba.size(); i += 4)
        ASSERT_EQ(shown.rgba[i] + shown.rgba[i + 1] * 256 + shown.rgba[i + 2] * 65536, 40 + 44 * 256 + 60 * 65536)
            << "pixel " << i / 4;
}

TEST_F(Golden, ALargeTintedCopyBlendsThroughAPictureHeldForItWithSdlsPixels) {
    // A tinted copy at its own size (a panel fading): a large one is tinted into a picture held
    // for it and blended from there, a small one left to SDL's own blend. Both give the pixels of
    // the tint's blend over the clear (40, 44, 60) within a level or two; the held picture goes
    // once frames draw none through it.
    RenderSystem& rs = RenderSystem::Get();
    const Color tint{1, 0.5f, 1, 0.6f};
    SpriteRenderer* panel = AddFlat("Panel", 200, 150, {200, 100, 50, 230});
    panel->SetColor(tint);
    panel->GetTransform().SetPosition({-3, 0, 0});
    SpriteRenderer* chip = AddFlat("Chip", 40, 40, {200, 100, 50, 230});
    chip->SetColor(tint);
    chip->GetTransform().SetPosition({6, 0, 0});
    ASSERT_EQ(rs.TargetBytes(), 0u);
    h.Step();
    EXPECT_GT(rs.TargetBytes(), 0u) << "the panel through a held picture";
    const golden::Image shown = canvas.Capture();
    const double alpha = 230 * 0.6 / 255;
    const double expected[3] = {200 * alpha + 40 * (1 - alpha), 50 * alpha + 44 * (1 - alpha),
                                50 * alpha + 60 * (1 - alpha)};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(shown.At(165, 135, c), expected[c], 2) << "the panel, channel " << c;
        EXPECT_NEAR(shown.At(390, 135, c), expected[c], 2) << "the chip, channel " << c;
        EXPECT_NEAR(shown.At(165, 135, c), shown.At(390, 135, c), 1) << "channel " << c;
    }
    panel->SetEnabled(false);
    h.Step(RenderSystem::kAcrossIdleFrames + 1);
    EXPECT_EQ(rs.TargetBytes(), 0u);
}

TEST_F(Golden, ALargePictureInASlowZoomKeepsTheCopyAtHandUntilItsSizeDriftsFarOrHoldsLong) {
    // The title's camera drifts: a backdrop of millions of pixels loses a pixel every few
    // frames. It is drawn from the copy it has while that is within a fiftieth of its size, and
    // gets its copy at the size once the size has held half a second, or has gone further.
    RenderSystem& rs = RenderSystem::Get();
    SpriteRenderer* r = AddFlat("Backdrop", 1000, 800, {60, 120, 200, 255});
    r->GetTransform().SetLocalScale(1.25f);  // 1250 x 1000 pixels
    h.Step(4);
    const size_t settled = rs.ScaledCopyBytes();
    ASSERT_GT(settled, 0u);
    float scale = 1.25f;
    for (int size = 1; size <= 10; ++size) {  // a pixel smaller every four frames
        scale = (1250.f - static_cast<float>(size)) / 1000.f;
        r->GetTransform().SetLocalScale(scale);
        h.Step(4);
        EXPECT_EQ(rs.ScaledCopyBytes(), settled) << size << ": drawn from the one at hand";
        EXPECT_EQ(canvas.Capture().At(240, 135, 2), 200);
    }
    h.Step(30);  // the size holds
    const size_t held = rs.ScaledCopyBytes();
    EXPECT_LT(held, settled) << "the copy at its size, in place of the larger one";
    r->GetTransform().SetLocalScale(scale * 0.96f);  // further than a fiftieth at once
    h.Step(4);
    EXPECT_LT(rs.ScaledCopyBytes(), held);
}

TEST_F(Golden, AHitsPunchMakesNoCopiesOfLargeBackdropsAndAStillCameraKeepsTheMirroredOnesCopy) {
    // A stage: a large sky and a large backdrop mirrored over it, both at their own size, under a
    // still camera (the frame's base draws them) with a fighter moving, long past the time an
    // undrawn copy is let go; then a hit's punch scales the stage a few pixels up for a few
    // frames. The mirrored backdrop keeps the one copy it has through the still camera, and the
    // punch draws both from what they have (the sky's own texels, the mirror's copy) instead of
    // making copies of millions of pixels at each of its sizes; a size that holds gets its copy.
    RenderSystem& rs = RenderSystem::Get();
    SpriteRenderer* sky = AddFlat("Sky", 1200, 900, {60, 120, 200, 255});
    SpriteRenderer* hills = AddFlat("Hills", 1100, 1000, {90, 160, 60, 255});
    hills->SetSortingOrder(1);
    hills->SetFlipX(true);
    SpriteRenderer* fighter = AddFlat("Fighter", 10, 10, {230, 230, 230, 255});
    fighter->SetSortingOrder(2);
    auto scaleStage = [&](float scale) {
        sky->GetTransform().SetLocalScale(scale);
        hills->GetTransform().SetLocalScale(scale);
    };
    const int still = static_cast<int>(ScaledTextureCache::kIdleFrames) + 40;
    for (int frame = 0; frame < still; ++frame) {
        fighter->GetTransform().SetPosition({static_cast<float>(frame % 20) * 0.1f, 0, 0});
        h.Step();
    }
    const size_t kept = rs.ScaledCopyBytes();
    ASSERT_GT(kept, 0u) << "the mirrored backdrop's copy, kept while the base draws it";
    for (float scale : {1.004f, 1.004f, 1.003f, 1.003f, 1.002f, 1.001f, 1.f}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        scaleStage(scale);
        h.Step();
        EXPECT_EQ(rs.ScaledCopyBytes(), kept) << "no copy made for the punch's sizes";
        EXPECT_EQ(canvas.Capture().At(240, 135, 1), 160) << "the mirrored backdrop shows";
    }
    scaleStage(1.004f);
    for (int frame = 0; frame <= 30; ++frame) {  // the size holds while the stage sways (no base)
        const Vector3 at{frame % 2 ? 0.04f : 0.f, 0, 0};
        sky->GetTransform().SetPosition(at);
        hills->GetTransform().SetPosition(at);
        h.Step();
    }
    EXPECT_GT(rs.ScaledCopyBytesDrawn(), kept) << "copies at the size held";
}

TEST_F(Golden, ALargePictureZoomedJustAboveItsSizeTakesNoStepCopyButKeepsOneWhenItsSizeHolds) {
    // A backdrop picture more than half the screen, growing a few pixels a frame a little above
    // its own size, is drawn from itself: a ladder step's copy would take more room than the
    // picture. Once its size holds, it gets its copy at that size.
    RenderSystem& rs = RenderSystem::Get();
    SpriteRenderer* r = AddFlat("Field", 400, 300, {90, 160, 60, 255});
    for (int frame = 0; frame < 6; ++frame) {
        r->GetTransform().SetLocalScale(1.02f + 0.01f * static_cast<float>(frame));
        h.Step();
        EXPECT_EQ(rs.ScaledCopyBytes(), 0u) << frame;
    }
    h.Step(2);
    EXPECT_GT(rs.ScaledCopyBytesDrawn(), 0u);
}

TEST_F(Golden, CopiesAndFillsCoverThePixelsTheirEdgesRoundTo) {
    // A picture and a fill 24.6 pixels wide from x = 100.3 (canvas pixels): SDL would cut both to
    // whole pixels (24 wide from 100), losing the last column. Pixels 100 to 124 are covered, 99
    // and 125 are not, on the first frame and on later ones (drawn from a copy scaled in advance).
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 250, 250, 250, 255));
    std::unique_ptr<Texture> texture = RenderSystem::Get().MakeTexture("White", white);
    SDL_FreeSurface(white);
    struct Strip : Drawable {
        const Texture* texture = nullptr;
        float y = 0;  // reference pixels from the bottom
        void Draw(DrawList& list) override {
            DrawCommand c;
            c.space = DrawSpace::Screen;
            c.texture = texture;
            const float x0 = 100.3f * 4, x1 = (100.3f + 24.6f) * 4;  // four reference pixels a canvas pixel
            const Vector2 q[4] = {{x0, y}, {x1, y}, {x1, y + 200}, {x0, y + 200}};
            list.AddQuad(c, q, Color::Bytes(250, 250, 250), {0, 0}, {1, 1});
        }
    };
    Strip picture, fill;
    picture.texture = texture.get();
    picture.y = 600;
    fill.y = 200;
    RenderSystem::Get().Register(picture);
    RenderSystem::Get().Register(fill);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        h.Step();
        EXPECT_EQ(RenderSystem::Get().Stats().copies, 2);
        golden::Image img = canvas.Capture();
        for (int row : {270 - 1 - 700 / 4, 270 - 1 - 300 / 4}) {
            SCOPED_TRACE(::testing::Message() << "row " << row);
            for (int x : {100, 112, 124}) EXPECT_GT(img.At(x, row, 0), 240) << "x " << x;
            for (int x : {99, 125}) EXPECT_EQ(img.At(x, row, 0), 40) << "x " << x;
        }
    }
    RenderSystem::Get().Unregister(picture);
    RenderSystem::Get().Unregister(fill);
}

TEST_F(Golden, AStillBackdropIsDrawnOnceAndFollowsItsLayers) {
    // A frame that starts with an opaque picture over the whole view and layers over it, all
    // still: after a few frames it is drawn from one picture made of them, with the very pixels
    // of drawing them one by one, and as soon as a layer moves or goes, the frame shows it.
    auto swatch = [](Uint8 r, Uint8 g, Uint8 b, bool seeThrough) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        if (seeThrough) {
            SDL_Rect half{0, 0, 8, 4};
            SDL_FillRect(s, &half, SDL_MapRGBA(s->format, r, g, b, 120));
        }
        return s;
    };
    SDL_Surface* skyPixels = swatch(70, 140, 210, false);
    SDL_Surface* hillPixels = swatch(90, 170, 80, true);
    std::unique_ptr<Texture> skyTexture = RenderSystem::Get().MakeTexture("Sky", skyPixels);
    std::unique_ptr<Texture> hillTexture = RenderSystem::Get().MakeTexture("Hill", hillPixels);
    SDL_FreeSurface(skyPixels);
    SDL_FreeSurface(hillPixels);
    ASSERT_TRUE(skyTexture->Opaque());
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    Sprite hill("Hill", hillTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    auto place = [](Sprite* sprite, Vector3 at, float scale, int order) {
        SceneObject* o = SceneObject::Create(sprite->Name().c_str());
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(order);
        return o;
    };
    SceneObject* back = place(&sky, {0, 0, 0}, 24, 0);  // 24 units: more than the view's 19.2
    SceneObject* far = place(&hill, {-3, -2, 0}, 6, 1);
    place(&hill, {2, -3, 0}, 4, 2);
    // Something drawn after them that changes every frame stays out of it.
    SceneObject* mover = place(&hill, {5, 2, 0}, 1, 3);

    const golden::Tolerance exact{0, 0};
    h.Step();
    const golden::Image first = canvas.Capture();
    for (int i = 0; i < 8; ++i) {
        mover->GetTransform().SetPosition({5.f - 0.25f * static_cast<float>(i), 2, 0});
        h.Step();
    }
    mover->GetTransform().SetPosition({5, 2, 0});
    h.Step();
    EXPECT_TRUE(golden::Compare(canvas.Capture(), first, exact).matches);

    // A layer moves: the next frame shows it where it went.
    far->GetTransform().SetPosition({-6, -2, 0});
    h.Step();
    const golden::Image moved = canvas.Capture();
    EXPECT_FALSE(golden::Compare(moved, first, exact).matches);
    // (-1, -3.5) in pixels: (215, 222), now only sky; (-6, -3.5): (90, 222), the hill's opaque half.
    EXPECT_EQ(moved.At(215, 222, 0), 70);
    EXPECT_EQ(moved.At(90, 222, 1), 170);
    h.Step(8);
    EXPECT_TRUE(golden::Compare(canvas.Capture(), moved, exact).matches);

    // The backdrop goes: the camera's background shows, not what the last frames drew.
    back->SetActive(false);
    h.Step();
    EXPECT_EQ(canvas.Capture().At(240, 20, 0), 40);
    EXPECT_EQ(canvas.Capture().At(240, 20, 2), 60);
}

TEST_F(Golden, ARolledCameraDrawsTheWorldLevelOnceAndTurnsItAsPictureByPictureWould) {
    // The world drawn level into a layer and turned once must look like each picture turned by
    // itself, with the interface over it upright and untouched; the backdrop falls short of the
    // layer's corners, so the clear shows there as it does turned. Each way places a picture on
    // whole pixels before it turns (the one in the level layer, the other on the screen), so hard
    // edges may sit up to a pixel apart: beyond the channel tolerance only along edges (here about
    // 1 % of the pixels, all on the shapes' outlines), flat areas alike.
    const std::unique_ptr<Texture> skyTexture = SkyTexture();
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    AddBackdrop(sky, 20);  // 20 units: the view's 19.2, not the turned view's box
    Add("Shapes/Box", "Default", 0, {-4, 1, 0}, 1.5f);
    Add("Shapes/Disc", "Default", 1, {-3, 0.5f, 0});
    Add("Shapes/Wide", "fighters", 0, {3, -2, 0}, 0.8f);
    Add("Shapes/Disc", "fighters", 1, {6, 2.5f, 0}, 2);
    Panel panel;
    panel.layer = SortingLayers::IndexOf("UI top");
    panel.rect = {60, 60, 400, 150};
    panel.color = Color(0.9f, 0.9f, 0.2f, 0.8f);
    RenderSystem::Get().Register(panel);

    for (float degrees : {-4.f, 2.5f, 12.f}) {
        camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, degrees));
        RenderSystem::Get().SetTurnedLayer(false);
        h.Step();
        const golden::Image byPicture = canvas.Capture();
        RenderSystem::Get().SetTurnedLayer(true);
        h.Step(6);  // (the level backdrop settles into one picture)
        const golden::Image once = canvas.Capture();
        const golden::Comparison c = golden::Compare(once, byPicture, {6, 0.02f});
        EXPECT_TRUE(c.matches) << degrees << " degrees: " << c.message;
        // The interface: the panel's middle is the same blend over the same turned world.
        EXPECT_NEAR(once.At(60, 150, 0), byPicture.At(60, 150, 0), 6) << degrees;
        // A corner past the backdrop shows the camera's background.
        if (degrees == 12.f) {
            EXPECT_EQ(once.At(1, 1, 0), 40);
            EXPECT_EQ(once.At(1, 1, 2), 60);
        }
    }
    // Given back at a scene change (under the fade's cover), the layer, its read-back pixels and
    // the backdrop's bases are made again by the frames that need them: the same picture.
    const golden::Image rolled = canvas.Capture();
    RenderSystem::Get().CoverScene("Discs");
    RenderSystem::Get().EndCover();
    for (int frames : {1, 6}) {
        h.Step(frames);
        const golden::Comparison again = golden::Compare(canvas.Capture(), rolled);
        EXPECT_TRUE(again.matches) << frames << " frames after: " << again.message;
    }
    RenderSystem::Get().Unregister(panel);
    RenderSystem::Get().SetTurnedLayer(std::nullopt);
}

TEST_F(Golden, ARollOverAStillBackdropShowsItAsItIsNowNotAsTheLastRollSawIt) {
    // A roll keeps the backdrop's base at the turned layer's size beside the level one, so that
    // the next roll does not draw the backdrop copy by copy; a layer that moved while the camera
    // was level must show where it went when the camera rolls again.
    const std::unique_ptr<Texture> skyTexture = SkyTexture();
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    auto layer = [&](Vector3 at, float scale, int order) {
        SceneObject* o = SceneObject::Create("Layer");
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(&sky);
        r->SetSortingLayerName("Background");
        r->SetSortingOrder(order);
        r->SetColor(order == 0 ? Color::White() : Color(0.3f, 0.9f, 0.3f, 1));
        return o;
    };
    layer({0, 0, 0}, 24, 0);
    SceneObject* hill = layer({-4, -2, 0}, 4, 1);
    auto roll = [&](float degrees) { camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, degrees)); };
    roll(3);
    h.Step(6);  // the turned base settles
    roll(0);
    h.Step(6);
    hill->GetTransform().SetPosition({4, 1, 0});
    h.Step(6);  // the level base settles with the hill moved
    roll(3);
    h.Step();
    const golden::Image once = canvas.Capture();
    RenderSystem::Get().SetTurnedLayer(false);
    h.Step();
    const golden::Comparison c = golden::Compare(once, canvas.Capture(), {6, 0.02f});
    EXPECT_TRUE(c.matches) << c.message;
    RenderSystem::Get().SetTurnedLayer(std::nullopt);
}

TEST_F(Golden, ARollTooSmallToShowIsDrawnLevelOverTheStillBackdropsBase) {
    // A shake's last frames roll the camera by a few thousandths of a degree: too little to move
    // any pixel of the view by a quarter of one (here below 0.05 degrees), so the frame is the
    // level one, its backdrop still the one picture it settled into; a roll a little larger goes
    // by the turned layer.
    const std::unique_ptr<Texture> skyTexture = SkyTexture();
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    AddBackdrop(sky, 24);
    Add("Shapes/Box", "Default", 0, {-4, 1, 0}, 1.5f);
    Add("Shapes/Disc", "fighters", 1, {6, 2.5f, 0}, 2);
    h.Step(6);  // the level backdrop settles into one picture
    const golden::Image level = canvas.Capture();
    const double levelFill = RenderSystem::Get().Stats().pixelsFilled;
    for (float degrees : {0.002f, -0.01f, 0.03f}) {
        camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, degrees));
        h.Step();
        const golden::Comparison same = golden::Compare(canvas.Capture(), level, {0, 0.f});
        EXPECT_TRUE(same.matches) << degrees << " degrees: " << same.message;
        EXPECT_EQ(RenderSystem::Get().Stats().turnedCopies, 0) << degrees;
        EXPECT_EQ(RenderSystem::Get().Stats().pixelsFilled, levelFill)
            << degrees << " degrees: the base, not copy by copy";
    }
    camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, 0.5f));
    h.Step();
    EXPECT_FALSE(golden::Compare(canvas.Capture(), level, {0, 0.f}).matches) << "half a degree shows";
    camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, 0));
}

TEST_F(Golden, AFlashOverTheWholeScreenBlendsAsAFillWouldInItsPlaceInTheDrawingOrder) {
    // A blended fill over the whole output goes by our own pass (read back, blended, written back):
    // what was drawn before shows through it as through SDL's fill, what comes after lies over it.
    // The same flash a few pixels short of the right edge is SDL's own fill: the two frames match
    // everywhere else.
    const std::unique_ptr<Texture> skyTexture = SkyTexture();
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    AddBackdrop(sky, 6);
    Add("Shapes/Disc", "fighters", 1, {4, 1, 0}, 2);
    Panel flash, over;
    flash.layer = over.layer = SortingLayers::IndexOf("UI top");
    flash.color = Color(1, 0.95f, 0.8f, 0.45f);
    over.order = 1;
    over.rect = {100, 100, 300, 200};
    over.color = Color(0.1f, 0.6f, 0.2f, 1);
    RenderSystem::Get().Register(flash);
    RenderSystem::Get().Register(over);
    auto frame = [&](float width) {
        flash.rect = {0, 0, width, Camera::kReferenceHeight};
        h.Step();
        return canvas.Capture();
    };
    frame(0);
    Settle();  // (the disc's picture made at the size it is drawn)
    const golden::Image own = frame(Camera::kReferenceWidth);
    const int copies = RenderSystem::Get().Stats().copies;
    const golden::Image sdl = frame(Camera::kReferenceWidth - 20);  // 5 canvas pixels short
    EXPECT_EQ(RenderSystem::Get().Stats().copies, copies + 1) << "only the short flash goes as a fill";
    EXPECT_EQ(WorstBesideTheRightEdge(own, sdl), 0);
    // Edges within half a pixel of the output's (the canvas's mapping rounds) are the output's:
    // the fill would cover it all, and so does our pass.
    flash.rect = {0.6f, 0.4f, Camera::kReferenceWidth - 1.1f, Camera::kReferenceHeight - 0.9f};
    h.Step();
    EXPECT_EQ(RenderSystem::Get().Stats().copies, copies) << "a hair inside is still the whole output";
    const golden::Comparison hair = golden::Compare(canvas.Capture(), own, {0, 0.f});
    EXPECT_TRUE(hair.matches) << hair.message;
    // Under the flash the sky is paler, the panel drawn after it keeps its own colour.
    EXPECT_GT(own.At(240, 135, 0), 70 + 60);
    EXPECT_EQ(own.At(40, 240, 1), 153);
    RenderSystem::Get().Unregister(flash);
    RenderSystem::Get().Unregister(over);
}

TEST_F(Golden, PicturesOfTheOutputsSizeGoOnceDrawnFramesLeaveThemUnusedAndComeBackAlike) {
    // A long roll leaves the level backdrop's base unused, a roll ended leaves the layer and its
    // base, a flash leaves its picture: each goes once kTargetIdleFrames drawn frames have not
    // used it, and the frames that need it again draw the same. A flash over a rolled frame goes
    // through the turned layer's view, holding no picture of its own.
    const std::unique_ptr<Texture> skyTexture = SkyTexture();
    Sprite sky("Sky", skyTexture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    AddBackdrop(sky, 24);
    Add("Shapes/Disc", "Default", 1, {-4, 1, 0}, 2);
    Panel mover, flash;  // the mover keeps frames drawn (a still screen draws none)
    mover.layer = flash.layer = SortingLayers::IndexOf("UI top");
    mover.color = Color(0.9f, 0.2f, 0.2f, 1);
    flash.color = Color(1, 0.95f, 0.8f, 0.45f);
    RenderSystem& rs = RenderSystem::Get();
    rs.Register(mover);
    int frame = 0;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            mover.rect = {static_cast<float>(40 + 4 * (++frame % 2)), 40, 80, 80};
            h.Step();
        }
    };
    auto roll = [&](float degrees) { camera->GetTransform().SetRotation(Quaternion::Euler(0, 0, degrees)); };
    const size_t screen = size_t{480} * 270 * 4;
    const int idle = RenderSystem::kTargetIdleFrames;
    // The backdrop settles into its base, and the picture it was drawn through across the edge
    // before that goes.
    const int settle = 8 + RenderSystem::kAcrossIdleFrames;

    step(settle);
    const golden::Image level = canvas.Capture();
    EXPECT_EQ(rs.TargetBytes(), screen) << "the level base";
    roll(3);
    step(settle);
    const golden::Image rolled = canvas.Capture();
    const size_t rolling = rs.TargetBytes();
    EXPECT_GT(rolling, 3 * screen) << "both bases, the layer and its view";

    // A flash over the rolled frame: as SDL's fill of it (a few pixels short of the right edge
    // it is one), and through the view.
    rs.Register(flash);
    flash.rect = {0, 0, Camera::kReferenceWidth, Camera::kReferenceHeight};
    step(2);  // (an even count: the mover where the captures compared have it)
    const golden::Image own = canvas.Capture();
    EXPECT_EQ(rs.TargetBytes(), rolling);
    flash.rect.width -= 20;
    step(2);
    const golden::Image sdl = canvas.Capture();
    EXPECT_EQ(WorstBesideTheRightEdge(own, sdl), 0);
    rs.Unregister(flash);

    // Rolled on: the level base goes; level again, it is drawn as before.
    step(idle);
    EXPECT_EQ(rs.TargetBytes(), rolling - screen);
    roll(0);
    step(8);
    golden::Comparison c = golden::Compare(canvas.Capture(), level, {0, 0.f});
    EXPECT_TRUE(c.matches) << "level again: " << c.message;
    // Level on: the layer and its base go; rolled again, the same turned frame.
    step(idle);
    EXPECT_EQ(rs.TargetBytes(), screen);
    roll(3);
    step(settle);
    c = golden::Compare(canvas.Capture(), rolled, {0, 0.f});
    EXPECT_TRUE(c.matches) << "rolled again: " << c.message;
    EXPECT_EQ(rs.TargetBytes(), rolling);
    roll(0);
    rs.Unregister(mover);
}

TEST_F(Golden, TheFillCountsThePixelsAFrameTouches) {
    // A still backdrop drawn from one picture touches the screen once however many layers it
    // holds; a panel faded out to nothing touches nothing; seen at all, it covers the screen.
    const std::unique_ptr<Texture> texture = SkyTexture();
    Sprite sky("Sky", texture.get(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.f);
    for (int order = 0; order < 3; ++order) {
        SceneObject* o = SceneObject::Create("Layer");
        o->GetTransform().SetLocalScale(24);  // each over the whole view
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(&sky);
        r->SetSortingOrder(order);
    }
    Panel fade;
    fade.layer = SortingLayers::IndexOf("UI top");
    fade.rect = {0, 0, 1920, 1080};
    fade.color = Color(0, 0, 0, 0);
    RenderSystem::Get().Register(fade);
    const double screen = 480.0 * 270.0;
    auto fill = [&] { return RenderSystem::Get().Stats().pixelsFilled / screen; };

    h.Step();
    EXPECT_NEAR(fill(), 3, 0.01) << "three layers drawn one by one";
    h.Step(6);
    EXPECT_NEAR(fill(), 1, 0.01) << "the backdrop from one picture";
    fade.color = Color(0, 0, 0, 0.5f);
    h.Step();
    EXPECT_NEAR(fill(), 2, 0.01) << "the panel seen";
    EXPECT_NEAR(canvas.Capture().At(240, 135, 2), 105, 2) << "half of the sky's blue";
    RenderSystem::Get().Unregister(fade);
}
