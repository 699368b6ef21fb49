#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Tells the player, with a toast, when the device stops taking their progress: once, and again only after saving
/// has worked since. Without it a full disk would look like a game that keeps every win.
class SaveFailureNotice : public Object {
public:
    static SaveFailureNotice& Get();

    void Initialize();

    /// Long enough to read the sentence, since it comes up after a win, when the player may be looking elsewhere.
    static constexpr float ReadSeconds = 4;
};

} // namespace velkit
