/*
 * Shows a short notice for a configured time, then closes itself and runs the callback it was
 * given. It has no button of its own, so the delayed call is what leads on to the ad.
 */
#include "Velkit/Ads/Views/AdScreenModels.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

struct AdBreakFullScreenViewConfigs {
    float AdBreakViewDuration = 0;
    RECORD_FIELDS(AdBreakViewDuration);
};

/// A moment's warning before an interstitial.
class AdBreakFullScreenView : public BaseFullScreenView<BaseFullScreenViewRefs> {
public:
    void Show(const std::any& model) override {
        BaseFullScreenView::Show(model);
        // Captured by value below, so the callback does not depend on the model outliving this
        // call.
        const Action onHide = ModelOr<AdBreakFullScreenDataModel>(model).OnHideCallBack;
        tween::DelayedCall(*this, _configs.AdBreakViewDuration, [this, onHide] {
            // Closing comes first, so the notice is already on its way out when the callback
            // starts the ad.
            Close();
            Invoke(onHide);
        });
    }

private:
    // Empty on purpose: the notice appears without an opening animation.
    void AnimateIn() override {}

    AdBreakFullScreenViewConfigs _configs = LoadConfig<AdBreakFullScreenViewConfigs>("AdBreakFullScreenViewConfigs");
};

void BuildAdBreak(ui::Node& root, BaseFullScreenViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = space::Roomy}).Wide(1200);
    widgets::Showcase(column, "common/video", 520, Color::Hex(0x5B9BFF, 0.6f));
    widgets::Headline(column, Key::Ads_Break);
    widgets::Paragraph(column, Key::Ads_BreakDescription, ink::QuietOnOverlay);
}

// No code refers to this object by name. Constructing it ties the view's id to its class and
// layout.
const ViewTemplate<AdBreakFullScreenView> Registration{Views::AdBreakView, BuildAdBreak};

} // namespace
} // namespace velkit
