#pragma once

#include "Velkit/Meta/Saga/Map/BaseSagaLevelButtonView.h"
#include "Velkit/Meta/Saga/Map/SagaMapContracts.h"
#include "Velkit/Meta/Saga/SagaGatedData.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// A level button that wears the stars won on its level.
class SagaLevelView : public BaseSagaLevelButtonView {
public:
    static SagaLevelView& Create(Node& cell);

    using BaseSagaLevelButtonView::Show;
    void Show(const SagaGatedLevelButtonViewData& data, ISagaLevelButton& handler);
    void ResetState() override;
    /// Drops the stars on one after another.
    void PlayStarAnimation(int stars, Action onComplete);

private:
    void OnButtonClick() override;

    Ref<StarRow> _stars;
    Ref<ISagaLevelButton> _buttonHandler;
    Scope _starTweens;
};

} // namespace velkit
