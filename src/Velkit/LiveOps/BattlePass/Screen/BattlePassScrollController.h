#pragma once

#include "Velkit/LiveOps/BattlePass/Screen/BattlePassBankView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassTierView.h"

namespace velkit {

/// Serves the tiers, and then the bank, as the cells of a recycling list. The pass's screen builds all its rows
/// instead, since it animates those out of view too.
class BattlePassScrollController : public Object, public ui::ListSource {
public:
    BattlePassScrollController(IBattlePassTierView& tierHandler, IBattlePassBank& bankHandler)
        : _tierHandler(tierHandler), _bankHandler(bankHandler) {}

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    ui::ListCell& GetCellView(ui::RecyclingList& list, int dataIndex) override;

private:
    bool IsBank(int dataIndex) { return dataIndex == GetNumberOfCells() - 1; }

    Ref<IBattlePassTierView> _tierHandler;
    Ref<IBattlePassBank> _bankHandler;
};

} // namespace velkit
