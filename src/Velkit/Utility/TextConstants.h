/*
 * Holds the texts as inline compile-time constants, so that many source files can include them
 * without clashing definitions.
 */
#pragma once

#include <array>

/// Fixed English texts of the level-end and life-loss screens.
namespace velkit::TextConstants {

inline constexpr const char* LevelComplete = "LEVEL COMPLETE";
// The {0} is a placeholder, so this text must go through a formatter before it is shown.
inline constexpr const char* LevelCompleteLevelText = "LEVEL {0}";
// The array's length is deduced from the list, so phrases can be added or removed freely as long
// as users take the bound from size().
inline constexpr std::array LevelCompleteAffirmations{
    "Nice Job!", "Great Work!", "Well Done!",    "You Did It!", "Awesome!", "Fantastic!",
    "Amazing!",  "Incredible!", "Unbelievable!", "Impressive!", "Superb!",  "Excellent!",
};
inline constexpr const char* Continue = "CONTINUE";
inline constexpr const char* Next = "NEXT";
inline constexpr const char* Claim = "CLAIM";
inline constexpr const char* Home = "HOME";
inline constexpr const char* LevelFail = "LEVEL FAILED";
inline constexpr const char* Retry = "RETRY";
inline constexpr const char* LiveDeductionRestartLevelText = "Restart";
inline constexpr const char* LiveDeductionHomeText = "Quit Game";
inline constexpr const char* TapToStart = "TAP TO START";

} // namespace velkit::TextConstants
