#pragma once
// FramePacer: how a frame ends on a device. Where the renderer really presents in step with the
// display, the present is the wait and nothing more is done. Where it only says so (SDL's
// software renderer, drivers that ignore the swap interval), or where vsync is off, the frame
// sleeps until its slot: at the display's refresh rate when vsync was asked for, at the game's
// target frame rate when it was not (never faster than the target either way). It never spins.
//
// Whether vsync is real is judged from the presents themselves: over every run of kJudged frames
// the median time between presents must be at least kTrusted of the display's period. A run of
// slow frames (a scene loading) cannot make it trusted for good: each run is judged again, and
// once found false it stays false for this renderer and setting.
//
// Times are seconds on any steady clock; the pacer only computes, the platform sleeps.

#include <array>

namespace engine {

class FramePacer {
public:
    static constexpr int kJudged = 30;
    static constexpr double kTrusted = 0.75;
    static constexpr int kAssumedRefreshRate = 60;

    /// A new renderer or setting. `vsyncAsked`: the player wants vsync; `vsyncClaimed`: the
    /// renderer says it gives it; `refreshRate`: the display's in Hz (0 or less: unknown, 60 is
    /// assumed); `display`: there is a display at all (offscreen drivers pace to the target).
    void Reset(bool vsyncAsked, bool vsyncClaimed, int refreshRate, bool display = true);
    /// Called after each present at `now`: the seconds to sleep before the next frame (0: none).
    double AfterPresent(double now, int targetFrameRate);
    /// Called after a frame that was drawn but not presented, since it showed nothing new: there
    /// is no present to wait on, so it sleeps to its slot at the display's rate (or the target,
    /// when lower or with no display). The next present's gap spans it and is not judged.
    double AfterKeptFrame(double now, int targetFrameRate);
    /// A frame that was not presented (the window hidden): the next present starts a new slot
    /// and is not judged against the last one.
    void Skipped() { last_ = -1; slot_ = -1; }

    /// Vsync is asked for, claimed, and not (yet) found false.
    bool VsyncTrusted() const { return asked_ && claimed_; }
    bool VsyncAsked() const { return asked_; }
    int RefreshRate() const { return refresh_; }
    /// Frames per second the sleeps pace to now (0: none, vsync paces).
    double PaceRate(int targetFrameRate) const;

private:
    double SleepToSlot(double now, double rate);
    bool asked_ = true, claimed_ = false, display_ = true;
    int refresh_ = kAssumedRefreshRate;
    double last_ = -1;  // the previous present
    double slot_ = -1;  // when the current frame's slot began
    std::array<double, kJudged> intervals_{};
    int judged_ = 0;
};

}  // namespace engine
