#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The model of Views::SyncStatePopupView.
struct SyncStateViewData {
    Action SyncButtonCallback;
};

} // namespace velkit
