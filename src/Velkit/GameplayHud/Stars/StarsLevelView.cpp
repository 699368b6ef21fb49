/*
 * Keeps a row of stars in step with the star system's count. Stars are built as needed and reused
 * from level to level, with those past the count left hidden.
 */
#include "Velkit/GameplayHud/Stars/StarsLevelView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"

namespace velkit {

StarsLevelView& StarsLevelView::Create(Node& parent) {
    return ui::Row(parent, {.Gap = 12}).Named("Stars").Add<StarsLevelView>();
}

void StarsLevelView::Initialize() {
    MakeStars(_viewConfigs.InitialStars);
    Systems().LevelSystem().StarMode().StarSystem().SetStarView(*this);
}

void StarsLevelView::MakeStars(int count) {
    // Only ever adds, so a repeated call with the same or a smaller count does nothing.
    while (std::ssize(_stars) < count) {
        auto& node = ui::Box(GetNode(), fmt::format("Star{}", _stars.size() + 1));
        _stars.emplace_back(node.Add<StarsView>(node, 160))->Initialize(_viewConfigs);
    }
}

void StarsLevelView::Show() {
    // Read, not calculated: the calculation also records the level's result.
    const int count = Systems().LevelSystem().StarMode().StarSystem().RemainingStars();
    MakeStars(count);
    for (int index = 0; index < count; ++index) {
        _stars[index]->Show();
    }
}

void StarsLevelView::Hide() {
    for (const auto& star : _stars) {
        star->Hide();
    }
}

void StarsLevelView::ApplyTheme(ThemeType /*theme*/) {
    for (const auto& star : _stars) {
        star->ApplyTheme();
    }
}

void StarsLevelView::AddStars(int remainingStars) {
    // Starts from the first star, so those still lit pulse along with the ones that return.
    for (int index = 0; index < remainingStars && index < std::ssize(_stars); ++index) {
        _stars[index]->StarGained();
    }
}

void StarsLevelView::DeductStars(int remainingStars) {
    // A wrong move may cost more than one.
    for (int index = std::max(remainingStars, 0); index < std::ssize(_stars); ++index) {
        // With five lit and three remaining, the fourth and fifth fall. Stars that are hidden or
        // already falling are passed over, so a fall isn't restarted.
        if (_stars[index]->IsStarActive()) {
            _stars[index]->StarLost();
        }
    }
}

} // namespace velkit
