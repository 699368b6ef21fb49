/*
 * Shows a placeholder on creation and swaps it for the build's id at start; without build info the
 * placeholder stays.
 */
#include "Velkit/Utility/BuildIdView.h"

#include "Velkit/Utility/BuildRuntimeInfo.h"
#include "engine/ui/Text.h"

namespace velkit {

void BuildIdView::OnCreate() {
    Show("***");
}

void BuildIdView::OnStart() {
    if (const BuildRuntimeInfo* info = BuildRuntimeInfo::Instance()) {
        Show(info->BuildId);
    }
}

void BuildIdView::Show(std::string_view id) const {
    dynamic_cast<ui::Text&>(GetNode()).SetContent(fmt::format("Build ID: {}", id));
}

} // namespace velkit
