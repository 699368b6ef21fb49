#include "devoptions/console/DebugConsole.h"

#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets.h"
#include "devoptions/console/RangeSlider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/scroll/ScrollArea.h"
#include "platform/local/SystemSheet.h"

namespace devoptions {
namespace {

using namespace velkit::widgets;

constexpr float PageWidth = 1440;
constexpr float CardWidth = PageWidth - 2 * space::Margin;
constexpr float RowWidth = CardWidth - 2 * space::Roomy;
/// As tall as the least a finger can be trusted to hit.
constexpr float ControlHeight = 168;
constexpr float FieldWidth = 280;
constexpr float LabelSize = 56;

/// Keeps a control in step with its value, which may change late or from elsewhere.
class Refresher final : public Component {
public:
    explicit Refresher(Action refresh) : _refresh(std::move(refresh)) {}

private:
    void OnLateUpdate() override { _refresh(); }

    Action _refresh;
};

/// Roughly how wide a name is shown; names are made of plain Latin letters.
float NameWidth(const std::string& name) {
    constexpr float LetterWidth = 0.5f * LabelSize;
    return static_cast<float>(name.size()) * LetterWidth;
}

/// The row for an option's controls, labelled on its left; a name too long to be read beside controls that wide gets
/// a line of its own.
ui::Node& LabelledRow(ui::Node& card, const std::string& name, float controlsWidth) {
    const LabelStyle style{.Size = LabelSize, .Align = TextAlign::Left};
    if (NameWidth(name) > RowWidth - controlsWidth - space::Snug) {
        Label(card, name, style).Wide(RowWidth);
        auto& row = ui::Row(card, {.Gap = space::Snug}).Wide(RowWidth).Tall(ControlHeight);
        ui::Spacer(row);
        return row;
    }
    auto& row = ui::Row(card, {.Gap = space::Snug}).Wide(RowWidth).Tall(ControlHeight);
    Label(row, name, style).FillWidth();
    return row;
}

BaseButton& Key(ui::Node& parent, const std::string& name, const std::string& label, Vec2 size, Action onTap) {
    auto& button = Button(parent, name, label, Surface::Inset, {.Size = size});
    OnTap(button, button, std::move(onTap));
    return button;
}

std::string Shown(double value) {
    return fmt::format("{:g}", value);
}

/// Where a number is typed. What is typed counts once the field lets go, if it is a number.
ui::TextField& NumberField(ui::Node& row, const std::string& name, const NumberOption& option) {
    auto& well = Plate(row, Role::Inset, 48).Size(FieldWidth, ControlHeight);
    auto& field = ui::AddTextField(well, name, {.Size = LabelSize, .Weight = FontWeight::ExtraBold}).Stretch({24, 0});
    SetRole(field.Label(), Role::Text);
    field.SetCharacterLimit(12);
    field.SetFilter(field, [](char32_t letter) {
        return std::isdigit(static_cast<int>(letter)) || letter == '-' || letter == '.';
    });
    field.OnSelected.Subscribe(field, [&field] { field.SetValue(""); });
    field.OnDeselected.Subscribe(field, [&field, option] {
        if (const auto typed = ParseNumber<double>(field.Value()); typed && std::isfinite(*typed)) {
            option.Set(Clamp(*typed, option.Min, option.Max));
        }
        field.SetValue(Shown(option.Get()));
    });
    field.Add<Refresher>([&field, option] {
        if (const std::string text = Shown(option.Get()); !field.IsSelected() && field.Value() != text) {
            field.SetValue(text);
        }
    });
    return field;
}

void AddControl(ui::Node& card, const std::string& name, const ButtonOption& option) {
    auto& button = Key(card, name, name, {RowWidth, ControlHeight}, option.Run);
    button.SetLook(UIColor::Blue);
}

void AddControl(ui::Node& card, const std::string& name, const SwitchOption& option) {
    constexpr float SwitchWidth = 232;
    auto& toggle = Switch(LabelledRow(card, name, SwitchWidth), name);
    toggle.SetOnSilently(option.Get());
    toggle.OnValueChanged.Subscribe(toggle, [option](bool isOn) {
        PlayButtonImpact();
        option.Set(isOn);
    });
    toggle.Add<Refresher>([&toggle, option] {
        if (toggle.IsOn() != option.Get()) {
            toggle.SetOnSilently(option.Get());
        }
    });
}

void AddControl(ui::Node& card, const std::string& name, const NumberOption& option) {
    const auto step = [option](double by) { option.Set(Clamp(option.Get() + by, option.Min, option.Max)); };
    const float controlsWidth = option.IsRange ? FieldWidth : 2 * ControlHeight + FieldWidth + 2 * space::Snug;
    auto& row = LabelledRow(card, name, controlsWidth);
    if (!option.IsRange) {
        Key(row, name + "Down", "-", Vec2(ControlHeight), [step, option] { step(-option.Step); });
        NumberField(row, name, option);
        Key(row, name + "Up", "+", Vec2(ControlHeight), [step, option] { step(option.Step); });
        return;
    }
    NumberField(row, name, option);
    auto& slider = AddRangeSlider(card, name + "Slider").Size(RowWidth, ControlHeight);
    const double width = option.Max - option.Min;
    slider.OnPicked.Subscribe(slider, [option, width](float share) {
        // Picked at the step's fineness, so that a drag lands on round numbers.
        const double picked = option.Min + std::round(share * width / option.Step) * option.Step;
        option.Set(Clamp(picked, option.Min, option.Max));
    });
    slider.Add<Refresher>([&slider, option, width] {
        slider.ShowShare(width > 0 ? static_cast<float>((option.Get() - option.Min) / width) : 0);
    });
}

/// The name keeps its room, and a long value, such as a device's id, shrinks into what is left.
void AddControl(ui::Node& card, const std::string& name, const TextOption& option) {
    auto& row = ui::Row(card, {.Gap = space::Snug}).Wide(RowWidth).Tall(ControlHeight);
    // A little over the estimate, so that the name is never the one to shrink.
    Label(row, name, {.Size = LabelSize, .Align = TextAlign::Left})
        .Wide(std::min(NameWidth(name) * 1.15f, RowWidth / 2));
    auto& value = Label(row, "", {.Size = LabelSize, .Ink = ink::Quiet, .Align = TextAlign::Right})
                      .FillWidth()
                      .Named(name + "Value");
    value.Add<Refresher>([&value, option] {
        if (std::string text = option.Get(); value.Content() != text) {
            value.SetText(std::move(text));
        }
    });
}

} // namespace

void DebugConsole::AddContainer(std::string name, OptionContainer options) {
    _containers.Set(std::move(name), std::move(options));
    ListOptions();
}

void DebugConsole::RemoveContainer(const std::string& name) {
    _containers.Remove(name);
    ListOptions();
}

void DebugConsole::Show() {
    if (IsVisible()) {
        return;
    }
    _panel = platform::sheet::Cover("DebugConsole");
    Backdrop(*_panel, Role::Background, Role::Background).Stretch();
    auto& page = ui::Column(*_panel, {.Gap = space::Snug, .Padding = {0, space::Margin, 0, 0}}).Wide(PageWidth);
    page.Stretch().PivotAt(ui::Anchor::Top);
    page.SetAnchors({0.5f, 0}, {0.5f, 1});
    page.SetRectSize({PageWidth, page.RectSize().y});

    auto& header = ui::Row(page, {.Gap = space::Snug}).Wide(CardWidth).Tall(ControlHeight);
    Label(header, "Developer options", {.Size = textsize::Title, .Align = TextAlign::Left}).FillWidth();
    CloseButton(header).OnClick.Subscribe(*_panel, [this] { Hide(); });
    Divider(page).Wide(CardWidth);
    _list = ui::AddScrollArea(page, "Options").Wide(PageWidth).FillHeight();
    _list->Content().AsColumn({.Gap = space::Roomy, .Padding = {space::Margin, space::Snug, space::Margin, 160}});
    ListOptions();
    VisibilityChanged.Fire(true);
}

void DebugConsole::Hide() {
    if (IsVisible()) {
        _list = nullptr;
        std::exchange(_panel, nullptr)->Destroy();
        VisibilityChanged.Fire(false);
    }
}

void DebugConsole::ListOptions() {
    if (!_list) {
        return;
    }
    // A category is listed where it first appears. One that a later container brings follows the last category that
    // the container shares with those before it, so that a sub-panel stays by the switch that shows it.
    std::vector<std::pair<std::string, std::vector<const Option*>>> groups;
    for (const auto& [container, options] : _containers) {
        std::size_t next = groups.size();
        for (const Option& option : options) {
            const auto known = std::ranges::find(groups, option.Category, &decltype(groups)::value_type::first);
            if (known != groups.end()) {
                known->second.push_back(&option);
                next = static_cast<std::size_t>(known - groups.begin()) + 1;
            } else {
                groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(next++), {option.Category, {&option}});
            }
        }
    }

    _list->Content().DestroyChildren();
    for (const auto& [category, options] : groups) {
        auto& group = ui::Column(_list->Content(), {.Gap = space::Tight}).Wide(CardWidth);
        Label(group, category, {.Size = textsize::Caption, .Ink = ink::Quiet, .Align = TextAlign::Left})
            .FillWidth()
            .Named("Category");
        auto& card = Card(group, Surface::Card, {space::Snug, space::Roomy}).Wide(CardWidth);
        for (const Option* option : options) {
            std::visit([&](const auto& control) { AddControl(card, option->Name, control); }, option->Control);
        }
    }
}

} // namespace devoptions
