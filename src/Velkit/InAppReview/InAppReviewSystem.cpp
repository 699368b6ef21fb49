/*
 * Runs the store's review flow as a coroutine once the player has unlocked enough levels, and
 * saves a mark when it has finished.
 */
#include "Velkit/InAppReview/InAppReviewSystem.h"

#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "platform/IStoreReview.h"

namespace velkit {

void InAppReviewSystem::CheckForInAppReview() {
    if (!IsIARShown() && Systems().LevelSystem().MaxUnlockedLevel() >= _config.MinimumLevelToShow) {
        RequestReview();
    }
}

// Starts the flow without looking at the saved mark or the level.
void InAppReviewSystem::RequestReview() {
    Systems().CRRunnerSystem().StartCR(*this, RunReviewFlow());
}

Routine InAppReviewSystem::RunReviewFlow() {
    auto& store = platform::Service<platform::IStoreReview>();
    try {
        const std::string token = co_await store.RequestReviewFlow();
        co_await store.LaunchReviewFlow(token);
        // Reached only when neither await has thrown.
        IARShown();
    } catch (const std::runtime_error&) {
        // The next win tries again.
    }
}

} // namespace velkit
