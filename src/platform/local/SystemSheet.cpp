/*
 * Builds the dialogs of the local services on a canvas of their own. A caller makes a Cover,
 * raises a column on it with Rise, and fills that with paragraphs, entries and buttons. Texts pass
 * through Say and colours come from CurrentLook as each element is built, so an open sheet keeps
 * the language and look it was built with. Destroying the cover closes the sheet.
 */
#include "platform/local/SystemSheet.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

namespace platform {

namespace sheet {
namespace {

constexpr int Layer = 30;
constexpr int CameraOrder = 100;

struct SystemCanvas {
    Ref<ui::Canvas> Canvas;
};

/// Each language's texts, by its two-letter code, keyed by the English.
using SheetTexts = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

} // namespace

std::string Say(const std::string& english) {
    // The English text is the key, so rewording it in a caller without changing the config loses
    // its translations. The result is returned by value because the pointers lead into this local
    // table.
    const auto texts = LoadConfig<SheetTexts>("SheetTexts");
    const auto* language = texts.Find(Device::Get().Facts().LanguageCode);
    const std::string* text = language ? language->Find(english) : nullptr;
    return text ? *text : english;
}

const Look& CurrentLook() {
    return CurrentAppearance() == Appearance::Dark ? DarkLook : LightLook;
}

ui::Canvas& Canvas() {
    Ref<ui::Canvas>& canvas = AppLocal<SystemCanvas>().Canvas;
    // Made on first use and then shared by all sheets. The camera and the canvas must use the same
    // layer, or the camera would not draw the sheets.
    if (!canvas) {
        Node& root = Node::Root().AddChild("System");
        auto& camera = root.AddChild("SystemCamera").Add<Camera>();
        camera.SetLayers(MaskOf(Layer));
        camera.SetOrder(CameraOrder);
        canvas = ui::AddCanvas(root, camera);
        canvas->SetLayer(Layer);
    }
    return *canvas;
}

ui::Node& Cover(std::string_view name) {
    return ui::AddPanel(Canvas(), {.Tint = colors::Black.WithAlpha(0.45f)}).Named(name).Stretch(-8).Blocking();
}

ui::Node& Rise(ui::Node& cover, const std::string& heading) {
    const Look& look = CurrentLook();
    auto& column = ui::AddPanel(cover, {.Tint = look.Surface, .Radius = {0, 80, 80, 0}})
                       .Named("Sheet")
                       .Wide(1440)
                       .At(ui::Anchor::Bottom);
    column.AsColumn({.Gap = 48, .Padding = {96, 40, 96, 128}});
    ui::AddPanel(column, {.Tint = look.Grip, .Radius = ui::FullyRound}).Size(160, 16);
    ui::AddText(column, Say(heading), {.Size = 60, .Align = TextAlign::Left}, look.QuietInk).FillWidth();
    ui::AddPanel(column, {.Tint = look.Faint}).FillWidth().Tall(6);

    // Starts 1400 units below its resting place and slides up in a quarter of a second. It runs on
    // unscaled time, apart from the game's own time scale.
    column.SetAnchoredY(-1400);
    tween::AnchoredMoveY(column, 0, 0.25f).Ease(Ease::OutCubic).Unscaled();
    return column;
}

ui::Text& Paragraph(Node& parent, std::string text) {
    const TextStyle style{.Size = 56, .Weight = FontWeight::Medium, .Align = TextAlign::Left};
    return ui::AddText(parent, Say(text), style, CurrentLook().QuietInk).FillWidth();
}

void Entry(Node& parent, std::string name, std::string value) {
    auto& row = ui::Row(parent, {.Gap = 48}).FillWidth();
    const Color ink = CurrentLook().Ink;
    ui::AddText(row, Say(name), {.Size = 72, .Align = TextAlign::Left}, ink).FillWidth();
    // The value goes through Say as well; a price such as "$4.99" comes back unchanged unless the
    // table has an entry for it.
    ui::AddText(row, Say(value), {.Size = 72, .Wrap = false}, ink);
}

ui::Button& Button(Node& parent, std::string_view name, std::string text, Color face, Color ink) {
    auto& button = ui::AddButton(parent, name).FillWidth().Tall(176);
    ui::AddPanel(button, {.Tint = face, .Radius = ui::FullyRound}).Stretch();
    ui::AddText(button, Say(text), {.Size = 68, .Wrap = false}, ink).Stretch({48, 0});
    return button;
}

ui::Button& Button(Node& parent, std::string_view name, std::string text) {
    // The text is left untranslated here because the overload with colours calls Say.
    return Button(parent, name, std::move(text), CurrentLook().Accent, colors::White);
}

ui::Button& QuietButton(Node& parent, std::string_view name, std::string text) {
    const Look& look = CurrentLook();
    return Button(parent, name, std::move(text), look.Faint, look.Ink);
}

} // namespace sheet

} // namespace platform
