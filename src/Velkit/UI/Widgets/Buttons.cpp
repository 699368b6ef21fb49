/*
 * Builds the tappable widgets in layers: first a slab, then a row or column on its face, then the
 * icon, label and cost, which are kept in the button's references for later changes. Lettering,
 * lip, gaps and icons are worked out from the button's height or size, so a caller passes little
 * more than a size and a look. Order matters: `AddIcon` reads the look back from the built body,
 * and `PriceButton` sets its colour again once its parts exist. `LinkButton` and `TapArea` have no
 * slab and start from the plain engine button.
 */
#include "Velkit/UI/Widgets/Buttons.h"

#include "Velkit/UI/Feedback/ButtonHold.h"
#include "Velkit/UI/Widgets/Labels.h"
#include "Velkit/UI/Widgets/Pictures.h"
#include "engine/animation/Animator.h"

namespace velkit::widgets {
namespace {

/// A coin and a cost. On a wide button it keeps its size, and a long label gives way instead.
struct CostRow : ui::Node {
    bool CanShrink() const override { return !KeepsSize; }

    // `PriceButton` sets this only when a label shares the row. A cost that stands alone may still
    // shrink to fit a narrow button.
    bool KeepsSize = false;
};

// A height of 144 gives 11.52, while 228 gives 18.24 and is held to 18.
float LipFor(float height) {
    return Clamp(height * 0.08f, 10.0f, 18.0f);
}

// A height of 144 gives 24 + 40.32 = 64.32, unless the title size is smaller and caps it.
float TextSizeFor(float height) {
    return std::min(24 + height * 0.28f, textsize::Title);
}

// The name's prefix alone decides. Callers use the answer for tinting and also for size, since art
// is drawn larger than a glyph.
bool IsGlyph(Sprite sprite) {
    return sprite.Name().starts_with("icons/");
}

BaseButton& MakeButton(Node& parent, std::string_view name, SlabLook look, Vec2 size, const SlabShape& shape) {
    auto& button = parent.AddChild<BaseButton>(std::string(name)).Size(size);
    button.Build(look, shape);
    return button;
}

/// A glyph is white over its shadow on a coloured face, and takes the theme's colour on a card.
ui::Node& AddIcon(BaseButton& button, Node& parent, Sprite sprite, float size) {
    auto& holder = ui::Box(parent, "Icon").Size(size);
    const SlabLook look = button.Body().Look();
    // The alternative has to be tested before the `std::get` below, which throws when the look
    // holds a colour instead of a surface.
    if (IsGlyph(sprite) && std::holds_alternative<Surface>(look)) {
        const bool isLocked = std::get<Surface>(look) == Surface::Locked;
        button.Icon = Icon(holder, sprite, size, isLocked ? Role::QuietIcon : Role::Icon);
        return holder;
    }
    if (IsGlyph(sprite)) {
        // The shadow is added before the glyph so that it lies beneath it. It is the same sprite,
        // lowered by 5.5% of the size: 5.5 units for a glyph of 100.
        button.IconShadow = Picture(holder, sprite, size).At(0, -size * 0.055f);
        // The look was first applied in `MakeButton`, before there was a shadow, so it is applied
        // again now that `IconShadow` is set.
        button.SetLook(look);
    }
    button.Icon = Picture(holder, sprite, size).At(0, 0);
    return holder;
}

// A fifth of the height stays free at each side, which is 45.6 units on a button 228 tall.
ui::Node& ContentRow(BaseButton& button, float height, float gap) {
    return ui::Row(button.Face(), {.Gap = gap}).Named("Content").Stretch({height * 0.2f, 0});
}

AdaptiveText& AddLabel(BaseButton& button, Node& row, const TextData& text, float height) {
    // At this height a long label first shrinks, and breaks into two lines only when that reads larger.
    return button.AddStyledText(Label(row, text, {.Size = TextSizeFor(height), .Wrap = true}).Tall(height * 0.64f));
}

CostRow& AddCost(BaseButton& button, Node& parent, float height) {
    auto& cost = parent.AddChild<CostRow>("Cost");
    cost.AsRow({.Gap = height * 0.08f});
    const float coinSize = height * 0.48f;
    auto& coin = ui::Box(cost, "Coin").Size(coinSize);
    // A plain circle 2 units lower goes in first and shows as the coin's shadow.
    button.IconShadow = Picture(coin, "common/circle", coinSize).At(0, -2);
    button.Icon = Picture(coin, "common/coin", coinSize).At(0, 0);
    button.Price = AddLabel(button, cost, "0", height).Named("Price");
    return cost;
}

BaseButton& SymbolButton(Node& parent, std::string_view name, Sprite icon, SlabLook look, float size, float radius) {
    const float lip = Clamp(size * 0.06f, 8.0f, 14.0f);
    // The lip is added to the height so that the face above it stays square: a size of 176 has a
    // lip of 10.56 and a slab of 176 by 186.56.
    auto& button = MakeButton(parent, name, look, {size, size + lip}, {.Radius = radius, .Lip = lip});
    AddIcon(button, button.Face(), icon, size * (IsGlyph(icon) ? 0.56f : 0.72f));
    return button;
}

} // namespace

BaseButton& BlankButton(Node& parent, std::string_view name, SlabLook look, Vec2 size) {
    // Corners and gloss grow with the height up to a limit. The radius stops at 68 from a height
    // of about 227, the gloss at 60 from 240.
    const float radius = std::min(size.y * 0.3f, 68.0f);
    const float gloss = std::min(size.y * 0.25f, 60.0f);
    return MakeButton(parent, name, look, size, {.Radius = radius, .Lip = LipFor(size.y), .Gloss = gloss});
}

BaseButton& Button(Node& parent, std::string_view name, const TextData& text, SlabLook look,
                   const ButtonOptions& options) {
    const float height = options.Size.y;
    auto& button = BlankButton(parent, name, look, options.Size);
    auto& row = ContentRow(button, height, height * 0.14f);
    if (options.Icon) {
        AddIcon(button, row, options.Icon, height * (IsGlyph(options.Icon) ? 0.46f : 0.56f));
    }
    button.Label = AddLabel(button, row, text, height);
    return button;
}

BaseButton& PriceButton(Node& parent, std::string_view name, const TextData& text, UIColor color, Vec2 size) {
    auto& button = BlankButton(parent, name, color, size);
    // The large size, 936 by 228, is wider than its limit of 798 and keeps one row. The half size,
    // 496 by 208, falls below its limit of 728 and puts the label over the cost. An empty label
    // takes the single row at any width.
    if (!text.IsEmpty() && size.x < size.y * 3.5f) {
        // Too narrow for both on one line.
        auto& lines = ui::Column(button.Face()).Named("Content").Stretch({size.y * 0.16f, 0});
        button.Label = button.AddStyledText(Label(lines, text, {.Size = size.y * 0.28f}));
        AddCost(button, lines, size.y * 0.72f).Tall(size.y * 0.42f);
    } else {
        auto& row = ContentRow(button, size.y, size.y * 0.24f);
        button.Label = AddLabel(button, row, text, size.y);
        // The label is made even when its text is empty, so `button.Label` is set in both
        // branches; it is only switched off.
        button.Label->SetActive(!text.IsEmpty());
        AddCost(button, row, size.y).KeepsSize = !text.IsEmpty();
    }
    // `BlankButton` applied the colour before the label, coin and price existed, so it is set
    // again now that the references are filled.
    button.SetColor(color);
    return button;
}

BaseButton& VideoButton(Node& parent, std::string_view name, const TextData& text, Vec2 size) {
    return Button(parent, name, text, UIColor::LightOrange, {.Size = size, .Icon = "icons/video"});
}

BaseButton& IconButton(Node& parent, std::string_view name, Sprite icon, SlabLook look, float size) {
    return SymbolButton(parent, name, icon, look, size, size * 0.31f);
}

BaseButton& RoundButton(Node& parent, std::string_view name, Sprite icon, SlabLook look, float size) {
    return SymbolButton(parent, name, icon, look, size, ui::FullyRound);
}

BaseButton& CloseButton(Node& parent, std::string_view name) {
    return RoundButton(parent, name, "icons/close", UIColor::Red);
}

BaseButton& InfoButton(Node& parent, std::string_view name) {
    return RoundButton(parent, name, "icons/info", UIColor::Blue, 120);
}

ui::Button& LinkButton(Node& parent, std::string_view name, const TextData& text) {
    auto& button = ui::AddButton(parent, name).AsRow({.Padding = space::Tight});
    Label(button, text, {.Size = 56, .Ink = ink::Accent});
    button.Add<ButtonHold>();
    return button;
}

ui::Button& TapArea(Node& parent, std::string_view name, const TextData& prompt) {
    auto& area = ui::AddButton(parent, name).Stretch();
    // Without a prompt the area is just a bare button stretched over its parent.
    if (!prompt.IsEmpty()) {
        auto& label = Label(area, prompt, {.Size = 76, .Ink = ink::White}).Size(1200, 120).At(Anchor::Bottom, {0, 200});
        // Scaling works about the pivot, so a centred one lets the words grow evenly to all sides.
        label.PivotAt(Anchor::Center);
        // The first and last keys are both 1, so the loop closes without a jump; the peak of 1.06
        // lies halfway.
        const Keyframes breath{{0, 1}, {0.8f, 1.06f}, {1.6f, 1}};
        label.Add<Animator>().Unscaled().AddState("Breathe", Clip().Scale(label, breath).Loop());
    }
    return area;
}

} // namespace velkit::widgets
