/*
 * Holds one function per app that supplies the level; Read calls it afresh each time, and gives
 * nullopt while none is set.
 */
#include "publisher/analytics/AdAnalyticsLevel.h"

namespace publisher::AdAnalyticsLevel {
namespace {

struct Source {
    std::function<int()> Level;
};

} // namespace

void SetSource(std::function<int()> level) {
    AppLocal<Source>().Level = std::move(level);
}

std::optional<int> Read() {
    const auto& level = AppLocal<Source>().Level;
    return level ? std::optional(level()) : std::nullopt;
}

} // namespace publisher::AdAnalyticsLevel
