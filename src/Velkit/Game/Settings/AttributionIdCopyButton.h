#pragma once

#include "Velkit/UI/Widgets.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Shows the id by which support can find the player. A tap copies it.
class AttributionIdCopyButton : public Component {
public:
    static AttributionIdCopyButton& Create(Node& parent);

    /// Reads the stored id.
    void Initialize();
    ui::Button& Button() const { return *_copyButton; }

private:
    void Copy();

    DBString _dbAttributionId{"AttributionAppID"};
    Ref<ui::Button> _copyButton;
    Ref<AdaptiveText> _attributionIdText;
    Ref<ui::CanvasGroup> _copyBubbleCanvasGroup;
    bool _isCopiedTextVisible = false;
};

} // namespace velkit
