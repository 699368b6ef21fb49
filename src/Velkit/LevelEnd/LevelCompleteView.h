#pragma once

#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

class BaseLevelCompleteView;

struct LevelCompleteViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Node> LevelCompleteViewContainer;
};

/// The screen after a win. All of it is the panel that the level mode names.
class LevelCompleteView : public BaseFullScreenView<LevelCompleteViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    /// Also while the panel comes in, which is all of the screen's entrance.
    bool IsEntering() const override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void InitializeTexts() override;
    void AnimateIn() override {}

    Ref<BaseLevelCompleteView> _levelCompleteView;
};

/// Registers every panel under the name that the modes' views data give.
void RegisterLevelCompletePanels();

} // namespace velkit
