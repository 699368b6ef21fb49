#include "Velkit/InAppReview/InAppReviewSystem.h"

namespace velkit {

void InAppReviewSystem::CheckForInAppReview() {
    // TODO(Review)
}

} // namespace velkit
