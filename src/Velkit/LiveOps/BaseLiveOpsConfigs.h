#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Remote/BaseRemoteData.h"

namespace velkit {

class BaseLiveOpsButton;

/// The settings that every event has.
struct BaseLiveOpsConfigs {
    /// The remote record overwrites it.
    int UnlockingLevel = 0;
    /// Lower comes first.
    int Priority = 0;
    /// Seconds.
    int EventDuration = 0;
    RECORD_FIELDS(UnlockingLevel, Priority, EventDuration);

    /// Set by the event's constructor.
    Template<BaseLiveOpsButton> LiveOpsMainMenuButton;
};

/// An event's remote defaults are written with the fields of every remote record first.
struct BaseLiveOpsRemoteData : BaseRemoteData {
    int UnlockingLevel = 0;
    RECORD_FIELDS(UserTag, ExperimentName, UnlockingLevel);
};

/// The texts that the shared screens take from an event.
struct BaseLiveOpsTextsData : BaseTextsData {
    TextData JoinInfoTextData;
    TextData InfoProgressTextData;

    std::string JoinInfoText() const { return GetLocalizedString(JoinInfoTextData); }
    std::string InfoStep1Text() const { return GetLocalizedString(InfoProgressTextData); }
};

/// The base of every event's view model.
struct BaseLiveOpsData {};

} // namespace velkit
