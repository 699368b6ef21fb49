/*
 * Keeps a level mode's template names, and picks the level-complete one at each call, so a change
 * of meta takes effect without a new object.
 */
#include "Velkit/Level/BaseLevelViewsData.h"

#include "Velkit/Meta/Saga/SagaGatedMeta.h"

#include <utility>

namespace velkit {

BaseLevelViewsData::BaseLevelViewsData(std::string levelView, std::string levelCompleteView,
                                       std::string sagaLevelCompleteView)
    : _levelView(std::move(levelView)), _levelCompleteView(std::move(levelCompleteView)),
      _sagaLevelCompleteView(std::move(sagaLevelCompleteView)) {}

// The reference points into this object, so copy the string when calling on the temporary that
// ViewsData() returns.
const std::string& BaseLevelViewsData::LevelCompleteView() const {
    return SagaGatedMeta::Active() && !_sagaLevelCompleteView.empty() ? _sagaLevelCompleteView : _levelCompleteView;
}

} // namespace velkit
