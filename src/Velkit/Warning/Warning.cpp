/*
 * Builds one entry of a warning panel and fills it from its configuration. Create lays out the
 * backing, the picture and the corner label; Initalize has to store the data and the context
 * before Show, which reads both. Show asks the live systems for the amount anew, so calling it
 * again refreshes the entry.
 */
#include "Velkit/Warning/Warning.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

Warning& Warning::Create(Node& parent, WarningType type) {
    return Instantiate<Warning, ui::Node>(parent, NameOf(type), [](ui::Node& root, Warning& warning) {
        root.Size(264);
        warning._warningBgImg =
            ui::AddPanel(root, {.Tint = colors::Black.WithAlpha(0.3f), .Radius = ui::FullyRound}).Stretch();
        warning._warningImg = widgets::Picture(root, "common/warning", 216);
        warning._rewardAmount = widgets::OutlinedLabel(root, "", 80).At(Anchor::BottomRight, {-8, -8});
    });
}

void Warning::Initalize(const WarningData& data, WarningContext context) {
    _data = data;
    _context = context;
    Show();
}

void Warning::Show() {
    GetNode().SetActive(true);
    const std::optional<int> amount = AmountAtRisk();
    // A missing amount leaves the label blank, while an amount of 0 is written as "0".
    _rewardAmount->SetText(amount ? std::to_string(*amount) : "");
    _warningImg->SetSprite(IconFor(amount.value_or(0)));
}

std::optional<int> Warning::AmountAtRisk() const {
    switch (_data.WarningType) {
    case WarningType::Streak:
        return Systems().StreakSystem().StreakTierAtRisk();
    case WarningType::PoolParty:
        return Systems().LiveOpsSystem().ProgressAtRisk(LiveOpsType::PoolParty);
    case WarningType::BattlePass:
        return Systems().LiveOpsSystem().ProgressAtRisk(LiveOpsType::BattlePass);
    case WarningType::Lives:
        break;
    }
    return std::nullopt;
}

Sprite Warning::IconFor(int amount) const {
    const auto& icons = _data.In(_context).Icons;
    if (_data.WarningMode == WarningMode::Incremental) {
        // The amount is itself the index, held within the list: with three icons, 0 picks the
        // first, 1 the second and 5 the last.
        return icons.at(std::min(std::max(amount, 0), static_cast<int>(icons.size()) - 1)).Sprite;
    }
    const SeasonalThemeType season = Systems().SeasonalThemeSystem().CurrentTheme();
    const auto seasonal = std::ranges::find(icons, season, &WarningData::Icon::ThemeType);
    // Without an icon for the current season the first in the list serves, so the list may not be
    // empty.
    return seasonal != icons.end() ? seasonal->Sprite : icons.at(0).Sprite;
}

} // namespace velkit
