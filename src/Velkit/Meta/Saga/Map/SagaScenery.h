#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Image.h"

namespace velkit {

/// The faint arrow that lies beside a level on the map.
class SagaScenery : public ui::Placeable<SagaScenery, ui::Image> {
public:
    static SagaScenery& Create(Node& cell);

    /// A level always gets the same arrow in the same place.
    void Show(int level);
};

} // namespace velkit
