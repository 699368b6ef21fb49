#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/Warning/WarningData.h"
#include "engine/ui/Image.h"

#include <optional>

namespace velkit {

/// One thing at risk in a warning panel: its picture, and how much of it.
class Warning : public Component {
public:
    static Warning& Create(Node& parent, WarningType type);

    void Initalize(const WarningData& data, WarningContext context);
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void ApplyTheme(Color shadowColor) { _warningBgImg->SetTint(shadowColor); }

private:
    /// A life has none.
    std::optional<int> AmountAtRisk() const;
    Sprite IconFor(int amount) const;

    Ref<ui::Image> _warningImg;
    Ref<ui::Graphic> _warningBgImg;
    Ref<AdaptiveText> _rewardAmount;
    WarningData _data;
    WarningContext _context = WarningContext::Basic;
};

} // namespace velkit
