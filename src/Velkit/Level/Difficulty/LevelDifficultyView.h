#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct LevelDifficultyViewRefs : BaseFullScreenViewRefs {
    Ref<Node> HardLevelObj;
    Ref<Node> SuperHardLevelObj;
};

/// Shows a hard level's badge for a moment. It has no button.
class LevelDifficultyView : public BaseFullScreenView<LevelDifficultyViewRefs> {
public:
    void Show(const std::any& model) override;
};

} // namespace velkit
