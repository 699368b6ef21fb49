#pragma once

#include "puzzle/Puzzle.h"

namespace engine {
class Animator;
}

namespace puzzle {

/// The coin that pops out of a golden arrow as it leaves.
class GoldenArrowCoinAnimation : public Component {
public:
    /// The template.
    static GoldenArrowCoinAnimation& Create(Node& parent);

    void PlayCoinAnimation(Vec3 startPos);

private:
    Ref<Animator> _animator;
};

} // namespace puzzle
