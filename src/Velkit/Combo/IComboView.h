#pragma once

namespace velkit {

/// Shows the combo count.
class IComboView {
public:
    virtual ~IComboView() = default;

    /// The combo has grown, and lasts another `comboWindow` seconds.
    virtual void UpdateCombo(int comboCount, float comboWindow) = 0;
    /// A wrong move has ended it.
    virtual void BreakCombo() = 0;
    /// Its time has run out.
    virtual void FadeComboView() {}
    virtual void LevelComplete() {}
    virtual void LevelStart() = 0;
};

} // namespace velkit
