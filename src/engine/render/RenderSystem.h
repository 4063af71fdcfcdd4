#pragma once
// The render system: once per frame (at system_order::Render) it clears the draw list, asks every
// registered drawable to draw, sorts the list by (sorting layer, order, submission) and, with a
// device, maps it to pixels and submits it through SDL_RenderGeometry, batched by texture and
// state. World space goes through the main camera; Screen space (the 1920x1080 reference canvas,
// origin bottom-left) through the main camera's letterboxed viewport. Headless, the sorted list
// is kept for tests.
//
// It also owns the textures and sprites loaded by resource path (they live as long as the world)
// and the registry of cameras. It is made on first use: RenderSystem::Get().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneBits.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RasterQueue;
class ScaledTextureCache;
class Sprite;
class SpriteRenderer;
class Texture;
class Transform;

struct RenderStats {
    int commands = 0;
    int vertices = 0;
    /// SDL_RenderGeometry calls of the last frame (0 headless).
    int geometryCalls = 0;
    int blurs = 0;
    /// Quads drawn as copies (the software renderer's fast path): single quads, and every quad of
    /// a run of upright ones.
    int copies = 0;
    /// Of those, the copies drawn turned or mirrored.
    int turnedCopies = 0;
    /// Copies drawn scaled across the edge of the picture drawn into, through the one picture
    /// the frame holds for them (the software renderer).
    int scaledAcross = 0;
    /// Device pixels the frame's commands cover (the fill): each triangle's area, counting the
    /// share of its bounding box inside its clip. Against the screen's area it tells how many
    /// times over a frame paints the screen. Commands drawn from one picture made of them (a
    /// still backdrop) count as that picture's copy.
    double pixelsFilled = 0;
    /// The frame showed what the last one drawn showed: nothing was drawn or presented.
    bool unchanged = false;
};

class RenderSystem final : public System {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The current world's render system, made on first use.
    static RenderSystem& Get();

    int Order() const override { return system_order::Render; }
    void Render() override;

    // Drawables draw in registration order among equal sorting keys. A drawable that is also an
    // engine object is dropped once it is destroyed, even if it never unregistered.
    void Register(Drawable& drawable);
    void Unregister(Drawable& drawable);
    bool IsRegistered(const Drawable& drawable) const;

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    /// The first enabled camera tagged "MainCamera", else the first enabled camera, or nullptr.
    Camera* MainCamera() const;

    /// The last frame's draw list, sorted (after Render).
    const DrawList& List() const { return list_; }
    const RenderStats& Stats() const { return stats_; }

    /// The screen-space canvas (1920x1080 reference pixels) in drawable pixels, origin bottom-left.
    Rect CanvasPixelRect() const;
    /// Drawable pixels per reference pixel.
    float CanvasScale() const;
    /// Reference canvas pixels to drawable pixels (origin bottom-left), and back.
    Vector2 CanvasToScreen(Vector2 canvas) const;
    Vector2 ScreenToCanvas(Vector2 screen) const;

    // ---- device ----
    /// The SDL_Renderer* in use: the app's platform's on first use, or nullptr headless.
    void* Renderer();
    /// Uses another device (golden-image tests). The textures made on the previous device lose
    /// their device copies; textures loaded by path are remade on the new one.
    void SetRenderer(void* sdlRenderer);
    /// Fills the drawable with the main camera's background colour before drawing (default on).
    void SetClearEnabled(bool enabled) { clear_ = enabled; }
    /// Whether rectangular quads (single ones, and runs of upright ones) go out as texture copies
    /// rather than triangles: by default on SDL's software renderer only (it blits far faster
    /// than it fills triangles). Elsewhere triangles are cheaper: SDL queues a copy at a time but
    /// a batch of triangles in one call (on opengl, copies made a frame of small sprites dearer
    /// to queue by more than they saved the device).
    void SetQuadCopies(std::optional<bool> copies);
    /// Whether a rolled camera's world is drawn level into a layer and turned once there
    /// (TurnedLayer) rather than picture by picture: by default on SDL's software renderer only,
    /// where each turned copy costs several upright ones; elsewhere a turn costs the device
    /// nothing.
    void SetTurnedLayer(std::optional<bool> on);
    /// The pixel format of a device that draws into a picture of its own (no window, no target):
    /// what it reads back comes in it with no conversion. A window's is asked of the window.
    void SetOutputFormat(uint32_t sdlPixelFormat) { outputFormat_ = sdlPixelFormat; }
    /// Whether a frame that would show exactly what the last frame drawn shows (the same draw
    /// list, the same pictures behind it, the same view of it) is neither drawn nor presented:
    /// a still screen then costs only the game's own update. On for the game's own window; off
    /// for a device set by SetRenderer (golden images draw every frame) unless turned on.
    void SetSkipUnchangedFrames(bool on);
    bool SkipsUnchangedFrames() const { return skipUnchanged_; }
    /// The next frame is drawn whatever it shows (the window lost its picture: exposed anew,
    /// restored, resized).
    void Redraw() { shown_.valid = false; }

    // ---- textures and sprites ----
    /// The texture of a resource path (".svg" or ".png"), cached; nullptr (logged) when missing.
    const Texture* LoadTexture(std::string_view resourcePath);
    Sprite* LoadSprite(std::string_view resourcePath);
    /// Adds a sprite made in code under a path (tests, generated content). A sprite already there
    /// is replaced for later lookups but lives on with the world: renderers may still show it.
    Sprite* PutSprite(std::string resourcePath, std::unique_ptr<Sprite> sprite);
    /// A texture owned by the caller from an SDL_Surface* (text, generated pictures), with its
    /// silhouette copy. Its size is the surface's, or the logical size given.
    std::unique_ptr<Texture> MakeTexture(std::string name, void* sdlSurface, int logicalWidth = 0,
                                         int logicalHeight = 0);
    /// Replaces the device copies of a texture made by MakeTexture with a new picture.
    void UpdateTexture(Texture& texture, void* sdlSurface);
    /// A texture with no picture (headless stand-ins, tests).
    const Texture* PutTexture(std::string name, int width, int height);
    /// The scale at which SVG pictures are first rasterised on this screen (texels per pixel of
    /// the picture's own size). A picture drawn larger is rasterised again at that size.
    float RasterScale() const;
    /// The scale a texture loaded by path is rasterised at now (1 for PNG and stand-ins).
    float TextureRasterScale(const Texture* texture) const;
    /// Whether pictures asked for at a new size during play (drawn larger, AskAhead) are
    /// rasterised on a worker thread and swapped in when ready, rather than inside the frame. On
    /// for the game's own window; off for a device set by SetRenderer (golden images must not
    /// depend on a thread's timing) unless turned on.
    void SetAsyncRasterising(bool on);
    bool AsyncRasterising() const { return async_; }
    /// Waits for the pictures being rasterised and swaps them in now.
    void FinishRasterising();
    /// The processor time the rasterising worker has spent so far, in seconds.
    double RasterSeconds() const;
    /// A zoom is coming that draws the world `factor` times larger: the world's pictures are
    /// asked for at the larger size now, so they are ready when the zoom gets there.
    void AskAhead(float factor);
    /// Frames after a scene load at which the pictures it drew are fitted to the size they were
    /// drawn at: one rasterised at least a third larger than the most any frame since the load
    /// drew it (a zoom's AskAhead counting as drawn) is rasterised again at that size (a picture
    /// of the window's scale drawn small in a figure need not keep its full-size texels). Drawn
    /// larger later, it is rasterised again larger, as any picture is.
    static constexpr int kFitFrames = 60;
    /// What the fit replaces in a frame, at most, in device bytes of the pictures it makes again
    /// (a larger one alone; the rest in the frames after): the device copies replaced are given back by
    /// opengl's driver only in the frame after (llvmpipe keeps what the frames in flight drew),
    /// so a fit that made its 18 pictures again in one frame held the old and the new of all of
    /// them (the camp's frame 61: +33 MB).
    static constexpr size_t kFitBytesPerFrame = size_t{8} << 20;
    void SetFitBytesPerFrame(size_t bytes) { fitBytesPerFrame_ = bytes; }
    /// A large picture: one drawn larger than it was made that takes at least this many texels at
    /// the size drawn is made again at that size, not at the quarter step above it; one drawn within
    /// a hundredth below its own size takes no scaled copy.
    static constexpr double kExactTexels = double{1 << 20};
    /// A large picture (kExactTexels at the size drawn) is fitted again to what it was drawn at
    /// over each run of this many frames that drew it: a camera that eases in close and back leaves
    /// it drawn smaller than it was made long after the scene's own fit. Made again when that size
    /// takes at most kRefitTexelShare of the texels it holds, on the worker, within the fit's bytes a
    /// frame; the scaled copies of the old one go when it is swapped in. One made smaller so is not
    /// made smaller again until it has been drawn larger than it is (a zoom held out and back
    /// does not make it again each time), unless a whole run drew it at one size more than a
    /// hundredth below its own (a camera at rest after an ease: drawn from a scaled copy of
    /// millions of pixels beside it, made again at each hit's punch). Small pictures keep the
    /// scene's fit alone.
    static constexpr int kRefitFrames = 60;
    static constexpr float kRefitTexelShare = 0.75f;
    /// On the software renderer, steps of the scaled copies' ladder a large picture drawn whole
    /// and upright below its size (a camera easing out) may take as itself along each axis, from
    /// the picture rasterised; and the frames at rest after which one that took any is made from
    /// its file.
    static constexpr int kStepsTaken = 2;
    static constexpr int kSteppedRefitFrames = 20;

    // ---- what the pictures take ----
    /// Pictures loaded by path belong to the scenes that ask for them (by loading or drawing
    /// them). A few frames after a scene change, those no live scene has asked for since the
    /// change are idle: they keep their device copies while the idle ones fit the budget (what
    /// comes back often comes back at no cost), the least recently used beyond it give theirs
    /// back. Those that the loads of the persistent scenes asked for are kept. A released picture
    /// is rasterised again when it is asked for: by a load, or drawn.
    static constexpr size_t kDefaultIdleBudget = size_t{16} << 20;
    static constexpr int kSettleFrames = 3;
    void SetIdleBudget(size_t bytes) { idleBudget_ = bytes; }
    /// The scenes whose objects live for the whole run (by scene name).
    void SetPersistentScenes(std::vector<std::string> names) { persistentScenes_ = std::move(names); }
    size_t IdleBudget() const { return idleBudget_; }
    /// Gives back now the device copies of every idle picture beyond the budget (after a scene
    /// change this runs by itself once the scene has settled), and the memory freed to the system.
    void ReleaseIdle() { ReleaseIdle(0, idleBudget_); }
    /// The scene of that name is coming (the fade to it has begun): the pictures it asked for on
    /// an earlier visit that were given back since are made again on the worker, so that they are
    /// ready when it loads. Its load waits for those still on the way: it never shows without them.
    void PrepareScene(std::string_view scene);
    /// The scene of that name is coming to be read and left, never shown (the boot chain reads the
    /// map's stages): from now until another scene has loaded, pictures asked for are not
    /// rasterised. A new one takes its size from its file and counts as given back, so it is made
    /// when a later scene's load asks for it, drawn, or prepared for the scene's next visit.
    /// What the next scene's own load asked for is made when that load ends. A persistent scene's
    /// pictures are wanted ready: for such a scene this does nothing.
    void LoadUnseen(std::string_view scene);
    /// The screen is covered (a fade reached black) and the scene of that name loads next: the
    /// pictures it did not ask for on earlier visits are given back now, all of them (those of a
    /// scene come back to are made again on the worker while the fade to it runs: the idle budget
    /// kept the town's into every scene left for), before its load makes its own (else the scene
    /// left keeps them until its successor has settled, and the change holds both); so are the
    /// software renderer's scaled copies, and a blur drawn under the cover makes no targets. Until it
    /// has loaded, a picture given back that is drawn (under the cover) is not made again; one its
    /// load asks for is made as the load ends: a PNG then, an SVG in the first frame that draws
    /// it, at the size drawn there, texel for pixel (the screen is black still): a picture drawn
    /// smaller than RasterScale (a figure, a backdrop) then never holds the larger texels until
    /// the fit, and one drawn much larger is made at its size rather than the quarter step above.
    /// So is one its objects ask for before that frame (as they start). One not drawn by the time
    /// the scene has settled is made at its size then.
    void CoverScene(std::string_view coming);
    /// The load after CoverScene failed and the scene left stays: what it draws is made again.
    void EndCover() { covered_ = false; }
    struct TextureUse {
        std::string path;
        std::string scene;  // the scene that last asked for it, or "persistent"
        int width = 0, height = 0;  // the picture's own size
        int texelsWide = 0, texelsHigh = 0;  // its device copy's, 0 when released
        float scale = 1, drawn = 0;  // rasterised at, and last drawn at (texels per pixel)
        size_t bytes = 0;  // the device copies (picture and silhouette)
        bool idle = false, released = false;
    };
    /// Every picture loaded by path, with what it takes on the device now.
    std::vector<TextureUse> TextureUses() const;
    /// Frames after the last one that blurred at which the frame's target and its halvings (the
    /// screen's size and a third more) are given back; made again by the next blur. The software
    /// renderer's other pictures of the output's size (a still backdrop's base at each size, the
    /// flash's, the rolled camera's layer) go once this many drawn frames have not used them.
    static constexpr int kTargetIdleFrames = 120;
    /// Drawn frames after the last that drew a scaled copy across the output's edge at which the
    /// software renderer's pictures for those copies are given back.
    static constexpr int kAcrossIdleFrames = 30;
    /// What the render targets of the frame take on the device: the blur's frame and halvings,
    /// the software renderer's still backdrops, its flash's picture and its turned layer.
    size_t TargetBytes() const;
    /// The software renderer's scaled copies: all of them, and those the last frame drew.
    size_t ScaledCopyBytes() const;
    size_t ScaledCopyBytesDrawn() const;
    /// How many times a released picture was rasterised again (tests, the breakdown).
    int Reloads() const { return reloads_; }
    /// How many times the cover handed an accelerated device a flush to let go of the pictures
    /// given back (a software device frees them at once).
    int LetGoFlushes() const;
    /// Pictures being rasterised on the worker and not swapped in yet.
    size_t RasterJobs() const { return jobs_.size(); }

private:
    struct Entry {
        Drawable* drawable;
        ObjectHandle handle;                   // empty when the drawable is no engine object
        const Transform* transform = nullptr;  // a component's
        // A sprite renderer's quad, kept in place of asking it every frame: made again only when
        // its draw version, its transform's version or the sorting layers have moved.
        const SpriteRenderer* sprite = nullptr;
        uint32_t drawVersion = 0, transformVersion = 0;
        bool made = false;     // the quad was made since it registered
        bool visible = false;  // it draws the quad
        QuadDraw quad;
    };
    struct Backend;
    /// The software renderer's scaled copies (ScaledTextureCache), nullptr elsewhere.
    ScaledTextureCache* ScaledCopies() const;

    void Submit();
    /// Whether this frame shows what the last frame drawn showed; when it does not, what it
    /// shows is kept to compare the next one with.
    bool SameAsShown();
    void DrawSprite(Entry& e, bool layersMoved);
    void CompactDrawables();
    Texture* LoadTextureFile(const std::string& path);
    /// Makes the device copies of a picture; its silhouette too when `silhouette`.
    void AttachDevice(Texture& texture, void* surface, bool silhouette = true);
    /// With the silhouette made already (it may be nullptr).
    void AttachDevice(Texture& texture, void* surface, void* silhouette, bool opaque);

    using IndexEntry = std::pair<const Drawable*, size_t>;  // a drawable and its place in drawables_
    std::vector<IndexEntry>::iterator FindIndex(const Drawable* d);
    std::vector<IndexEntry>::const_iterator FindIndex(const Drawable* d) const;

    std::vector<Entry> drawables_;
    // Sorted by address. A flat list (not a node map) keeps its storage, so renderers enabled and
    // disabled in play (particles, projectiles) register without allocating.
    std::vector<IndexEntry> drawableIndex_;
    bool drawing_ = false;
    bool dirty_ = false;  // entries were removed while drawing
    unsigned layersVersion_ = 0;  // SortingLayers' at the last frame
    std::vector<Ref<Camera>> cameras_;
    DrawList list_;
    RenderStats stats_;
    bool clear_ = true;
    std::optional<bool> quadCopies_;
    std::optional<bool> turnedLayer_;
    uint32_t outputFormat_ = 0;
    // What the last frame drawn showed: its sorted list, the pictures' serials, and the view.
    struct Shown {
        bool valid = false;
        AppendBuffer<DrawItem> items;
        AppendBuffer<DrawVertex> vertices;
        AppendBuffer<int> indices;
        AppendBuffer<uint32_t> order;
        AppendBuffer<uint64_t> serials;  // each item's picture
        std::vector<DrawRare> rare;
        std::vector<float> view;
    };
    Shown shown_;
    std::vector<float> view_;  // this frame's view, in the same form
    bool skipUnchanged_ = false;
    bool skipChosen_ = false;  // set by SetSkipUnchangedFrames: kept across devices

    void* renderer_ = nullptr;
    bool rendererChosen_ = false;
    std::unique_ptr<Backend> backend_;

    // By resource path, found from a view of it.
    std::unordered_map<std::string, std::unique_ptr<Texture>, StringHash, std::equal_to<>> textures_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>, StringHash, std::equal_to<>> sprites_;
    std::vector<std::unique_ptr<Sprite>> replacedSprites_;  // put over by PutSprite
    std::vector<std::unique_ptr<Texture>> looseTextures_;
    // Where textures loaded by path came from, and at what scale SVGs were rasterised.
    struct Source {
        std::string path;
        bool svg = false;
        float scale = 1;   // texels per reference pixel now
        float wanted = 0;  // the most a draw asked for since
        float drawnWorld = 0;   // the most a world-space draw asked for in the last frame drawn
        float drawnMost = 0;    // the most a draw (or a zoom ahead) asked for since the scene loaded
        float drawnRun = 0;     // the same, over the frames that drew it since the last refit pass
        float drawnRunLeast = 0;  // the least a frame of those asked for
        int runFrames = 0;      // those frames
        bool refitDown = false;  // made smaller by a refit pass, not drawn larger since
        // Steps down its picture is of the one rasterised (TakeSteps), across and up and down.
        int steppedAcross = 0, steppedDown = 0;
        bool Stepped() const { return steppedAcross > 0 || steppedDown > 0; }
        /// Its picture is now one rasterised from its file at `at`.
        void Rasterised(float at) {
            scale = at;
            steppedAcross = steppedDown = 0;
        }
        bool world = false;     // a draw in world space since
        uint64_t job = 0;       // a rasterisation on the worker, 0: none
        float jobScale = 0;     // at this scale
        bool jobSilhouette = false;  // with its silhouette
        uint64_t used = 0;      // the frame serial it was last asked for in (loaded, drawn)
        bool kept = false;      // a persistent scene's
        bool released = false;  // its device copies were given back
        bool atDraw = false;    // released, made at the size its first draw asks for (CoverScene)
        std::string scene;      // the scene that last asked for it
        uint64_t scenes = 0;    // every scene that asked for it, one bit each (sceneBits_)
        bool flashes = false;   // a flash or fill drew it: its silhouette is made with it
        float rasterMax = 4;    // the most it is rasterised at (its file's data-raster-max)
    };
    /// A flash or fill wants the silhouette of a picture loaded by path, which is made on first
    /// need (most pictures never flash): now, or on the worker (the pass waits for it).
    void WantSilhouette(const Texture& texture);
    /// It is asked for now (`drawn`: by a draw at that scale): stamped, and brought back when
    /// released. One waiting for its first draw is made at the size drawn, texel for pixel (not
    /// below half the size it had), when that is smaller than the size it had or larger beyond
    /// the tolerance for making it again; else at the size it had. It waits while asked for
    /// otherwise.
    void Use(const Texture& texture, Source& source, float drawn = 0);
    /// The pictures of the scene loaded that still wait for their first draw are made at the
    /// size they had, on the worker: the scene has settled without drawing them.
    void MakeUndrawn();
    void OnSceneLoaded(Scene& scene) override;
    /// ReleaseIdle, keeping also what the scenes of `keep` (bits) asked for, the idle ones within
    /// `budget`.
    void ReleaseIdle(uint64_t keep, size_t budget);
    /// Pictures given back are not made again when asked for now (LoadUnseen, CoverScene).
    bool Deferring() const { return covered_ || !unseen_.empty(); }
    /// The bit of a scene in Source::scenes (made on first need; 0 past 64 scenes: never prepared).
    SceneBits sceneBits_;
    std::string scene_;                    // the scene loaded last
    std::string unseen_;                   // the scene read and left (LoadUnseen), or ""
    bool covered_ = false;                 // CoverScene until the next load
    bool firstFrame_ = false;              // from a load under the cover to its first frame drawn
    std::vector<uint64_t> preparing_;      // the jobs PrepareScene asked for
    uint64_t serial_ = 1;        // frames drawn, plus one
    uint64_t sceneSerial_ = 0;   // the serial the last scene load began in
    uint64_t releaseAt_ = 0;     // when to release, 0: not due
    uint64_t fitAt_ = 0;         // when to fit the pictures to their drawn size, 0: not due
    std::vector<std::string> persistentScenes_;
    size_t idleBudget_ = kDefaultIdleBudget;
    int reloads_ = 0;
    std::unordered_map<const Texture*, Source> sources_;
    bool Rasterise(Texture& texture, Source& source, float scale);
    /// Asks for the picture at `scale`: on the worker when rasterising is asynchronous, else now.
    void AskFor(const Texture& texture, Source& source, float scale);
    /// The largest scale worth rasterising a picture at for `wanted` (quarter steps, or `exact`ly
    /// that; 4x, 4096 texels, and the picture's own limit).
    static float StepScale(const Texture& texture, const Source& source, float wanted, bool exact = false);
    void RerasteriseWhereDrawnLarger();
    /// On the software renderer, a large picture drawn whole and upright a step or more below its
    /// size in this frame, and nowhere larger, takes the step's scaled copy as its picture (a
    /// camera easing out held both for the rest of the ease), up to kStepsTaken steps from the
    /// picture rasterised: each is SDL's scaling of the last, a little softer. Drawn larger than
    /// it is past a hit's punch, or at rest for kSteppedRefitFrames, it is made from its file again.
    void TakeSteps();
    /// Rasterises again smaller what the frames since the scene load drew smaller (kFitFrames).
    void FitToDrawnSize();
    /// A large picture's run of kRefitFrames drawn frames is over (RerasteriseWhereDrawnLarger):
    /// made again at the size drawn when that is clearly below its own. `replaced`: the bytes
    /// the fits of this frame made again so far.
    void RefitRun(const Texture& texture, Source& source, size_t& replaced);
    /// Swaps in what the worker has finished.
    void TakeRasterised();
    // With VIZE_FRAME_TRACE=file: the time from each frame's drawing to the next one's (ms), one
    // a line, written there when the render system goes (window runs: where the slow frames are).
    std::string traceFile_;
    std::vector<float> trace_;
    double lastFrameAt_ = 0;
    bool async_ = false;
    size_t fitBytesPerFrame_ = kFitBytesPerFrame;
    bool asyncChosen_ = false;  // set by SetAsyncRasterising: kept across devices
    std::unique_ptr<RasterQueue> raster_;
    uint64_t nextJob_ = 1;
    std::unordered_map<uint64_t, const Texture*> jobs_;
};

}  // namespace engine
