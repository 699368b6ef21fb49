/*
 * Spreads a level's number over the digit columns and scales their row to fit. Show and
 * UpdateLevelNumber both read the active level and pass it to SetLevel, the first without a roll
 * and the second with one.
 */
#include "Velkit/MainMenu/NoMeta/LevelNumberDigitAnimationController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"

namespace velkit {

void LevelNumberDigitAnimationController::Show() {
    SetLevel(Systems().LevelSystem().ActiveLevelForView(), false);
}

void LevelNumberDigitAnimationController::UpdateLevelNumber() {
    SetLevel(Systems().LevelSystem().ActiveLevelForView(), true);
}

void LevelNumberDigitAnimationController::SetLevel(int level, bool animate) {
    _levelCount = level;
    _isSet = true;
    const std::string text = std::to_string(level);
    const auto columns = std::ssize(_digitColumns);
    for (std::ptrdiff_t column = 0; column < columns; ++column) {
        CounterDigit& digit = *_digitColumns[column];
        // Lines the text up with the last column. With four columns, "57" gives -2, -1, 0 and 1,
        // so the first two stay empty; "12345" gives 1 to 4 and shows 2345.
        const std::ptrdiff_t character = std::ssize(text) + column - columns;
        if (character < 0) {
            // Blank, so that it rolls its first digit in from nothing.
            digit.SetDigit("", false);
            digit.GetNode().SetActive(false);
        } else {
            digit.GetNode().SetActive(true);
            // A column whose character stays the same does not move: from 129 to 130 only the last
            // two roll.
            digit.SetDigit(std::string_view(text).substr(character, 1), animate);
        }
    }
    if (_row) {
        const auto shown = static_cast<float>(std::min(std::ssize(text), columns));
        // With room for three digits, four are scaled to 0.75, while one or two stay at 1 instead
        // of growing.
        _row->SetLocalScale(std::min(static_cast<float>(_digitsAtFullSize) / shown, 1.0f));
    }
}

} // namespace velkit
