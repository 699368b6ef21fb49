/*
 * Builds the small status widgets and holds the methods that update them afterwards. A builder
 * adds its parts from back to front, so the order of calls decides what covers what, and keeps
 * references to those that change. `SetColor`, `SetProgress` and `SetStars` work through these
 * references and create nothing, so they need a widget whose parts are already in place.
 */
#include "Velkit/UI/Widgets/Indicators.h"

#include "Velkit/UI/Widgets/Labels.h"
#include "Velkit/UI/Widgets/NotificationBadge.h"
#include "Velkit/UI/Widgets/Pictures.h"
#include "Velkit/UI/Widgets/Surfaces.h"
#include "Velkit/UI/Widgets/Themed.h"
#include "Velkit/UI/Widgets/TopCounterView.h"

namespace velkit {

void Badge::SetColor(UIColor color) {
    SetLook(color);
    // A glyph badge has no label, so only its slab changes colour.
    if (Label) {
        Label->ApplyFont(BaseButtonConfigs::Of(color).FontStroke);
    }
}

void ProgressBar::SetColor(UIColor color) {
    // The fill borrows the face colours of a button of the same colour, so the two match.
    const FaceColors face = BaseButtonConfigs::Of(color).TopColor;
    Fill->SetGradient({face.Top, face.Bottom});
}

void ProgressBar::SetProgress(int current, int total) {
    // A total of zero or less gives an empty bar instead of a division by zero, and 3 of 12 gives
    // 0.25. The label shows the numbers as they were passed in.
    Fill->SetFillAmount(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0);
    Label->SetText(fmt::format("{}/{}", current, total));
}

void StarRow::SetStars(int count) {
    // A count of zero or less hides all the stars, and one beyond the row's length shows them all.
    for (int index = 0; index < std::ssize(Stars); ++index) {
        Stars[index]->SetActive(index < count);
    }
}

namespace widgets {
namespace {

Badge& MakeBadge(Node& parent, UIColor color) {
    auto& badge = parent.AddChild<Badge>("Badge");
    badge.Build(color, {.Radius = ui::FullyRound, .Lip = 6, .Shadow = false});
    return badge;
}

} // namespace

CounterPill& Counter(Node& parent, std::string_view name, Sprite icon, float width) {
    constexpr float IconSize = 140;
    auto& counter = parent.AddChild<CounterPill>(std::string(name)).Size(width, 128);
    auto& pill = AddSlab(counter, Surface::Card, {.Radius = ui::FullyRound, .Lip = 10}).Stretch({24, 0, 0, 0});
    pill.Add<TopCounterView>(pill);
    // The icon reaches from -6 to 134, measured from the counter's left edge. The value starts 120
    // into a pill that itself begins at 24, so at 144, just clear of the icon.
    counter.Value = Label(pill.Face(), "", {.Size = 66}).Named("Value").Stretch({IconSize - 20, 0, 32, 0});
    counter.Icon = Picture(counter, icon, IconSize).At(Anchor::Left, {IconSize / 2 - 6, 0}, Anchor::Center);
    counter.IconLabel = FaceLabel(*counter.Icon, "", UIColor::Red, 64).Stretch({20, 0, 20, 12});
    counter.Plus = GlyphBadge(counter, "icons/plus", UIColor::Green, 60).At(Anchor::BottomLeft, {84, -14}).Hidden();
    return counter;
}

Badge& TextBadge(Node& parent, const TextData& text, UIColor color, float height) {
    // One digit and this padding make a disc.
    const float side = height * 0.29f;
    // At the default height of 92 the side padding takes 53.36, so a character 38.64 wide makes
    // the badge as wide as it is tall. The 6 at the bottom equals the lip set in `MakeBadge`.
    auto& badge = MakeBadge(parent, color).Tall(height).AsRow({.Padding = {side, 0, side, 6}});
    badge.Label = FaceLabel(badge, text, color, height * 0.6f);
    return badge;
}

Badge& GlyphBadge(Node& parent, Sprite glyph, UIColor color, float size) {
    // The lip takes 6 units of the height, so a badge 4 units narrower than tall keeps its face
    // nearly round.
    auto& badge = MakeBadge(parent, color).Size(size - 4, size);
    badge.Glyph = Picture(badge.Face(), glyph, size * 0.54f);
    return badge;
}

ui::Panel& SelectionRing(Node& parent, CornerRadii radius, float tickSize) {
    constexpr float Width = 18;
    const Color blue = BaseButtonConfigs::Of(UIColor::Blue).TopColor.Bottom;
    // Both ends of the gradient are clear, so only the border is drawn and the parent shows
    // through the ring.
    auto& ring =
        ui::AddPanel(parent, {.Gradient = {colors::Clear, colors::Clear}, .Radius = radius, .Border = {Width, blue}})
            .Named("Selection")
            .Stretch();
    // The tick's centre moves in from the corner by 0.3 of its size: 27.6 units left and down for
    // a tick of 92.
    const float inset = -tickSize * 0.3f;
    GlyphBadge(ring, "icons/tick", UIColor::Blue, tickSize).At(Anchor::TopRight, {inset, inset}, Anchor::Center);
    return ring;
}

Badge& AlertBadge(Node& parent, const TextData& text) {
    Badge& badge = text.IsEmpty() ? GlyphBadge(parent, "icons/exclamation", UIColor::Red, 84)
                                  : TextBadge(parent, text, UIColor::Red, 84);
    badge.At(Anchor::TopRight, {-16, NotificationBadge::RestingHeight}, Anchor::Center);
    badge.Add<NotificationBadge>();
    return badge;
}

ProgressBar& Progress(Node& parent, Vec2 size, UIColor color) {
    auto& bar = Tinted(parent.AddChild<ProgressBar>("Progress"), Role::Faint).Size(size);
    bar.SetRadius(ui::FullyRound);
    bar.Fill = ui::AddPanel(bar, {.Radius = ui::FullyRound, .FillAmount = 0}).Named("Fill").Stretch(size.y * 0.1f);
    bar.Label = OutlinedLabel(bar, "", size.y * 0.62f).Stretch();
    // `SetColor` writes to `Fill`, so the fill panel must exist by now.
    bar.SetColor(color);
    return bar;
}

AdaptiveText& TimerChip(Node& parent, float height) {
    auto& chip = ui::AddPanel(parent, {.Tint = Color::Hex(0x3D4578), .Radius = ui::FullyRound}).Named("Timer");
    chip.Tall(height).AsRow({.Gap = height * 0.14f, .Padding = {0, 0, height * 0.38f, 0}});
    // The clock is drawn at 1.24 of the height in a box of 0.92. The row makes room for the box
    // alone, so the clock can stand out past the chip's edge.
    Picture(ui::Box(chip, "Clock").Size(height * 0.92f), "common/clock", height * 1.24f).At(0, height * 0.06f);
    return Label(chip, "", {.Size = height * 0.56f, .Ink = ink::White}).Named("Time");
}

RewardCell& Reward(Node& parent, Sprite icon, const TextData& amount, float size) {
    auto& cell = parent.AddChild<RewardCell>("Reward").Size(size, size * 1.12f);
    cell.Icon = Picture(cell, icon, size).At(0, size * 0.06f);
    const float textSize = 20 + size * 0.2f;
    cell.Amount = OutlinedLabel(cell, amount, textSize).Named("Amount");
    // At the default size of 224 the text is 64.8 and its box 257.6 wide, so a long amount may
    // reach a little past the cell's sides.
    cell.Amount->Size(size * 1.15f, textSize * 1.25f).At(Anchor::Bottom);
    return cell;
}

StarRow& Stars(Node& parent, float starSize, bool arched, int count) {
    const float step = starSize * (arched ? 0.83f : 1.16f);
    // The width runs from the first star's left edge to the last one's right. Three arched stars
    // of 200 have a step of 166 and a row of 2 * 166 + 200 = 532.
    auto& row = parent.AddChild<StarRow>("Stars").Size(step * static_cast<float>(count - 1) + starSize, starSize);
    for (int index = 0; index < count; ++index) {
        const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
        // Three stars lean by -1, 0 and 1. With a star size of 200 the outer two are 140 large,
        // sit 32 lower and turn by 14 in opposite directions. The clamp keeps stars further out in
        // a longer row from shrinking or turning any more.
        const float lean = arched ? Clamp(fromMiddle, -1.0f, 1.0f) : 0;
        const float size = starSize * (1 - 0.3f * std::abs(lean));
        auto& slot = ui::Box(row, fmt::format("Star{}", index + 1)).Size(size);
        slot.At(fromMiddle * step, -std::abs(lean) * starSize * 0.16f).Turned(-lean * 14);
        // A little smaller, so that it does not show around a full star.
        row.Places.emplace_back(Icon(slot, "common/star_empty", size * 0.96f, Role::Faint));
        // The full star goes over its empty place, so `SetStars` only has to show or hide it.
        row.Stars.emplace_back(Picture(slot, "common/star", size));
    }
    return row;
}

SpeechBubble& Bubble(Node& parent, const TextData& text, float width) {
    constexpr float Lip = 10;
    auto& bubble = parent.AddChild<SpeechBubble>("Bubble");
    bubble.Build(Surface::Card, {.Radius = 48, .Lip = Lip});
    bubble.Wide(width).AsColumn({.Padding = {40, 32, 40, 32 + Lip}});
    bubble.Label = Paragraph(bubble, text, ink::Plain, 56);

    auto& notch = ui::Box(bubble, "Notch").Size(80).At(Anchor::Bottom, {0, -8}, Anchor::Center);
    // The notch is drawn twice, first in the lip's colour and 10 units lower, then in the card's
    // colour on top, so the card's lip seems to run on around the point.
    Icon(notch, "icons/notch", 80, Role::CardLip).At(0, -Lip);
    Icon(notch, "icons/notch", 80, Role::CardBottom).At(0, 0);
    bubble.Notch = notch;
    return bubble;
}

} // namespace widgets
} // namespace velkit
