#pragma once

#include "devoptions/console/Option.h"

namespace devoptions {

/// Asks the cloud whether this device may run the developer options, and remembers the answer for six hours.
class DebugAccessValidator final : public Object {
public:
    static DebugAccessValidator& Instance() { return AppLocal<DebugAccessValidator>(); }

    Future<bool> GetDebuggerAvailability() { return StartTask(*this, Ask()); }
    /// Runs `action` on an allowed device: at once if that is known, or else when the answer comes.
    void ExecuteCommand(Action action);
    /// Whether a fresh allowance is at hand. It asks nobody.
    bool IsKnownToBeAllowed() const { return CachedResult().value_or(false); }

private:
    std::optional<bool> CachedResult() const;
    Async<bool> Ask();

    std::optional<bool> _cachedResult;
    DateTime _lastCheckTime;
};

/// `action`, behind the access check.
Action Gated(Action action);

/// A control for a number that lives as long as the application. A write is kept within the bounds, and is gated.
template <class Number> NumberOption GatedValue(Number& number, double step = 1, double min = -1e9, double max = 1e9) {
    const auto set = [&number, min, max](double value) {
        const auto kept = static_cast<Number>(Clamp(value, min, max));
        Gated([&number, kept] { number = kept; })();
    };
    return {[&number] { return static_cast<double>(number); }, set, step, min, max};
}

/// As `GatedValue`, for a number with a declared range.
template <class Number> NumberOption GatedRange(Number& number, double step, double min, double max) {
    NumberOption option = GatedValue(number, step, min, max);
    option.IsRange = true;
    return option;
}

} // namespace devoptions
