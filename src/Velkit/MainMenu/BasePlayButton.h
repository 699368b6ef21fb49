#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "engine/ui/Node.h"

namespace velkit {

/// The badges by which the play button warns of a hard level.
class BasePlayButton : public Component {
public:
    /// Hangs them on the button's lower edge.
    explicit BasePlayButton(ui::Node& button);

    void ShowDifficulty(LevelDifficultyType difficulty);

protected:
    /// Null for a normal level.
    Ref<ui::Node> BadgeOf(LevelDifficultyType difficulty) const;

    Ref<ui::Node> _hardObj;
    Ref<ui::Node> _superHardObj;
};

} // namespace velkit
