#pragma once

#include "Velkit/Meta/Saga/Map/BaseSagaLevelButtonView.h"

namespace velkit {

struct BasicSagaGatedLevelButtonViewData;

/// The level button of the sagas without stars. Levels start from the home page's play button, so a tap on it only
/// answers.
class BasicSagaLevelButtonView : public BaseSagaLevelButtonView {
public:
    static BasicSagaLevelButtonView& Create(Node& cell);

    /// The road to it is full once it is unlocked; the first level has none.
    void Show(int level, MetaSagaButtonState buttonState) override;
    void Show(const BasicSagaGatedLevelButtonViewData& viewData);
    void SetLevelForAnimation(bool canHaveFillBar) override;

private:
    void OnButtonClick() override;
};

} // namespace velkit
