#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Keeps the log while it lives, and prints the end of it if the test has failed.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    engine::Log::Sink _previous;
};
