/*
 * Shows the win streak as a medal and a segmented bar. The builder creates the nodes and hands
 * them to the component, which keeps references to them and reads the streak afresh at each
 * update. An update first drops the running animations, then writes the bar and the medal; when
 * animating, both start their sequences in the same scope after the same delay.
 */
#include "Velkit/UI/Widgets/PlayButtonStreakBase.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr int OverTopSortingOrder = 10;

} // namespace

void PlayButtonStreakBase::UpdateVisuals(bool animate) {
    const StreakSystem& streaks = Systems().StreakSystem();
    // Ends the sequences of an earlier update first, so that none of them can overwrite the state
    // written below.
    _animations.Reset();
    StreakSection->SetActive(streaks.IsUnlocked());
    if (streaks.IsUnlocked()) {
        UpdateFillBar(streaks.StreakCount(), animate);
        UpdateIcon(streaks.StreakCount(), animate);
    }
}

void PlayButtonStreakBase::SetStreakIcon() {
    const StreakSystem& streaks = Systems().StreakSystem();
    const auto tiersReached = std::ranges::count_if(
        streaks.StreakPowerUps(), [&](const auto& tier) { return tier.RequiredWins <= streaks.StreakCount(); });
    // The count of reached tiers is the sprite's index. With tiers at 3, 5 and 10 wins, a streak
    // of 6 gives index 2. More tiers than sprites fall back on the last sprite, so the list must
    // hold at least one.
    StreakImage->SetSprite(_config.StreakSprites.at(std::min(tiersReached, std::ssize(_config.StreakSprites) - 1)));
}

void PlayButtonStreakBase::SetStreakProgressIconsOverTop() {
    StreakSection->SetSortingOrder(OverTopSortingOrder);
}

void PlayButtonStreakBase::SetStreakProgressIconsToNormal() {
    StreakSection->SetSortingOrder(0);
}

// Writes the settled state of every segment, then, if animating, rewinds the newest one and fills
// it again. For a streak of 3 in a bar of 5, segments 0 to 2 are shown and segment 2 refills from
// empty.
void PlayButtonStreakBase::UpdateFillBar(int streak, bool animate) {
    const int segmentCount = static_cast<int>(Segments.size());
    for (int index = 0; index < segmentCount; ++index) {
        Segments[index].Icon->SetActive(index < streak);
        Segments[index].Icon->SetFillAmount(1);
        Segments[index].Lightning->SetActive(index < streak);
    }
    const bool isMax = streak >= segmentCount;
    MaxStreakParticle->SetActive(isMax);
    // A streak longer than the bar has no new segment to fill.
    if (!animate || streak < 1 || streak > segmentCount) {
        return;
    }

    const Segment newest = Segments[streak - 1];
    newest.Icon->SetFillAmount(0);
    newest.Lightning->SetActive(false);
    // The sparkles and the newest bolt wait for the fill to finish; its completion callback brings
    // them back.
    MaxStreakParticle->SetActive(false);
    tween::Sequence(_animations)
        .AppendInterval(_config.InitialDelayBeforeVisualAnims)
        .Append(tween::Fill(newest.Icon, 1, _config.StreakFillImageDuration))
        .OnComplete([this, newest, isMax] {
            newest.Lightning->SetActive(true);
            MaxStreakParticle->SetActive(isMax);
        });
}

void PlayButtonStreakBase::UpdateIcon(int streak, bool animate) {
    const auto& tiers = Systems().StreakSystem().StreakPowerUps();
    // A punch cut short by the reset can leave the medal enlarged, so its scale is restored on
    // both paths.
    StreakImage->SetLocalScale(_config.StreakImageDefaultScale);
    // Relies on tiers sorted by wins. With tiers from 3 to 10, streaks of 2 or 11 set the sprite
    // at once, while 4 still punches although its sprite is unchanged. When punching, the sprite
    // is swapped at the peak.
    if (!animate || tiers.empty() || streak < tiers.front().RequiredWins || streak > tiers.back().RequiredWins) {
        SetStreakIcon();
        return;
    }
    tween::Sequence(_animations)
        .AppendInterval(_config.InitialDelayBeforeVisualAnims)
        .Append(tween::Scale(StreakImage, _config.StreakImagePunchScale, _config.StreakImagePunchScaleDuration))
        .AppendCallback([this] { SetStreakIcon(); })
        .Append(tween::Scale(StreakImage, _config.StreakImageDefaultScale, _config.StreakImagePunchScaleDuration));
}

PlayButtonStreakBase& widgets::StreakBadge(Node& parent) {
    auto& root = ui::Box(parent, "StreakBadge").Size(560, 150);
    auto& badge = root.Add<PlayButtonStreakBase>();
    auto& section = ui::Box(root, "Streak").Stretch().Hidden();
    badge.StreakSection = section;

    auto& bar = AddSlab(section, Surface::Card, {.Radius = ui::FullyRound, .Lip = 10}).Stretch({48, 20, 0, 16});
    auto& segments = ui::Row(bar.Face(), {.Gap = 10}).Stretch({112, 20, 24, 20});
    const auto& tiers = Systems().StreakSystem().StreakPowerUps();
    const FaceColors blue = BaseButtonConfigs::Of(UIColor::Blue).TopColor;
    // One segment for each win up to the last tier, and none without tiers. The count is fixed
    // here; later updates only show or hide what was built.
    for (int win = 0; win < (tiers.empty() ? 0 : tiers.back().RequiredWins); ++win) {
        auto& place = Plate(segments, Role::Faint).FillWidth().FillHeight();
        auto& fill = ui::AddPanel(place, {.Gradient = {blue.Top, blue.Bottom}, .Radius = ui::FullyRound});
        badge.Segments.push_back({fill.Stretch().Hidden(), Picture(place, "icons/bolt", 48).Hidden()});
    }

    auto& medal = ui::Box(section, "Medal").Size(150).At(Anchor::Left);
    badge.StreakImage = Picture(medal, "common/streak_0", 150);
    badge.MaxStreakParticle = Sparkles(medal, 200).Hidden();
    return badge;
}

} // namespace velkit
