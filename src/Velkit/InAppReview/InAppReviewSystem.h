#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Asks for a store review, once.
class InAppReviewSystem : public Object {
public:
    void CheckForInAppReview();
};

} // namespace velkit
