/*
 * Passes each line to the watcher, if there is one, then to the sink, or to standard error when no
 * sink is set. One mutex guards both callbacks and stays held while they run, so lines from
 * different threads arrive one at a time, and a callback must not call back into the log.
 */
#include "engine/core/Log.h"
#include "engine/core/LogWatcher.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

std::mutex sinkLock;
Sink currentSink;
Sink currentWatcher;

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Log:
        return "";
    case LogType::Warning:
        return "warning: ";
    case LogType::Exception:
        return "exception: ";
    default:
        return "error: ";
    }
}

} // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkLock);
    return std::exchange(currentSink, std::move(sink));
}

Sink SetWatcher(Sink watcher) {
    const std::lock_guard lock(sinkLock);
    return std::exchange(currentWatcher, std::move(watcher));
}

void Write(LogType type, std::string_view line) {
    const std::lock_guard lock(sinkLock);
    if (currentWatcher) {
        currentWatcher(type, line);
    }
    if (currentSink) {
        currentSink(type, line);
    } else {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(line.size()), line.data());
    }
}

} // namespace engine::Log
