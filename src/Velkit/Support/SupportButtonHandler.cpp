#include "Velkit/Support/SupportButtonHandler.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {

SupportButtonHandler& SupportButtonHandler::Create(Node& parent, Vec2 size) {
    // TODO(Support): one button for each channel.
    return widgets::Button(parent, "Support", Key::GameSettings_Support, Surface::Inset, {size, "icons/chat"})
        .Add<SupportButtonHandler>();
}

void SupportButtonHandler::Initialize() {
    // TODO(Support)
}

SupportButton* SupportButtonHandler::GetActiveSupportButton() const {
    // TODO(Support)
    return nullptr;
}

} // namespace velkit
