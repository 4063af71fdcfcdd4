#pragma once
// TutorialGate: the one answer to "is the scripted tutorial running?" for the parts that only
// hide while it runs (the one-time hints, the lost children). The installer provides the query;
// until one is provided the answer is "not running".

namespace TutorialGate {

using Query = bool (*)();

namespace detail {
inline Query query = nullptr;  // wiring, not run state
}

inline void Provide(Query query) { detail::query = query; }
inline bool Running() { return detail::query && detail::query(); }

}  // namespace TutorialGate
