#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Image.h"

namespace velkit {

struct StreakBaseViewConfigs {
    /// The first is for no tier; then one for each tier.
    std::vector<Sprite> StreakSprites;
    float InitialDelayBeforeVisualAnims = 0;
    float StreakImageDefaultScale = 1;
    float StreakImagePunchScale = 1;
    float StreakImagePunchScaleDuration = 0;
    float StreakFillImageDuration = 0;

    RECORD_FIELDS(StreakSprites, InitialDelayBeforeVisualAnims, StreakImageDefaultScale, StreakImagePunchScale,
                  StreakImagePunchScaleDuration, StreakFillImageDuration);
};

/// The streak badge on the play button: the tier's medal, and a bar with a segment for each win.
class PlayButtonStreakBase : public Component {
public:
    struct Segment {
        Ref<ui::FilledGraphic> Icon;
        Ref<Node> Lightning;
    };

    /// Animate when the streak has just grown.
    void UpdateVisuals(bool animate);
    void SetStreakIcon();
    /// Draws the badge over an overlay, for the streak's own animations.
    void SetStreakProgressIconsOverTop();
    void SetStreakProgressIconsToNormal();

    Ref<ui::Node> StreakSection;
    Ref<ui::Image> StreakImage;
    std::vector<Segment> Segments;
    Ref<Node> MaxStreakParticle;

private:
    void UpdateFillBar(int streak, bool animate);
    void UpdateIcon(int streak, bool animate);

    StreakBaseViewConfigs _config = LoadConfig<StreakBaseViewConfigs>("StreakBaseViewConfigs");
    Scope _animations;
};

namespace widgets {

/// The whole badge, 560 by 150 units, at the centre of `parent`. Hidden until `UpdateVisuals` finds the streak
/// unlocked.
PlayButtonStreakBase& StreakBadge(Node& parent);

} // namespace widgets
} // namespace velkit
