#pragma once

#include "drive/Player.h"

namespace monkey {

/// Every coin the player holds should have been earned once, and every coin spent taken once, as the lifetime
/// ledger counts them. Says how they differ, if they do. The ledger stays on the device, so a player restored from
/// the cloud cannot be held to it.
std::optional<std::string> FindCoinMismatch(const drive::Player& game);

} // namespace monkey
