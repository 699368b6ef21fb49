#pragma once

#include "Velkit/UI/BaseUIView.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

struct BlockerViewRefs : BaseUIViewRefs {};

/// An invisible sheet over the whole screen, open while `UIBlockerHandler` holds a tag.
class BlockerView : public BaseUIView<BlockerViewRefs> {};

} // namespace puzzle
