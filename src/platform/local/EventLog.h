#pragma once

#include "platform/Service.h"

namespace platform {

/// Where a local back end keeps what it was sent: one JSON line an event, in logs/<name>.jsonl of the data folder.
/// A full file is renamed to <name>.jsonl.old, in place of the one before. On a disk with less than a megabyte free
/// events are dropped, so that the logs never take the room the saved game needs.
class EventLog {
public:
    static constexpr std::size_t MostBytes = 1 << 20;

    explicit EventLog(std::string_view name);

    /// Adds the time. Nothing is written for an application that keeps everything in memory.
    void Append(std::string_view event, const Json& parameters = {}) const;

private:
    std::string _path;
};

} // namespace platform
