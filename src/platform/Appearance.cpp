/*
 * Keeps the chosen appearance in one `AppLocal` record that both functions share; it is light
 * until set.
 */
#include "platform/Appearance.h"

#include "engine/Core.h"

namespace platform {
namespace {

struct ChosenAppearance {
    Appearance Value = Appearance::Light;
};

} // namespace

void SetAppearance(Appearance appearance) {
    engine::AppLocal<ChosenAppearance>().Value = appearance;
}

Appearance CurrentAppearance() {
    return engine::AppLocal<ChosenAppearance>().Value;
}

} // namespace platform
