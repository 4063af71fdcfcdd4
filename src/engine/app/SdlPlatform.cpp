/*
 * Opens the SDL window and renderer, feeds SDL's events into the input state and paces the frames.
 * Open has to succeed before the frame calls, which use window_ and renderer_ unchecked.
 * PollEvents starts a frame: it empties the event queue, lets ApplyRequests carry out what the
 * game asked for, then settles hidden_ and pictureLost_, which Drawing() and PictureLost() report
 * until the next poll. WaitForNextFrame ends the frame with the sleep that pacer_ works out, or
 * with a wait for an event while the window is hidden.
 */
#include "engine/app/SdlPlatform.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/LargeBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// SDL's large blocks (pictures' pixels) in memory of their own (LargeBlocks), once a process. SDL
// may have allocated before this (a test that opened a window, its hints): those blocks are not
// ours and go back to the allocator SDL had. Not under AddressSanitizer: its allocator checks
// the pictures' blocks as it does every other.
void ServeSdlsLargeBlocks() {
#if !defined(__SANITIZE_ADDRESS__)
    // The initialiser of a local static runs on the first call alone. Were it to run again, SDL's
    // "own" functions would by then be these lambdas, and LargeBlocks would fall back on itself.
    static const bool installed = [] {
        LargeBlocks::Fallback sdl;
        // SDL's functions are read before they are replaced, and SetProcess comes before
        // SDL_SetMemoryFunctions, since the lambdas go through Process() from SDL's very next
        // allocation.
        SDL_GetMemoryFunctions(&sdl.allocate, &sdl.allocateZeroed, &sdl.reallocate, &sdl.free);
        // (Left to the process's end: SDL frees with it until then.)
        LargeBlocks::SetProcess(new LargeBlocks(sdl));
        return SDL_SetMemoryFunctions([](size_t n) { return LargeBlocks::Process()->Allocate(n); },
                                      [](size_t n, size_t size) { return LargeBlocks::Process()->AllocateZeroed(n, size); },
                                      [](void* p, size_t n) { return LargeBlocks::Process()->Reallocate(p, n); },
                                      [](void* p) { LargeBlocks::Process()->Free(p); }) == 0;
    }();
    (void)installed;
#endif
}

}  // namespace

// Takes things down in the reverse order of their making: the default cursor replaces the one in
// use before the cached ones are freed, and the renderer goes before its window. Null entries in
// cursors_ are pictures that failed to load.
SdlPlatform::~SdlPlatform() {
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [key, cursor] : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Gives up at the first failure of SDL's start, the window or both renderers. What was made by
// then stays in the members for the destructor to release.
bool SdlPlatform::Open(const AppConfig& config) {
    ServeSdlsLargeBlocks();
    // The hints come before the window and the renderer, because SDL reads them while it makes
    // those.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touch is read as touch (the primary finger drives the pointer), not as synthetic mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse direction is off too, so that one mouse press does not arrive both as a button
    // and as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
        return false;
    }
    // With high DPI allowed the drawable may have more pixels than the window has units;
    // PollEvents scales pointer positions to make up for it.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.windowWidth, config.windowHeight, flags);
    if (!window_) {
        Log::Error(std::string("SDL could not open a window: ") + SDL_GetError());
        return false;
    }
    // SDL's software renderer would hand its finished frame to an accelerated renderer to show
    // (a second copy of the frame, and that driver's memory): it goes to the window directly.
    auto plainFramebuffer = [] {
        // A value already given, by the environment for example, is left to win.
        if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    };
    // With this hint the first SDL_CreateRenderer below may itself yield the software renderer, so
    // the framebuffer hint must be in place before that call and not just before the fallback.
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && std::strcmp(asked, "software") == 0)
        plainFramebuffer();
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) {
        // No accelerated renderer: the software one is made without the vsync flag, and the pacer
        // sleeps between frames instead.
        plainFramebuffer();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("SDL could not create a renderer: ") + SDL_GetError());
        return false;
    }
    // Needs both the window and the renderer, which it asks about vsync and the display.
    ResetPacer(config.vsync);
    fixedFrames_ = config.fixedFrames;
    fixedFrameTime_ = config.fixedFrameTime;
    // SDL allocates the path, so SDL_free releases it. Without one the data folder stays as it
    // was, and Open still succeeds.
    if (char* pref = SDL_GetPrefPath("RUzevivur", "Vize")) {
        Paths::SetDataFolder(pref);
        SDL_free(pref);
    }
    return true;
}

// Searches backwards through MapKey instead of keeping a second table, so names and mapping cannot
// drift apart. The first match wins: KeyCode::A is found at c = 97, 'a', which SDL names "A".
std::string SdlPlatform::KeyName(KeyCode key) {
    // The keys that type a character have that character's code; the others have their
    // scancode's (SDL_SCANCODE_TO_KEYCODE), which needs no keyboard opened to name.
    for (int c = 1; c < 128; ++c)
        if (MapKey(c) == key) return SDL_GetKeyName(c);
    // Reaches keys outside ASCII such as arrows, function keys and modifiers: left Shift is
    // scancode 225, whose keycode MapKey knows as SDLK_LSHIFT.
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        if (const SDL_Keycode k = SDL_SCANCODE_TO_KEYCODE(sc); MapKey(k) == key) return SDL_GetKeyName(k);
    return {};
}

// Runs of keys are mapped by their offset, which needs the KeyCode values of each run to follow
// one another in SDL's order. 'c' is two past SDLK_a and becomes KeyCode::A + 2. SDL's letter
// keycodes are the lowercase ones, with or without Shift.
KeyCode SdlPlatform::MapKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL places keypad 0 after keypad 9, so the run covers 1 to 9 and 0 has its own case in the
    // switch.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        // F13 and above, media keys and the like end here, and PollEvents passes their None on to
        // OnKey as well.
        default: return KeyCode::None;
    }
}

// The sizes are read before the queue is emptied, because the pointer and finger positions below
// are converted with them.
void SdlPlatform::PollEvents(InputState& input) {
    // Drawing() tests this count against drawEvery_: with 3, frames 1 and 2 run undrawn and frame
    // 3 is drawn.
    ++polled_;
    input.BeginFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    input.OnScreenSize(w, h);
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Drawable pixels per window unit. A 1280x720 window with a 2560x1440 drawable gives 2 and 2,
    // so the mouse at (100, 10) becomes (200, 1440 - 20 = 1420). A window of no size scales by 1
    // rather than dividing by zero.
    float sx = winW > 0 ? static_cast<float>(w) / winW : 1.f, sy = winH > 0 ? static_cast<float>(h) / winH : 1.f;
    // Cleared at each poll, so a loss is reported for one frame.
    pictureLost_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: input.OnQuitRequest(); break;
            case SDL_KEYDOWN:
                // Repeats of a held key are dropped here; repeated characters still come through
                // SDL_TEXTINPUT. The Return of Alt+Return reaches the game as a key press too.
                if (!e.key.repeat) input.OnKey(MapKey(e.key.keysym.sym), true);
                // The desktop's usual fullscreen toggle.
                if (!e.key.repeat && e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))
                    input.ToggleFullscreen();
                break;
            case SDL_KEYUP: input.OnKey(MapKey(e.key.keysym.sym), false); break;
            case SDL_TEXTINPUT: input.OnText(e.text.text); break;
            case SDL_MOUSEMOTION:
                // Fingers are reported through OnTouch; a mouse event made from a touch would
                // count the same finger twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // Screen space: pixels of the drawable, origin at the bottom left.
                input.OnPointer({e.motion.x * sx, h - e.motion.y * sy});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // SDL counts left 1, middle 2, right 3, while the input state takes left 0, right
                // 1, middle 2. Further buttons move down by one: 4 becomes 3.
                int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : e.button.button - 1;
                // The position goes first, so that the press or release counts where it happened
                // and not where the last motion ended.
                input.OnPointer({e.button.x * sx, h - e.button.y * sy});
                input.OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are 0-1 of the window.
                TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // Fractions of the window scale straight to drawable pixels, without sx and sy:
                // (0.25, 0.25) of 2560x1440 is (640, 1440 - 360 = 1080).
                input.OnTouch(static_cast<int64_t>(e.tfinger.fingerId), phase,
                              {e.tfinger.x * w, h - e.tfinger.y * h});
                break;
            }
            case SDL_MOUSEWHEEL: input.OnWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
            case SDL_WINDOWEVENT:
                // A change of display counts twice: the pacer is set up again, as the new display
                // may refresh at another rate, and the test below marks the picture as lost.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.OnFocus(false);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.OnFocus(true);
                else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ResetPacer(pacer_.VsyncAsked());
                // The window system no longer holds the picture last presented.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    pictureLost_ = true;
                break;
            default: break;
        }
    }
    ApplyRequests(input);
    const bool wasHidden = hidden_;
    // Read from the window's flags rather than pieced together from events, so it holds whatever
    // order they came in. Coming back into view forces a redraw even if no expose event was sent.
    hidden_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (wasHidden && !hidden_) pictureLost_ = true;
}

// Collects what the pacer must know: the vsync wished for, the vsync the renderer claims, the
// refresh rate and whether there is a display at all. Called again whenever one of these may have
// changed.
void SdlPlatform::ResetPacer(bool vsyncAsked) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    // SDL's software renderer says it presents with vsync when asked, but never waits.
    const bool software = known && info.name && std::strcmp(info.name, "software") == 0;
    const bool claimed = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) && !software;
    // Without a display (the offscreen and dummy drivers) a present waits for no refresh: the
    // frames are paced by the target frame rate instead, so that they pass in real time.
    bool display = true;
    if (const char* driver = SDL_GetCurrentVideoDriver())
        if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) display = false;
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    // 0 stands for an unknown rate, whether the window has no display index, the query fails or
    // SDL itself reports none.
    const int refresh = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
    pacer_.Reset(vsyncAsked, claimed, refresh, display);
    // Logged after Reset, so the rate shown is the one the pacer works with, even where it had to
    // assume one.
    Log::Info(std::string("Frames: ") + (known ? info.name : "unknown") + " renderer, display at " +
              std::to_string(pacer_.RefreshRate()) + " Hz" + (refresh > 0 ? "" : " (assumed)") + ", vsync " +
              (!vsyncAsked ? "off" : claimed ? "claimed (checked against the presents)" : "not given: frames sleep"));
}

// Compares with the wish and not with what the renderer gave, so asking again for a vsync that was
// refused does nothing. After a failed change the pacer is still reset, from the flags the
// renderer then reports.
void SdlPlatform::SetVsync(bool on) {
    if (!renderer_ || on == pacer_.VsyncAsked()) return;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0)
        Log::Warning(std::string("Could not turn vsync ") + (on ? "on" : "off") + ": " + SDL_GetError());
    ResetPacer(on);
}

// Cursors are cached by path and whole-pixel hotspot: hotspots (4.7, 2.2) and (4, 2) share the key
// "path@4,2". cursors_ owns the result, so callers must not free it.
SDL_Cursor* SdlPlatform::CursorFor(const std::string& path, Vector2 hotspot) {
    std::string key = path + "@" + std::to_string(static_cast<int>(hotspot.x)) + "," +
                      std::to_string(static_cast<int>(hotspot.y));
    if (auto it = cursors_.find(key); it != cursors_.end()) return it->second;
    SDL_Cursor* cursor = nullptr;
    if (auto file = Resources::FindFile(path, {".png", ".svg"})) {
        if (SDL_Surface* s = IMG_Load(file->string().c_str())) {
            // The cursor takes its own copy of the pixels, so the surface can be freed at once. A
            // picture that does not load and a cursor that cannot be made both end in the one
            // error below.
            cursor = SDL_CreateColorCursor(s, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
            SDL_FreeSurface(s);
        }
        if (!cursor) Log::Error("Could not make a cursor of '" + path + "': " + SDL_GetError());
    } else {
        Log::Warning("Cursor: no picture at '" + path + "'");
    }
    cursors_[key] = cursor;  // failures too, so they are reported once
    return cursor;
}

// Compares the game's wishes with those last applied and calls SDL for the differences, not anew
// each frame.
void SdlPlatform::ApplyRequests(InputState& input) {
    std::string key = input.CursorPath().empty()
                          ? std::string()
                          : input.CursorPath() + "@" + std::to_string(static_cast<int>(input.CursorHotspot().x)) + "," +
                                std::to_string(static_cast<int>(input.CursorHotspot().y));
    // The key is stored before the cursor is looked up, so a picture that fails is not tried again
    // each frame; the default cursor shows in its place. An empty key asks for the default.
    if (key != cursorKey_) {
        cursorKey_ = key;
        SDL_Cursor* c = key.empty() ? nullptr : CursorFor(input.CursorPath(), input.CursorHotspot());
        SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
    }
    if (input.CursorVisible() != cursorVisible_) {
        cursorVisible_ = input.CursorVisible();
        SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    if (input.CursorConfined() != cursorConfined_ && window_) {
        // SDL lets go of the pointer while the window is in the background and takes it back.
        cursorConfined_ = input.CursorConfined();
        SDL_SetWindowMouseGrab(window_, cursorConfined_ ? SDL_TRUE : SDL_FALSE);
    }
    for (const std::string& url : input.TakeUrlRequests())
        if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Could not open " + url + ": " + SDL_GetError());
    // No value means no request; false goes back to a plain window. The desktop kind of fullscreen
    // keeps the display's resolution instead of switching its mode.
    if (auto full = input.TakeFullscreenRequest()) {
        if (SDL_SetWindowFullscreen(window_, *full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Error(std::string("Could not change to fullscreen: ") + SDL_GetError());
    }
    // Reports the window's real state on each poll, so a refused change is not mistaken for a done
    // one. The desktop kind includes the SDL_WINDOW_FULLSCREEN bit, so this one test finds both.
    input.OnFullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

// The count is made a double before dividing; whole-number division would lose the fraction of a
// second. The differences between two calls are what matter.
double SdlPlatform::Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

// A negative lastFrameStart means there was no earlier frame, and 1/120 s stands in. Otherwise the
// time is measured and not capped: starts at 10.000 and 10.016 give 0.016, and a long stall gives
// a long frame.
float SdlPlatform::FrameTime(double lastFrameStart) {
    if (fixedFrames_) return fixedFrameTime_;
    double now = Now();
    float dt = lastFrameStart < 0 ? 1.f / 120.f : static_cast<float>(now - lastFrameStart);
    return dt;
}

// After a present the back buffer's content is undefined, so each drawn frame starts from opaque
// black.
void SdlPlatform::BeginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlPlatform::Present() { SDL_RenderPresent(renderer_); }

void SdlPlatform::WaitForNextFrame(double, int targetFrameRate, bool presented) {
    if (fixedFrames_) return;  // the frames keep no time with the clock: the next one comes now
    if (hidden_) {
        // Nothing to show: sleep until something happens (a restore is an event), or a while.
        pacer_.Skipped();
        // A null event leaves what arrived in the queue for the next PollEvents. With no events, a
        // hidden window still runs about ten frames a second.
        SDL_WaitEventTimeout(nullptr, kHiddenFrameMs);
        return;
    }
    // A frame that showed nothing new has no present to wait on: it sleeps to its slot.
    const double sleep = presented ? pacer_.AfterPresent(Now(), targetFrameRate) : pacer_.AfterKeptFrame(Now(), targetFrameRate);
    // Zero or less means the next frame is already due.
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

}  // namespace engine
