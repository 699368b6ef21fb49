#pragma once

#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct LevelCompleteCelebrationViewConfigs {
    /// In seconds.
    float LevelCompleteCelebrationViewDelay = 0;

    RECORD_FIELDS(LevelCompleteCelebrationViewDelay);
};

struct LevelCompleteCelebrationViewRefs : BaseFullScreenViewRefs {
    velkit::LevelCompleteCelebrationViewConfigs LevelCompleteCelebrationViewConfigs;
};

/// The cheer between a cleared board and its result. It stays beneath the result until all views are hidden.
class LevelCompleteCelebrationView : public BaseFullScreenView<LevelCompleteCelebrationViewRefs> {
public:
    void Show(const std::any& model) override;
};

} // namespace velkit
