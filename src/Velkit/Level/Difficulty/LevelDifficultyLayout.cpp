/*
 * Builds the two badges of the difficulty screen and ties the builder to the view's name. Both
 * badges are built together, and the view later turns one on, which starts its stamp animation
 * through OnEnable.
 */
#include "Velkit/Kit.h"
#include "Velkit/Level/Difficulty/LevelDifficultyView.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/UI/UIColor.h"
#include "Velkit/UI/ViewTemplate.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

#include <string_view>

namespace velkit {

namespace {

/// Lands its node like a stamp whenever that appears.
class StampIn : public Component {
    void OnEnable() override {
        // An earlier tween may still be running, and two would fight over the scale.
        tween::Kill(GetNode());
        // Set back at each appearance; otherwise a second showing would start at full size and the
        // badge would not grow.
        GetNode().SetLocalScale(0.3f);
        tween::Scale(GetNode(), 1.0f, 0.35f).Ease(Ease::OutBack).Unscaled();
    }
};

ui::Node& AddBadge(Node& parent, std::string_view name, Sprite emblem, const TextData& text, UIColor color,
                   Color light) {
    auto& badge = ui::Box(parent, name).Size(1200, 1000);
    auto& showcase = ui::Box(badge, "Emblem").Size(720).At(ui::Anchor::Center, {0, 200});
    widgets::Showcase(showcase, emblem, 720, light);
    auto& ribbon = ui::Box(badge, "Ribbon").At(ui::Anchor::Center, {0, -260});
    widgets::Banner(ribbon, text, color, {1080, 240});
    // Added to the badge itself, so the emblem and the ribbon scale as one.
    badge.Add<StampIn>();
    return badge;
}

void BuildLevelDifficulty(ui::Node& root, LevelDifficultyViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs);
    // The view switches these nodes through the refs, so both must be set here.
    refs.HardLevelObj =
        AddBadge(content, "Hard", "difficulty/hard", Key::Common_HardLevel, UIColor::Red, Color::Hex(0xFF7A85, 0.6f));
    refs.SuperHardLevelObj = AddBadge(content, "SuperHard", "difficulty/super_hard", Key::Common_SuperHardLevel,
                                      UIColor::Purple, Color::Hex(0xB084FF, 0.6f));
}

// Nothing here uses this object again; it exists for what its constructor does with the name and
// the builder.
const ViewTemplate<LevelDifficultyView> Registration{Views::LevelDifficultyView, BuildLevelDifficulty};

} // namespace

} // namespace velkit
