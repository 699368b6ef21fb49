/*
 * Defines the popup for a failed purchase, its layout and its registration in one place, so other
 * code reaches it by name through the UI system.
 */
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

struct PurchaseFailedViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> OkButton;
};

/// Follows every purchase that ends without its rewards, a cancelled one too.
class PurchaseFailedView : public BasePopUpView<PurchaseFailedViewRefs> {
    void InitializeButtons() override {
        OnTap(_viewRefs.CloseButton, [this] { Close(); });
        // Both buttons just close the popup; by then the purchase has already been closed in the
        // store code.
        OnTap(_viewRefs.OkButton, [this] { Close(); });
    }
};

void BuildPurchaseFailed(ui::Node& root, PurchaseFailedViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::PurchaseFailedView_Heading, {.Color = UIColor::Red});
    auto& panel = widgets::Inset(body);
    widgets::Picture(panel, "common/warning", 320);
    widgets::Paragraph(panel, Key::PurchaseFailedView_Description);
    // CloseButton is not set here, so it has to come from PopupFrame, which receives the same
    // refs.
    refs.OkButton = widgets::Button(body, "Ok", Key::Common_Okay);
}

const ViewTemplate<PurchaseFailedView> Registration{Views::PurchaseFailedView, BuildPurchaseFailed};

} // namespace
} // namespace velkit
