/*
 * Each message becomes one entry that goes to stderr and then to every registered sink. The
 * console switch and minimum level govern stderr alone, so sinks hear all levels. LogCapture is
 * such a sink, storing entries for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Object.h"

namespace engine {

namespace {
struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel minimum = LogLevel::Info;
};
LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // The context is turned into text here, so the entry stays readable after the object is gone;
    // a null or dead object gives an empty one.
    LogEntry entry{level, std::string(message), context && context->IsAlive() ? context->ToString() : ""};
    LogState& s = State();
    if (s.console && level >= s.minimum) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (in %s)\n", LevelName(level), entry.message.c_str(),
                         entry.context.c_str());
    }
    // Copy: a sink may add or remove sinks.
    auto sinks = s.sinks;
    // A sink added during this loop first hears the next message, and one removed during it may
    // still get this one.
    for (auto& [id, sink] : sinks) sink(entry);
}

void Log::Info(std::string_view m, const Object* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const Object* c) { Write(LogLevel::Error, m, c); }

// Ids count up from 1 and are not handed out again after removal, so a stale id cannot remove a
// newer sink.
int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
void Log::SetConsoleMinimumLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() : sink_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
// The sink holds this object's address, so it is taken out before the members are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const {
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}
// Level and text must match in the same entry.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace engine
