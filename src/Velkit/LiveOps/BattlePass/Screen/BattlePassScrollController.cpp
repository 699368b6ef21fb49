/*
 * Answers a recycling list by index, reading the tiers and their progress from the battle pass
 * system as cells are asked for.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassScrollController.h"

#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"

namespace velkit {

int BattlePassScrollController::GetNumberOfCells() {
    // Tiers run from 0 up to and including NumberOfTiers, and the bank adds one: 10 tiers give 12
    // cells, with the bank at index 11.
    return TheBattlePass().BattlePassAccessSystem().NumberOfTiers() + 2;
}

float BattlePassScrollController::GetCellViewSize(int dataIndex) {
    const auto& configs = BattlePassViewConfigs::Get();
    return IsBank(dataIndex) ? configs.BankHeight : configs.TierHeight;
}

ui::ListCell& BattlePassScrollController::GetCellView(ui::RecyclingList& list, int dataIndex) {
    const BattlePassAccessSystem& access = TheBattlePass().BattlePassAccessSystem();
    if (IsBank(dataIndex)) {
        auto& bank = list.TakeCell<BattlePassBankView>(BattlePassBankView::Create);
        bank.Initialize(access, _bankHandler);
        bank.ApplySeasonalTheme(TheBattlePass().ScreenLook());
        bank.Show(false, 0);
        return bank;
    }

    auto& row = list.TakeCell<BattlePassTierView>(BattlePassTierView::Create);
    row.Initialize({_tierHandler, dataIndex});
    row.ApplySeasonalTheme(TheBattlePass().ScreenLook());
    // A cell scrolled into view shows its final state at once. Initialize has to come before,
    // since the fill is measured against the tier's targets.
    row.Show(access.CurrentProgress(), access.PreviousProgress(), false, 0, false, false);
    row.ShowButtons(access.CurrentProgress(), false, 0);
    return row;
}

} // namespace velkit
