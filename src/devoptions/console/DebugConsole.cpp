#include "devoptions/console/DebugConsole.h"

#include "engine/ui/TextField.h"
#include "engine/ui/scroll/ScrollArea.h"
#include "platform/local/SystemSheet.h"

namespace devoptions {
namespace {

namespace sheet = platform::sheet;

constexpr float RowHeight = 152;
constexpr TextStyle Lettering{.Size = 56, .Wrap = false};

/// Keeps a control in step with its value, which may change late or from elsewhere.
class Refresher final : public Component {
public:
    explicit Refresher(Action refresh) : _refresh(std::move(refresh)) {}

private:
    void OnLateUpdate() override { _refresh(); }

    Action _refresh;
};

ui::Node& LabelledRow(ui::Node& list, const std::string& name) {
    auto& row = ui::Row(list, {.Gap = 24}).FillWidth().Tall(RowHeight);
    ui::AddText(row, name, {.Size = 52, .Weight = FontWeight::Medium, .Align = TextAlign::Left}, sheet::Ink)
        .FillWidth();
    return row;
}

ui::Text& Key(ui::Node& parent, const std::string& name, std::string label, float width, Action onTap) {
    auto& button = ui::AddButton(parent, name).Size(width, RowHeight - 16);
    ui::AddPanel(button, {.Tint = sheet::Faint, .Radius = 32}).Stretch();
    button.OnClick.Subscribe(button, std::move(onTap));
    return ui::AddText(button, std::move(label), Lettering, sheet::Accent).Stretch({24, 0});
}

void AddControl(ui::Node& list, const std::string& name, const ButtonOption& option) {
    Key(list, name, name, 1312, option.Run);
}

void AddControl(ui::Node& list, const std::string& name, const SwitchOption& option) {
    auto& state = Key(LabelledRow(list, name), name, "", 280, [option] { option.Set(!option.Get()); });
    state.Add<Refresher>([&state, option] { state.SetContent(option.Get() ? "On" : "Off"); });
}

void AddControl(ui::Node& list, const std::string& name, const NumberOption& option) {
    const auto set = [option](double value) { option.Set(Clamp(value, option.Min, option.Max)); };
    auto& row = LabelledRow(list, name);
    Key(row, name + "Down", "-", 152, [option, set] { set(option.Get() - option.Step); });
    auto& field = ui::AddTextField(row, name, Lettering, sheet::Ink).Size(280, RowHeight);
    Key(row, name + "Up", "+", 152, [option, set] { set(option.Get() + option.Step); });

    field.OnSelected.Subscribe(field, [&field] { field.SetValue(""); });
    field.OnDeselected.Subscribe(field, [&field, set] {
        if (const auto typed = ParseNumber<double>(field.Value()); typed && std::isfinite(*typed)) {
            set(*typed);
        }
    });
    row.Add<Refresher>([&field, option] {
        if (const std::string text = fmt::format("{:g}", option.Get()); !field.IsSelected() && field.Value() != text) {
            field.SetValue(text);
        }
    });
}

void AddControl(ui::Node& list, const std::string& name, const TextOption& option) {
    auto& value = ui::AddText(LabelledRow(list, name), "", Lettering, sheet::QuietInk).Wide(860);
    value.Add<Refresher>([&value, option] { value.SetContent(option.Get()); });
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
    _panel = sheet::Cover("DebugConsole");
    auto& page = ui::AddPanel(*_panel).Stretch().AsColumn({.Gap = 32, .Padding = 72});
    auto& header = ui::Row(page).Wide(1312);
    ui::AddText(header, "Developer options", {.Size = 80, .Align = TextAlign::Left}, sheet::Ink).FillWidth();
    Key(header, "Close", "Close", 280, [this] { Hide(); });
    _list = ui::AddScrollArea(page, "Options").FillWidth().FillHeight();
    _list->Content().AsColumn({.Gap = 32});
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
    _list->Content().DestroyChildren();
    OrderedMap<std::string, ui::Node*> groups;
    for (const auto& [container, options] : _containers) {
        for (const Option& option : options) {
            ui::Node*& group = groups[option.Category];
            if (!group) {
                group = &ui::Column(_list->Content(), {.Gap = 24}).Wide(1312);
                ui::AddText(*group, option.Category, {.Size = 48, .Align = TextAlign::Left}, sheet::QuietInk)
                    .FillWidth();
            }
            std::visit([&](const auto& control) { AddControl(*group, option.Name, control); }, option.Control);
        }
    }
}

} // namespace devoptions
