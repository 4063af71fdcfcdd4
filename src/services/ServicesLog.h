#pragma once
// The services' own lines in the game's log: the storefront decisions, the scores that would be
// uploaded and the analytics events. They are debug lines: written only while the debug switch
// of the build settings is on. Nothing in them is ever sent anywhere.

#include <string_view>

#include "engine/core/Log.h"
#include "library/ZBDebug.h"

namespace ServicesLog {

inline void Debug(std::string_view line) {
    if (RUzevivur::ZBDebug::DebugOn()) engine::Log::Info(line);
}

}  // namespace ServicesLog
