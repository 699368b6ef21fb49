/*
 * Gives each event its locked picture and a light or dark background colour, chosen once from the
 * theme at construction, so another theme needs a new object.
 */
#include "Velkit/LiveOps/Buttons/LiveOpsThemeConfigs.h"

#include "Velkit/Theme/ThemeData.h"

namespace velkit {

LiveOpsThemeConfigs::LiveOpsThemeConfigs(const ThemeData& theme) {
    const auto add = [&](LiveOpsType type, const char* locked, Color light, Color dark) {
        Events.Set(type, {type, locked, theme.IsDark() ? dark : light});
    };
    add(LiveOpsType::PoolParty, "poolparty/lifebuoy", Color::Hex(0x6FD3F7), Color::Hex(0x2C8FD0));
    add(LiveOpsType::BattlePass, "common/key", Color::Hex(0xB894FF), Color::Hex(0x7A4FE0));
    add(LiveOpsType::PiggyBank, "piggy/piggy", Color::Hex(0xFFD675), Color::Hex(0xD99A2B));
}

} // namespace velkit
