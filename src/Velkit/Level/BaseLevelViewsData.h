#pragma once

#include <string>

namespace velkit {

/// The templates, by name, that a level mode brings to the HUD and to the level-complete screen.
class BaseLevelViewsData {
public:
    /// `sagaLevelCompleteView`, if given, takes the place of the plain panel under the star-gated saga.
    BaseLevelViewsData(std::string levelView, std::string levelCompleteView, std::string sagaLevelCompleteView = {});

    const std::string& LevelView() const { return _levelView; }
    const std::string& LevelCompleteView() const;

private:
    std::string _levelView;
    std::string _levelCompleteView;
    std::string _sagaLevelCompleteView;
};

} // namespace velkit
