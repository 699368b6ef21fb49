#pragma once

#include <string>

/// Progression, design and ad events for the game-analytics back end.
namespace velkit::AnalyticsGALogger {

void LogFirstSessionEvent();
void LevelStarted(int level);
void LevelCompleted(int level);
void LevelFailed(int level);
void LogRewardedVideoEvent(const std::string& placement);
void LogInterstitialShownEvent(const std::string& placement);

} // namespace velkit::AnalyticsGALogger
