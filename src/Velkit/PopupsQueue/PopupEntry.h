#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/Views.h"

#include <optional>

namespace velkit {

/// A popup that waits for its turn at home.
struct PopupEntry {
    /// Opens the popup, which calls ExecutePopupsQueue when it closes, or at once if it decides not to open.
    Action PopupAction;
    std::optional<Views> ViewType;
    /// Smaller comes first.
    int Priority = 0;
};

} // namespace velkit
