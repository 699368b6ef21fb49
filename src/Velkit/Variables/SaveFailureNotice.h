#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Tells the player, with a toast, when the device stops taking their progress: once, and again only after saving
/// has worked since. Without it a full disk would look like a game that keeps every win.
class SaveFailureNotice : public Object {
public:
    static SaveFailureNotice& Get();

    void Initialize();
};

} // namespace velkit
