#pragma once

#include "engine/core/Log.h"

namespace engine::Log {

/// Also sends every line to `watcher`, whatever the sink, and returns the watcher it replaces: for a harness that
/// keeps an eye on the errors. It runs under the log's lock, so it must neither log nor throw.
Sink SetWatcher(Sink watcher);

} // namespace engine::Log
