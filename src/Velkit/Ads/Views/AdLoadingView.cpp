/*
 * A plain cover with a spinner and a title, which has no button or timer here, so other code must
 * hide it.
 */
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// Covers the level while an in-game interstitial loads.
class AdLoadingView : public BaseFullScreenView<BaseFullScreenViewRefs> {
public:
    void Hide() override {
        BaseFullScreenView::Hide();
        // Leaves nothing of the container visible, so its scale has to be raised again before the
        // next show.
        _viewRefs.ContainerRect->SetLocalScale(0);
    }
};

void BuildAdLoading(ui::Node& root, BaseFullScreenViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = space::Wide}).Wide(1200);
    widgets::Spinner(column, 200);
    widgets::Title(column, Key::Ads_Loading, ink::White);
}

const ViewTemplate<AdLoadingView> Registration{Views::AdLoading, BuildAdLoading};

} // namespace
} // namespace velkit
