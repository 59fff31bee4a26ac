/*
 * The level functions pass their line and prefix to Write, which serves standard error and the
 * listeners. Fault also stores the line until TakeFaults collects it.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace orvanta {
namespace {

/// Nothing takes the faults in the shipped program, and one can recur every frame.
constexpr size_t kMostFaults = 100;

struct State {
    std::vector<Log::Listener> listeners;
    std::vector<std::string> faults;
    Log::Level consoleLevel = Log::Level::Info;
};

State& state() {
    static auto& instance = *new State;  // outlives every static that may still log
    return instance;
}

void Write(Log::Level level, const char* prefix, std::string_view line) {
    // The level limits the console alone. The explicit length is needed because a string_view need
    // not end in a null.
    if (level >= state().consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    // A listener must not call Listen from here, as growing the vector would invalidate this loop.
    for (const auto& listener : state().listeners) listener(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, "", line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, "warning: ", line); }
void Log::Error(std::string_view line) { Write(Level::Error, "error: ", line); }

void Log::Fault(std::string_view line) {
    // Past the limit a fault is no longer stored but is still logged.
    if (state().faults.size() < kMostFaults) state().faults.emplace_back(line);
    Error(line);
}

// Taking empties the store, which makes room for new faults.
std::vector<std::string> Log::TakeFaults() { return std::exchange(state().faults, {}); }
void Log::Listen(Listener listener) { state().listeners.push_back(std::move(listener)); }
void Log::SetConsoleLevel(Level level) { state().consoleLevel = level; }

}  // namespace orvanta
