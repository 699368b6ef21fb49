#pragma once

#include "Velkit/MainMenu/NoMeta/CounterDigit.h"

namespace velkit {

/// A level's number in columns that roll one by one, laid out from the right. A number with more digits than there are
/// columns shows its last ones.
class LevelNumberDigitAnimationController : public Component {
public:
    const NoMetaMainMenuViewConfigs& Configs() const { return _noMetaViewConfigs; }
    /// Left to right.
    void AddDigitColumn(CounterDigit& column) { _digitColumns.emplace_back(column); }
    /// Shrinks `row`, which holds the columns, for a number with more digits than `digitsAtFullSize`.
    void FitInto(Node& row, int digitsAtFullSize) {
        _row = row;
        _digitsAtFullSize = digitsAtFullSize;
    }
    /// Sets the active level's number at once.
    void Show();
    /// Rolls to the active level's number.
    void UpdateLevelNumber();
    void SetLevel(int level, bool animate);
    int Level() const { return _levelCount; }
    bool IsSet() const { return _isSet; }

private:
    NoMetaMainMenuViewConfigs _noMetaViewConfigs = LoadConfig<NoMetaMainMenuViewConfigs>("NoMetaMainMenuViewConfigs");
    std::vector<Ref<CounterDigit>> _digitColumns;
    Ref<Node> _row;
    int _digitsAtFullSize = 0;
    int _levelCount = 0;
    bool _isSet = false;
};

} // namespace velkit
