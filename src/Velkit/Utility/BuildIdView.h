#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Put it on a `ui::Text` to show the build's id there.
class BuildIdView : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    void Show(std::string_view id) const;
};

} // namespace velkit
