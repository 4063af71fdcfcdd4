// Linked into every test program: tests run without a display or a sound device, and leaks are
// reported, except those inside system libraries listed in tests/lsan.supp.
#include <cstdlib>

// Shared libraries a test loads at run time (the video and sound drivers SDL opens) stay loaded to
// the end, so a leak inside one is reported with its library's name and can be matched there.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" VIZE_LSAN_SUPPRESSIONS; }

namespace {
const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
