#include "Velkit/Meta/NoMeta/NoMeta.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/IMetaView.h"
#include "engine/ui/Node.h"

namespace velkit {
namespace {

class NoMetaContainer : public BaseMetaContainer {
public:
    void Initialize() override {}
    void ApplyTheme(ThemeType /*theme*/) override {}
    void PlayButtonClicked() override { Systems().MetaSystem().PlayButtonClicked(); }
};

} // namespace

void NoMeta::LoadMeta(IMetaView& metaView, bool canPlayAnim) {
    BaseMeta::LoadMeta(metaView, canPlayAnim);
    metaView.Disable();
    metaView.SetMetaButtonState(false);
    metaView.SetMetaTransform(GetMetaContainer(), false);
}

IMetaUpgrade& NoMeta::GetMetaUpgradeSystem(IMetaUpgradeView* /*view*/) {
    // TODO(OtherMetas): it is its own upgrade system, with a world and a home page of its own.
    throw InvalidOperationError("There is nothing to upgrade");
}

BaseMetaContainer& NoMeta::CreateContainer(Node& parent) {
    return ui::Box(parent, "NoMeta").Add<NoMetaContainer>();
}

} // namespace velkit
