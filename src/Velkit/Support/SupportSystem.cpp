#include "Velkit/Support/SupportSystem.h"

namespace velkit {

void SupportSystem::PreInitialize() {
    // TODO(Support)
}

void SupportSystem::Initialize() {
    // TODO(Support)
}

} // namespace velkit
