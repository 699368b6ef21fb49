#pragma once

namespace platform {

/// Whether the system's own sheets (a purchase, a rating, a permission) are drawn light or dark. A phone lets an app
/// choose this for its own windows; the game chooses it to match its theme. Sheets opened afterwards follow it.
enum class Appearance { Light, Dark };

void SetAppearance(Appearance appearance);
Appearance CurrentAppearance();

} // namespace platform
