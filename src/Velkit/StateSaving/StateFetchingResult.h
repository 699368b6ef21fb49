/*
 * Names the occasions for a fetch and its outcomes, and tells which outcomes mean a failed
 * restore.
 */
#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(SyncContext, SyncDuringLoading, SyncDuringGameplay);

NAMED_ENUM(StateFetchingResult, FailedConnectivity, UserDoesNotExist, FetchedFewDocuments, FetchedAllDocuments,
           UserStateFetchFailed, FullFetchFailed, FetchingCancelled, UserIdNotSet, SystemUnavailable, UpToDate);

// UserIdNotSet is not among them, so RunFetch tests for it separately.
constexpr bool IsRestoreFailed(StateFetchingResult result) {
    using enum StateFetchingResult;
    return result == FailedConnectivity || result == UserStateFetchFailed || result == FullFetchFailed ||
           result == FetchingCancelled;
}

} // namespace velkit
