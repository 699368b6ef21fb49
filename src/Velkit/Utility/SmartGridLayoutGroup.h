#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/layout/GridLayout.h"

namespace velkit {

/// A grid that centres an incomplete last row: `node.Add<SmartGridLayoutGroup>(options).Install()`.
class SmartGridLayoutGroup : public ui::GridLayout {
public:
    using GridLayout::GridLayout;

protected:
    void ArrangeItems(ui::Axis axis, Items items) override;

private:
    void AlignLastRow(Items row);
};

} // namespace velkit
