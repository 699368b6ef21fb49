#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/Slab.h"
#include "Velkit/UI/Widgets/Style.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkit {

/// A picture at the head of a pill that holds an amount. It is a button, for a counter that opens the shop.
struct CounterPill : ui::Placeable<CounterPill, ui::Button> {
    Ref<ui::Image> Icon;
    /// Lies on the icon, as the number of lives does. Empty at first.
    Ref<AdaptiveText> IconLabel;
    Ref<AdaptiveText> Value;
    /// A green plus on the icon's corner. Hidden at first.
    Ref<ui::Node> Plus;
};

/// A small coloured disc or pill, with a few characters or a glyph on it.
struct Badge : ui::Placeable<Badge, Slab> {
    void SetColor(UIColor color);

    /// One of the two is null.
    Ref<AdaptiveText> Label;
    Ref<ui::Image> Glyph;
};

/// Set `Fill->SetFillAmount(0..1)`, or tween it with `tween::Fill`.
struct ProgressBar : ui::Placeable<ProgressBar, ui::Panel> {
    void SetColor(UIColor color);
    /// Fills the bar and writes "current/total" on it.
    void SetProgress(int current, int total);

    Ref<ui::Panel> Fill;
    /// Empty at first.
    Ref<AdaptiveText> Label;
};

/// A picture with its amount across its foot.
struct RewardCell : ui::Placeable<RewardCell> {
    Ref<ui::Image> Icon;
    Ref<AdaptiveText> Amount;
};

/// Full stars over their empty places, from the left.
struct StarRow : ui::Placeable<StarRow> {
    void SetStars(int count);

    std::vector<Ref<ui::Image>> Stars;
    std::vector<Ref<ui::Image>> Places;
};

/// A card of words with a notch that points down at something.
struct SpeechBubble : ui::Placeable<SpeechBubble, Slab> {
    Ref<AdaptiveText> Label;
    Ref<ui::Node> Notch;
};

namespace widgets {

CounterPill& Counter(Node& parent, std::string_view name, Sprite icon, float width = 416);
/// Grows sideways for a longer text. Put it on a corner with `.At(Anchor::TopRight, {-16, -16}, Anchor::Center)`.
Badge& TextBadge(Node& parent, const TextData& text, UIColor color = UIColor::Blue, float height = 92);
Badge& GlyphBadge(Node& parent, Sprite glyph, UIColor color = UIColor::Green, float size = 92);
/// A red mark that bounces on its parent's top right corner; with no text, an exclamation mark.
Badge& AlertBadge(Node& parent, const TextData& text = {});
/// The mark of the chosen one in a picker: a blue ring that fills its parent, with a tick on its top right corner.
/// Every picker shows its choice so; show and hide the ring.
ui::Panel& SelectionRing(Node& parent, CornerRadii radius, float tickSize = 92);
ProgressBar& Progress(Node& parent, Vec2 size = {880, 88}, UIColor color = UIColor::Green);
/// A stopwatch and a time in a dark pill. Returns the label; its parent is the chip.
AdaptiveText& TimerChip(Node& parent, float height = 96);
RewardCell& Reward(Node& parent, Sprite icon, const TextData& amount = {}, float size = 224);
/// Arched, the middle star is larger and the others lean away from it.
StarRow& Stars(Node& parent, float starSize, bool arched = false, int count = 3);
SpeechBubble& Bubble(Node& parent, const TextData& text, float width = 800);

} // namespace widgets
} // namespace velkit
