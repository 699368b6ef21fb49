#pragma once

#include "Velkit/Currency/CurrencyType.h"
#include "Velkit/Kit.h"

namespace velkit {

/// The currency that a level pays.
struct RewardData {
    velkit::CurrencyType CurrencyType = velkit::CurrencyType::Cash;
    float RewardAmount = 0.0f;

    RECORD_FIELDS(CurrencyType, RewardAmount);
};

} // namespace velkit
