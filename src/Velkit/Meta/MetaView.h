#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/UI/BaseUIView.h"
#include "engine/ui/Button.h"

namespace velkit {

/// `Overlay` is the home page's backdrop, and `ContainerRect` holds the variant's container.
struct MetaViewRefs : BaseUIViewRefs {
    Ref<ui::Button> MetaButton;
};

/// The panel behind the home page, which hosts the meta's map or world. Its model is a `LoadHomeContextType`.
class MetaView : public BaseUIView<MetaViewRefs>, public IMetaView, public IMetaWorldView {
public:
    void Show(const std::any& model = {}) override;
    void Hide() override;

    void Enable() override;
    void Disable() override;
    void SetMetaTransform(BaseMetaContainer& meta, bool state) override;
    void SetMetaButtonState(bool state) override;

    void MoveIn() override;
    void MoveOut() override;
    void UpdateBgColor() override;

    void PlayButtonClicked();
    void PlayMetaAnimation();
    void ApplyTheme(Color bgColor);
    void ShowMetaUpgradeView();
    void MetaUpgradeCompleted(LoadHomeContextType contextType);
    /// Undoes the closer look that the upgrade screen takes.
    void ZoomBack();

private:
    void InitializeButtons() override;
    BaseUIViewController& OpenWorldScreen(Views view);

    Ref<BaseMetaContainer> _metaContainerView;
    bool _metaButtonState = false;
};

namespace widgets {

/// Covers `parent`.
MetaView& MetaPanel(Node& parent);

} // namespace widgets
} // namespace velkit
