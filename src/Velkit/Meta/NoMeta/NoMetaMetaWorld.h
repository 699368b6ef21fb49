#pragma once

#include "Velkit/Meta/World/BaseMetaWorld.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// The world of a game without a meta: a bar that fills by a percent at a time.
class NoMetaMetaWorld : public BaseMetaWorld {
public:
    static NoMetaMetaWorld& Create(Node& parent);

    explicit NoMetaMetaWorld(ProgressBar& bar) : _fillBar(bar), _progressText(*bar.Label) {}

    void Initialize(IMetaWorld& metaWorld) override;
    /// Shows an empty bar, whatever has been paid in.
    void LoadView() override;
    void Reset() override {}
    /// Complete once 100 percent is paid in; the bar stops at full.
    MetaWorldState UpdateMeta(int progress, int currencyObj) override;
    void StartMetaUpdate() override {}
    void EndMetaUpdate() override {}

    /// One percent more.
    void SetFillAmount();
    int Fill() const { return _fill; }

private:
    void ShowFill(int percent);

    Ref<ProgressBar> _fillBar;
    Ref<AdaptiveText> _progressText;
    int _fill = 0;
};

} // namespace velkit
