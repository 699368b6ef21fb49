#pragma once

#include "Velkit/Kit.h"

#include <variant>

/// The developer options, and the console that shows them.
namespace devoptions {
using namespace velkit;

struct ButtonOption {
    Action Run;
};

struct SwitchOption {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};

struct NumberOption {
    std::function<double()> Get;
    /// Is given values within the bounds only.
    std::function<void(double)> Set;
    /// What its two buttons add and take away.
    double Step = 1;
    double Min = -1e9;
    double Max = 1e9;
    /// A declared range, which a slider shows. Other bounds only keep what is typed sensible.
    bool IsRange = false;
};

struct TextOption {
    std::function<std::string()> Get;
};

/// One line of the console.
struct Option {
    std::string Category;
    std::string Name;
    std::variant<ButtonOption, SwitchOption, NumberOption, TextOption> Control;
};

using OptionContainer = std::vector<Option>;

} // namespace devoptions
