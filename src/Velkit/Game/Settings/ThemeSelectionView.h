#pragma once

#include "Velkit/Theme/ThemeType.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

/// One of the four looks.
struct ThemeButton {
    ThemeType Theme = ThemeType::Light;
    bool IsColored = false;
    Ref<ui::Button> ClickButton;
    /// Marks the current choice.
    Ref<Node> ButtonBorder;
};

struct ThemeSelectionViewRefs : BasePopUpViewRefs {
    std::vector<ThemeButton> ThemeButtons;
    Ref<ui::Button> SwitchButton;
};

/// Offers light or dark, with plain or coloured arrows. A choice applies at once.
class ThemeSelectionView : public BasePopUpView<ThemeSelectionViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    void Mark(ThemeType theme, bool isColored);
    void Choose(ThemeType theme, bool isColored);
    void CloseWithWhatIsBeneath();
};

} // namespace velkit
