#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Depths are compared coarsely, so that rounding never shuffles things that lie on one plane.
constexpr float DepthStepsPerUnit = 512;

PackedColor PackOpaque(Color color) {
    const auto channel = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

} // namespace

const Frame& Stage::Record() {
    std::swap(_frame, _previous);
    _isShown = false;
    if (_atlas.Trim()) {
        _previous = {};
    }
    CloseGaps();

    _frame.Clear();
    _frame.Width = Engine::Current().ScreenSize().x;
    _frame.Height = Engine::Current().ScreenSize().y;
    const auto& cameras = Cameras();
    const auto backdrop =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->Background().has_value(); });
    if (backdrop != cameras.end()) {
        _frame.Background = PackOpaque(*(*backdrop)->Background());
    }
    FindGroupMembers();
    for (const Camera* camera : cameras) {
        RecordCamera(*camera, _frame);
    }
    return _frame;
}

const Frame* Stage::RecordIfChanged() {
    if (!Engine::TakeRedrawRequest()) {
        return nullptr;
    }
    const bool wasShown = _isShown;
    const Frame& frame = Record();
    _isShown = true;
    return wasShown && frame.LooksLike(_previous) ? nullptr : &frame;
}

void Stage::ForgetWhatIsShown() {
    _isShown = false;
    Engine::RequestRedraw();
}

const std::vector<Camera*>& Stage::Cameras() {
    if (!std::ranges::is_sorted(_cameras, {}, &Camera::Order)) {
        std::ranges::stable_sort(_cameras, {}, &Camera::Order);
    }
    return _cameras;
}

void Stage::Add(Camera& camera) {
    _cameras.push_back(&camera);
}

void Stage::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void Stage::Add(Renderer& renderer) {
    renderer._stageSlot = _renderers.size();
    _renderers.push_back(&renderer);
    if (renderer.DrawsDescendants()) {
        _groups.push_back(&renderer.GetNode());
    }
}

void Stage::Remove(Renderer& renderer) {
    if (renderer._stageSlot >= _renderers.size() || _renderers[renderer._stageSlot] != &renderer) {
        return;
    }
    _renderers[renderer._stageSlot] = nullptr;
    if (renderer.DrawsDescendants()) {
        std::erase(_groups, &renderer.GetNode());
    }
    // A game that is never drawn must not pile up gaps either.
    if (++_gapCount > _renderers.size() / 2 && _queue.empty()) {
        CloseGaps();
    }
}

void Stage::RecordCamera(const Camera& camera, Frame& frame) {
    const Viewpoint view = camera.View();
    FillQueue(camera, view);
    SortQueue();

    DrawList list(frame, _atlas, view);
    for (const Queued& queued : _queue) {
        if (Renderer* renderer = _renderers[queued.Slot]) {
            const auto saved = list.Save();
            list.SetSortingOrder(queued.SortingOrder);
            Guarded([&] { renderer->Draw(list); });
        }
    }
    list.Finish();
    _queue.clear();
}

void Stage::FillQueue(const Camera& camera, const Viewpoint& view) {
    for (size_t slot = 0; slot < _renderers.size(); ++slot) {
        const Renderer* renderer = _renderers[slot];
        if (renderer && (MaskOf(renderer->GetNode().Layer()) & camera.Layers()) && !IsDrawnByAnother(*renderer)) {
            const float depth = glm::dot(renderer->SortingPosition(), view.Forward);
            const int nearness = FloorToInt(0.5f - depth * DepthStepsPerUnit);
            _queue.push_back({renderer->SortingOrder(), nearness, renderer->BatchKey(), slot});
        }
    }
}

/// Thousands of renderers fall into a handful of classes, each already in order. So each round moves the lowest
/// class to the front, which takes linear time; only a motley remainder is really sorted.
void Stage::SortQueue() {
    constexpr int MostRounds = 8;
    const auto classOf = [](const Queued& queued) {
        return std::tuple(queued.SortingOrder, queued.Nearness, queued.BatchKey);
    };
    auto rest = _queue.begin();
    for (int round = 0; round < MostRounds && rest != _queue.end(); ++round) {
        const auto lowest = classOf(*std::min_element(rest, _queue.end()));
        _sortScratch.clear();
        for (auto item = rest; item != _queue.end(); ++item) {
            if (classOf(*item) == lowest) {
                *rest++ = *item;
            } else {
                _sortScratch.push_back(*item);
            }
        }
        std::ranges::copy(_sortScratch, rest);
    }
    std::sort(rest, _queue.end());
}

// Looking up each renderer's ancestors among the groups cost a large board a millisecond a picture; the groups'
// subtrees, which hold the screens' widgets, are far smaller than the board.
void Stage::FindGroupMembers() {
    _groupMembers.clear();
    for (const Node* group : _groups) {
        const size_t first = _groupMembers.size();
        _groupMembers.push_back(group);
        for (size_t next = first; next < _groupMembers.size(); ++next) {
            const auto& children = _groupMembers[next]->Children();
            _groupMembers.insert(_groupMembers.end(), children.begin(), children.end());
        }
    }
    std::ranges::sort(_groupMembers);
}

bool Stage::IsDrawnByAnother(const Renderer& renderer) const {
    const Node& node = renderer.GetNode();
    const Node* drawer = renderer.DrawsDescendants() ? node.Parent() : &node;
    return drawer && std::ranges::binary_search(_groupMembers, drawer);
}

void Stage::CloseGaps() {
    if (std::exchange(_gapCount, 0) == 0) {
        return;
    }
    std::erase(_renderers, nullptr);
    for (size_t slot = 0; slot < _renderers.size(); ++slot) {
        _renderers[slot]->_stageSlot = slot;
    }
}

} // namespace engine
