#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

struct InAppReviewConfig {
    /// A level index.
    int MinimumLevelToShow = 0;
    RECORD_FIELDS(MinimumLevelToShow);
};

/// Asks for a store review, until one flow has run to its end.
class InAppReviewSystem : public Object {
public:
    void CheckForInAppReview();
    void RequestReview();
    bool IsIARShown() const { return _isIARShown.GetValue(); }
    void IARShown() { _isIARShown.SetValue(true); }

private:
    Routine RunReviewFlow();

    InAppReviewConfig _config = LoadConfig<InAppReviewConfig>("InAppReviewSystem");
    DBBool _isIARShown{"IsIARShown"};
};

} // namespace velkit
