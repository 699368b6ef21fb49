#pragma once

#include "devoptions/console/Option.h"

namespace engine::ui {
class Node;
class ScrollArea;
} // namespace engine::ui

namespace devoptions {

/// A panel over the game that lists the options of its containers by category. An option's control is named after it.
class DebugConsole final : public Object {
public:
    static DebugConsole& Get() { return AppLocal<DebugConsole>(); }

    /// Adding a name again replaces its options.
    void AddContainer(std::string name, OptionContainer options);
    void RemoveContainer(const std::string& name);

    void Show();
    void Hide();
    bool IsVisible() const { return static_cast<bool>(_panel); }

    Signal<bool> VisibilityChanged;

private:
    void ListOptions();

    OrderedMap<std::string, OptionContainer> _containers;
    Ref<ui::Node> _panel;
    Ref<ui::ScrollArea> _list;
};

} // namespace devoptions
