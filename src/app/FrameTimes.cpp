/*
 * Turns a stream of per-frame times into log lines. Add stores each frame in order with the index
 * of its visit; sorting and grouping wait until a report is asked for. Lines then collects the
 * groups, and Of reduces each one to its spread, turning seconds into milliseconds.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace System {

void FrameTimes::Add(const std::string& scene, bool changing, double seconds, const std::string& part) {
    // Must be read before the push below, after which the scene would always match. The very first
    // frame counts as a load.
    const bool loaded = scenes_.empty() || scenes_.back() != scene;
    std::string name = part.empty() ? scene : scene + ", " + part;
    // The full name decides, so a new part of the same scene also starts a visit. Both lists grow
    // together because a frame's visit indexes either one.
    if (names_.empty() || names_.back() != name) {
        scenes_.push_back(scene);
        names_.push_back(std::move(name));
    }
    frames_.push_back({scenes_.size() - 1, changing || loaded, seconds});
}

FrameTimes::Spread FrameTimes::Of(std::vector<double> seconds) {
    Spread s;
    s.frames = seconds.size();
    if (seconds.empty()) return s;
    std::sort(seconds.begin(), seconds.end());
    // The index is truncated and capped at the last: for 200 frames q 0.99 gives 198, the second
    // largest. The empty case has already returned, so size minus one cannot wrap.
    auto at = [&](double q) {
        return seconds[std::min(seconds.size() - 1,
                                static_cast<size_t>(q * static_cast<double>(seconds.size())))] *
               1e3;
    };
    s.p50 = at(0.5);
    s.p99 = at(0.99);
    s.largest = seconds.back() * 1e3;
    return s;
}

std::vector<FrameTimes::Visit> FrameTimes::Visits() const {
    // The fade to black runs over the scene being left: those frames belong to the change, and
    // so to the visit it leads into, with the load and the fade out (a chain of loads under one
    // cover, to the last scene of the chain).
    std::vector<std::vector<double>> steady(scenes_.size()), covered(scenes_.size());
    size_t owner = 0;
    for (size_t i = frames_.size(); i-- > 0;) {
        const Frame& f = frames_[i];
        if (!f.covered) {
            steady[f.visit].push_back(f.seconds);
            continue;
        }
        // Going backwards, the last covered frame of a run sets the owner and the earlier ones
        // keep it: covered frames of visits 0, 1 and 2 in a row all go to visit 2.
        if (i + 1 == frames_.size() || !frames_[i + 1].covered) owner = f.visit;
        covered[owner].push_back(f.seconds);
    }
    std::vector<Visit> visits;
    for (size_t v = 0; v < scenes_.size(); ++v) visits.push_back({names_[v], Of(steady[v]), Of(covered[v])});
    return visits;
}

FrameTimes::Spread FrameTimes::All() const {
    std::vector<double> s;
    for (const Frame& f : frames_) s.push_back(f.seconds);
    return Of(std::move(s));
}

FrameTimes::Spread FrameTimes::Steady() const {
    std::vector<double> s;
    for (const Frame& f : frames_)
        if (!f.covered) s.push_back(f.seconds);
    return Of(std::move(s));
}

FrameTimes::Spread FrameTimes::Covered() const {
    std::vector<double> s;
    for (const Frame& f : frames_)
        if (f.covered) s.push_back(f.seconds);
    return Of(std::move(s));
}

namespace {
std::string Text(const FrameTimes::Spread& s) {
    char line[120];
    std::snprintf(line, sizeof line, "p50 %.2f ms, p99 %.2f ms, largest %.2f ms over %zu frames", s.p50,
                  s.p99, s.largest, s.frames);
    return line;
}
}  // namespace

std::vector<std::string> FrameTimes::Lines() const {
    std::vector<std::string> lines;
    if (frames_.empty()) return lines;
    lines.push_back("Frame times (processor): " + Text(All()));
    lines.push_back("Frame times of the visits (no scene change under way): " + Text(Steady()));
    lines.push_back("Frame times of the scene changes (fades and loads): " + Text(Covered()));
    const std::vector<Visit> visits = Visits();
    for (size_t v = 0; v < visits.size(); ++v) {
        // The number printed is the visit's place in the run, so a skipped visit leaves a gap in
        // the numbering.
        if (visits[v].steady.frames + visits[v].covered.frames == 0) continue;  // passed under a cover
        std::string line =
            "  visit " + std::to_string(v + 1) + ", " + visits[v].scene + ": " + Text(visits[v].steady);
        if (visits[v].covered.frames > 0) line += "; its change " + Text(visits[v].covered);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace System
