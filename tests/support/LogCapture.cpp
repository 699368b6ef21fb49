/*
 * Takes the place of the log's sink to collect its lines, and gives the former sink back when
 * destroyed.
 */
#include "support/LogCapture.h"

#include "engine/core/Strings.h"

#include <gtest/gtest.h>

using namespace engine;

LogCapture::LogCapture()
    : _previous(Log::SetSink([this](LogType, std::string_view line) { _lines.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
    if (testing::Test::HasFailure()) {
        constexpr std::size_t LinesShown = 15;
        // Subtracting the smaller size keeps the unsigned start from wrapping: 40 lines start at
        // 25, and 4 lines at 0.
        for (std::size_t i = _lines.size() - std::min(_lines.size(), LinesShown); i < _lines.size(); ++i) {
            fmt::print("  log: {:.200}\n", _lines[i]);
        }
    }
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) { return Contains(line, text); }));
}
