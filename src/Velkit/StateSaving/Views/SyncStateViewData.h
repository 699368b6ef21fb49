#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Above the views that open later and their flying rewards, and below the toasts.
inline constexpr int CloudSavePopupSortingOrder = 55;

/// The model of Views::SyncStatePopupView.
struct SyncStateViewData {
    Action SyncButtonCallback;
};

} // namespace velkit
