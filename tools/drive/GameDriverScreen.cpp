// What the driver sees on screen, and its fingers.
#include "Velkit/UI/BaseUIViewController.h"
#include "app/Tappable.h"
#include "drive/GameDriver.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/scroll/ScrollArea.h"
#include "engine/window/Screenshot.h"
#include "puzzle/contracts/UIBlockerHandler.h"

namespace drive {
namespace {

/// How long a tap waits for its button to answer and hold still, once the views on screen have come in.
constexpr float TapPatienceSeconds = 6;
/// Below this a text is not read at a glance on a phone, in canvas units: three quarters of the smallest size that
/// the screens set.
constexpr float SmallestReadableSize = 32;

/// Visits each UI node in the active part of the tree, in tree order; an inactive subtree is passed over whole.
void ForEachShown(Node& node, const std::function<void(ui::Node&)>& visit) {
    if (auto* shown = ui::Node::Of(&node)) {
        visit(*shown);
    }
    for (Node* child : node.Children()) {
        if (child->IsActiveInHierarchy()) {
            ForEachShown(*child, visit);
        }
    }
}

bool HasName(const Node& node, const std::vector<std::string_view>& names) {
    if (node.Name() != names.back()) {
        return false;
    }
    auto wanted = names.rbegin() + 1;
    for (const Node* above = node.Parent(); above && wanted != names.rend(); above = above->Parent()) {
        wanted += above->Name() == *wanted ? 1 : 0;
    }
    return wanted == names.rend();
}

/// The latest in the tree first, since that is the one on top.
std::vector<ui::Node*> FindShown(std::string_view name) {
    const auto names = Split(name, '/');
    std::vector<ui::Node*> matches;
    ForEachShown(Node::Root(), [&](ui::Node& node) {
        if (HasName(node, names)) {
            matches.insert(matches.begin(), &node);
        }
    });
    return matches;
}

std::optional<Vec2> TapPointOf(std::string_view name) {
    for (ui::Node* node : FindShown(name)) {
        const ui::Button* button = ui::ButtonOf(*node);
        if (const auto point = !button || button->AnswersTaps() ? ui::FindTapPoint(*node) : std::nullopt) {
            return point;
        }
    }
    return std::nullopt;
}

void ScrollTo(std::string_view name) {
    for (ui::Node* node : FindShown(name)) {
        auto* area = ui::NearestNode<ui::ScrollArea>(*node);
        if (area && !TapPointOf(name)) {
            area->Reveal(*node);
        }
    }
}

std::string WhyNotTappable(std::string_view name) {
    const auto matches = FindShown(name);
    if (matches.empty()) {
        return "nothing of that name is shown";
    }
    if (ui::FindTapPoint(*matches.front())) {
        return "it is switched off";
    }
    const ui::Node* cover = ui::HitTest(ui::ScreenCentreOf(*matches.front()));
    return cover ? "a touch there lands on " + cover->Path() : "no touch reaches it";
}

/// How many canvas units one unit of the node's own space is.
float CanvasScaleOf(ui::Node& node) {
    auto* canvas = ui::Canvas::Of(node);
    return canvas ? node.WorldScale().y / canvas->WorldScale().y : 1;
}

std::string TextLabelOf(ui::Node& text) {
    const auto* view = text.FindInParents<BaseUIViewController>();
    const std::string parent = text.Parent() ? text.Parent()->Name() + "/" : "";
    return (view ? view->GetNode().Name() + "/" : "") + parent + text.Name();
}

/// The other button that a finger landing this far from the centre would press, if any.
ui::Button* NeighbourAt(ui::Button& button, Vec2 offsetInCanvasUnits) {
    const Vec2 local = button.LocalRect().Center() + offsetInCanvasUnits / CanvasScaleOf(button);
    const Vec2 point = ui::Canvas::Of(button)->WorldToScreen(button.ToWorld(Vec3(local, 0)));
    const Rect screen{Vec2(0), Vec2(Engine::Current().ScreenSize())};
    ui::Node* hit = screen.Contains(point) ? ui::HitTest(point) : nullptr;
    ui::Button* other = hit ? ui::ButtonOf(*hit) : nullptr;
    return other != &button ? other : nullptr;
}

} // namespace

std::vector<std::string> GameDriver::CutTexts() const {
    std::vector<std::string> faults;
    ForEachShown(Node::Root(), [&](ui::Node& node) {
        auto* text = dynamic_cast<ui::Text*>(&node);
        if (!text || text->PlainText().empty() || text->Tint().a == 0 || !ui::Canvas::Of(*text)) {
            return;
        }
        const float scale = CanvasScaleOf(*text);
        if (scale < 0.01f) {
            return; // Shrunk to nothing: not shown, or about to grow in.
        }
        text->UpdateLayout();
        const float size = text->FittedSize() * scale;
        if (text->IsOverflowing()) {
            faults.push_back(fmt::format("{}: \"{}\" does not fit", TextLabelOf(*text), text->PlainText()));
        } else if (size < SmallestReadableSize) {
            faults.push_back(fmt::format("{}: \"{}\" is set at {:.0f}", TextLabelOf(*text), text->PlainText(), size));
        }
    });
    return faults;
}

std::vector<std::string> GameDriver::SmallTouchAreas() const {
    constexpr float Fingertip = ui::Button::DefaultTouchSize;
    // A hair inside the edge, so that rounding does not count against a button of exactly a fingertip.
    constexpr float Reach = Fingertip / 2 - 1;
    std::vector<std::string> faults;
    for (ui::Button* button : ui::TappableButtons()) {
        const Vec2 area = glm::max(button->RectSize(), Vec2(button->MinTouchSize())) * CanvasScaleOf(*button);
        // A button that asks for no touch margin is hidden on purpose, like the version line that opens the
        // developer console: a finger that misses it is meant to find its neighbours, who are checked themselves.
        if (button->MinTouchSize() == 0) {
            continue;
        }
        if (area.x < Fingertip - 0.5f || area.y < Fingertip - 0.5f) {
            faults.push_back(fmt::format("{}: {:.0f}x{:.0f}", app::ButtonLabel(*button), area.x, area.y));
            continue;
        }
        for (const Vec2& offset : {Vec2(Reach, 0), Vec2(-Reach, 0), Vec2(0, Reach), Vec2(0, -Reach)}) {
            if (ui::Button* other = NeighbourAt(*button, offset)) {
                faults.push_back(fmt::format("{}: shares its touch area with {}", app::ButtonLabel(*button),
                                             app::ButtonLabel(*other)));
                break;
            }
        }
    }
    return faults;
}

void GameDriver::Tap(std::string_view name) {
    TapAt(SteadyPointOf(name));
}

bool GameDriver::TryTap(std::string_view name) {
    const auto point = TrySteadyPointOf(name);
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

void GameDriver::Hold(std::string_view name, float seconds) {
    HoldAt(SteadyPointOf(name), seconds);
}

void GameDriver::HoldAt(Vec2 point, float seconds) {
    Input::Get().PointerDown(0, point);
    Step();
    Wait(seconds);
    Input::Get().PointerUp(0, point);
    Step();
}

Vec2 GameDriver::SteadyPointOf(std::string_view name) {
    const auto point = TrySteadyPointOf(name);
    if (!point) {
        const std::string why = !CanTap(name)  ? WhyNotTappable(name)
                                : IsEntering() ? "a view on screen has not come in"
                                               : "it does not hold still";
        throw DriveError(fmt::format("cannot tap {}: {}; {}", name, why, Describe()));
    }
    return *point;
}

std::optional<Vec2> GameDriver::TrySteadyPointOf(std::string_view name) {
    // A button that is still sliding in would be gone from under the finger by the time it lifts. Each view says
    // when it has come in; a button can hold still for a frame mid-entrance, at the turn of an overshoot. An entrance
    // may take longer than a button takes to rest (a screen whose last part comes seconds after its buttons), so the
    // frames in which a view is still coming in count against the driver's whole patience instead.
    std::optional<Vec2> point;
    int restFramesLeft = RoundToInt(TapPatienceSeconds * 60);
    int entranceFramesLeft = RoundToInt(PatienceSeconds * 60);
    for (;;) {
        ScrollTo(name);
        const auto previous = std::exchange(point, TapPointOf(name));
        const bool isEntering = IsEntering();
        if (previous && point && glm::distance(*previous, *point) < 2 && !isEntering) {
            return point;
        }
        if (--(isEntering ? entranceFramesLeft : restFramesLeft) < 0) {
            return std::nullopt;
        }
        Step();
    }
}

void GameDriver::TapAt(Vec2 point) {
    Invoke(OnTap, point);
    Input::Get().PointerDown(0, point);
    Step();
    Input::Get().PointerUp(0, point);
    Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds, bool flick) {
    const int frames = std::max(RoundToInt(seconds * 60), 2);
    Input::Get().PointerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        Input::Get().PointerMove(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Wait(flick ? 0 : DragRestSeconds);
    Input::Get().PointerUp(0, to);
    Step();
}

void GameDriver::Pinch(float factor, std::optional<Vec2> about) {
    constexpr int Frames = 20;
    const Vec2 centre = about.value_or(Vec2(Engine::Current().ScreenSize()) * 0.5f);
    const Vec2 start(centre.x * 0.8f / std::max(factor, 1.0f), 0);
    Input& input = Input::Get();
    input.PointerDown(0, centre - start);
    input.PointerDown(1, centre + start);
    Step();
    for (int i = 1; i <= Frames; ++i) {
        const Vec2 reach = Lerp(start, start * factor, static_cast<float>(i) / Frames);
        input.PointerMove(0, centre - reach);
        input.PointerMove(1, centre + reach);
        Step();
    }
    input.PointerUp(0, centre - start * factor);
    input.PointerUp(1, centre + start * factor);
    Step(2);
}

void GameDriver::Type(std::string_view text) {
    Input::Get().Type(text);
    Step();
}

std::vector<Views> GameDriver::OpenViews() const {
    std::vector<Views> views;
    ForEachShown(Node::Root(), [&](ui::Node& node) {
        // A widget that is a view in all but name has no identifier of its own.
        const auto view = node.Components().empty() ? std::nullopt : ParseEnum<Views>(node.Name());
        if (view && node.TryGet<BaseUIViewController>()) {
            views.push_back(*view);
        }
    });
    return views;
}

bool GameDriver::IsOpen(Views view) const {
    return std::ranges::count(OpenViews(), view) > 0;
}

bool GameDriver::IsEntering() const {
    bool isEntering = false;
    ForEachShown(Node::Root(), [&](ui::Node& node) {
        const auto* view = node.TryGet<BaseUIViewController>();
        isEntering = isEntering || (view && view->IsEntering());
    });
    return isEntering;
}

void GameDriver::UntilEntered() {
    Until([this] { return !IsEntering(); }, "the views to come in");
}

bool GameDriver::IsShown(std::string_view name) const {
    return !FindShown(name).empty();
}

bool GameDriver::CanTap(std::string_view name) const {
    return TapPointOf(name).has_value();
}

std::vector<std::string> GameDriver::Buttons() const {
    std::vector<std::string> labels;
    for (ui::Button* button : ui::TappableButtons()) {
        labels.push_back(app::ButtonLabel(*button));
    }
    return labels;
}

std::vector<std::string> GameDriver::Texts() const {
    std::vector<std::string> texts;
    ForEachShown(Node::Root(), [&](ui::Node& node) {
        if (const auto* text = dynamic_cast<ui::Text*>(&node); text && !text->PlainText().empty()) {
            texts.push_back(text->PlainText());
        }
    });
    return texts;
}

bool GameDriver::Shows(std::string_view part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return Contains(text, part); });
}

std::vector<std::string> GameDriver::Blockers() const {
    const auto& tags = puzzle::UIBlockerHandler::Blockers();
    return {tags.begin(), tags.end()};
}

std::string GameDriver::Describe() const {
    return fmt::format("views [{}], buttons [{}], blockers [{}]", fmt::join(OpenViews(), " "),
                       fmt::join(Buttons(), " "), fmt::join(Blockers(), " "));
}

void GameDriver::Shot(const std::string& file) const {
    Screenshot().SavePng(file);
}

} // namespace drive
