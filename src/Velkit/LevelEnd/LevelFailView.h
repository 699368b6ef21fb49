#pragma once

#include "Velkit/LevelEnd/LevelEndView.h"
#include "Velkit/Lives/LivesPanelView.h"

namespace velkit {

struct LevelFailViewRefs : LevelEndViewRefs {
    Ref<Node> LimitedLivesObject;
    Ref<Node> InfiniteLivesObject;
    Ref<LivesPanelView> LivesPanel;
};

/// Shown when a revive is declined: try again, if a life is left, or go home.
class LevelFailView : public LevelEndView<LevelFailViewRefs>, public ILivesPanelHandler {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void NextButtonClicked() override;
    void HomeButtonClicked() override;
    void LoadHomeView() override;
};

} // namespace velkit
