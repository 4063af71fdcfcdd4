#pragma once
// FrameTimes: the frames' processor times of a run, for the developer option (--dev-frame-times).
// A scene change's frames (the fade to black, the load, the fade out over the new scene's first
// frames) make the pictures of the scene coming and hold its load: they are kept apart from the
// frames of the visit itself, so that a run reads both how smooth a scene plays and what its
// change costs. A visit is the run of frames with one active scene and one part of it shown (a
// menu over it, say).

#include <cstddef>
#include <string>
#include <vector>

namespace System {

class FrameTimes {
public:
    /// Milliseconds over some frames: the median, the 99th percentile and the largest.
    struct Spread {
        size_t frames = 0;
        double p50 = 0, p99 = 0, largest = 0;
    };
    struct Visit {
        std::string scene;
        Spread steady;   // the frames with no scene change under way
        Spread covered;  // the change's frames that ended in this scene: its load, its fade out, the fade
                         // away from it
    };

    /// One frame: the active scene after it, whether a scene change was under way (a frame
    /// that loaded a scene always is), its processor time in seconds and the part of the scene
    /// shown, if it is to be told apart (opening it starts a visit, not a change).
    void Add(const std::string& scene, bool changing, double seconds, const std::string& part = {});

    std::vector<Visit> Visits() const;
    Spread All() const;
    Spread Steady() const;
    Spread Covered() const;
    /// The log's lines: the whole run, its steady frames and its changes, then each visit.
    std::vector<std::string> Lines() const;

    static Spread Of(std::vector<double> seconds);

private:
    struct Frame {
        size_t visit;
        bool covered;
        double seconds;
    };
    std::vector<std::string> scenes_;  // each visit's scene, in order
    std::vector<std::string> names_;   // and its name in the log (the scene, and the part shown)
    std::vector<Frame> frames_;
};

}  // namespace System
