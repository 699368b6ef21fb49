#pragma once

#include "Velkit/Theme/IThemeState.h"
#include "Velkit/Warning/Warning.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"

namespace velkit {

struct WarningViewConfigs {
    /// How far the panel comes in from the right, and the host's content goes out to the left.
    int MoveDelta = 0;
    float ContainerMoveOutDuration = 0;
    float ContainerMoveInDuration = 0;
    float SpacingWith2Warning = 0;
    float Spacing = 0;

    RECORD_FIELDS(MoveDelta, ContainerMoveOutDuration, ContainerMoveInDuration, SpacingWith2Warning, Spacing);
};

struct WarningViewRefs {
    /// The panel that slides in.
    Ref<ui::Panel> Container;
    /// The row of entries.
    Ref<ui::Node> WarningViewContainer;
    Ref<AdaptiveText> WarningHeading;
    Ref<AdaptiveText> WarningText;
};

/// The panel that tells a player who is about to quit what they would lose. It takes the place of some of its host's
/// content, `other`, which the host puts back itself.
class WarningView : public Component, public IThemeState {
public:
    /// The least room it needs.
    static inline const Vec2 PanelSize{1040, 640};

    WarningView(const WarningViewRefs& refs, WarningContext context, bool canApplyTheme);

    void Initialize();
    void ShowWarning(Node& other);
    /// The same, without the slides.
    void ForceShowWarning(Node& other);
    /// From `ShowWarning` until the warning has slid into the place of `other`.
    bool IsSliding() const { return _tween.IsActive(); }
    /// For the host's `Hide`.
    void Reset();
    void UpdateView();
    void MoveIn();
    void ApplyTheme(ThemeType theme) override;

private:
    Warning& ShowEntry(const WarningData& data);
    float StartX() const { return _defaultX + static_cast<float>(_warningConfigs.MoveDelta); }

    WarningViewRefs _refs;
    WarningContext _context;
    bool _canApplyTheme;
    WarningViewConfigs _warningConfigs = LoadConfig<WarningViewConfigs>("WarningViewConfigs");
    float _defaultX = 0;
    OrderedMap<WarningType, Ref<Warning>> _warnings;
    Tween _tween;
};

namespace widgets {

/// Covers `parent`, and is hidden until it is asked for. Over a dimmed screen it is dark in both themes.
WarningView& QuitWarning(Node& parent, WarningContext context = WarningContext::Basic, bool isOverDimmer = false);

} // namespace widgets
} // namespace velkit
