#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

namespace engine {
namespace {

/// Depths are compared coarsely, so that rounding never shuffles things that lie on one plane.
constexpr float DepthStepsPerUnit = 512;

/// Byte for byte, which is what comparing them field by field comes to, since they have no padding; it is several
/// times quicker over a board's thousands of entries.
template <class T> bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::has_unique_object_representations_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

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
    MarkGroupMembers();
    RefreshLayerMasks();
    for (size_t place = 0; place < cameras.size(); ++place) {
        RecordCamera(*cameras[place], place, _frame);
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
    renderer._isGroup = renderer.DrawsDescendants();
    _renderers.push_back(&renderer);
    if (renderer._isGroup) {
        _groups.push_back(&renderer.GetNode());
        _areGroupsChanged = true;
    }
    // Marks that are not current are renewed before the next picture, and all the masks taken afresh with them.
    _layerMasks.push_back(AreMarksCurrent() ? LayersDrawnOn(renderer) : 0);
}

void Stage::Remove(Renderer& renderer) {
    if (renderer._stageSlot >= _renderers.size() || _renderers[renderer._stageSlot] != &renderer) {
        return;
    }
    _renderers[renderer._stageSlot] = nullptr;
    _layerMasks[renderer._stageSlot] = 0;
    if (renderer._isGroup) {
        std::erase(_groups, &renderer.GetNode());
        _areGroupsChanged = true;
    }
    // A game that is never drawn must not pile up gaps either.
    if (++_gapCount > _renderers.size() / 2 && _queue.empty()) {
        CloseGaps();
    }
}

void Stage::RecordCamera(const Camera& camera, size_t place, Frame& frame) {
    const Viewpoint view = camera.View();
    FillQueue(camera, view);
    // While the queue is not empty, the renderers keep their slots.
    const std::vector<Queued>& order = SortQueue(place);

    DrawList list(frame, _atlas, view);
    // Each renderer begins with the camera's state. Putting that back after each, rather than saving it before each
    // as well, spares a board's thousands of renderers a copy each.
    const auto cameraState = list.Save();
    for (const Queued& queued : order) {
        if (Renderer* renderer = _renderers[queued.Slot]) {
            list.SetSortingOrder(queued.SortingOrder);
            Guarded([&] { renderer->Draw(list); });
            cameraState.Restore();
        }
    }
    list.Finish();
    _queue.clear();
}

void Stage::FillQueue(const Camera& camera, const Viewpoint& view) {
    const LayerMask layers = camera.Layers();
    // Read through spans, which filling the queue cannot change, so that the renderers' bounds are not read again
    // for each of a board's thousands.
    const std::span<Renderer* const> renderers = _renderers;
    const std::span<const LayerMask> masks = _layerMasks;
    for (size_t slot = 0; slot < renderers.size(); ++slot) {
        if (!(masks[slot] & layers)) {
            continue;
        }
        if (const Renderer* renderer = renderers[slot]) {
            const float depth = glm::dot(renderer->SortingPosition(), view.Forward);
            const int nearness = FloorToInt(0.5f - depth * DepthStepsPerUnit);
            _queue.push_back({renderer->SortingOrder(), nearness, renderer->BatchKey(), slot});
        }
    }
}

// The queue is a function of what was filled alone, so an order kept for the same filling is the one sorted afresh.
const std::vector<Stage::Queued>& Stage::SortQueue(size_t place) {
    if (_lastSorts.size() <= place) {
        _lastSorts.resize(place + 1);
    }
    LastSort& last = _lastSorts[place];
    if (!HaveSameBytes(_queue, last.Filled)) {
        last.Filled = _queue;
        SortAfresh();
        last.Sorted = _queue;
    }
    return last.Sorted;
}

/// Thousands of renderers fall into a handful of classes, each already in order. So each round moves the lowest
/// class to the front, which takes linear time; only a motley remainder is really sorted.
void Stage::SortAfresh() {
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
// subtrees, which hold the screens' widgets, are far smaller than the board. Their marks stay true while no node
// changes parent and no group comes or goes, as in most pictures, and are then kept.
void Stage::MarkGroupMembers() {
    if (AreMarksCurrent()) {
        return;
    }
    _areGroupsChanged = false;
    _markedShape = Node::ShapeChanges();
    ++_markingNumber;
    for (const Node* group : _groups) {
        MarkBranch(*group);
    }
}

void Stage::MarkBranch(const Node& node) const {
    node._groupMarking = _markingNumber;
    for (const Node* child : node.Children()) {
        MarkBranch(*child);
    }
}

bool Stage::IsDrawnByAnother(const Renderer& renderer) const {
    const Node& node = renderer.GetNode();
    const Node* drawer = renderer._isGroup ? node.Parent() : &node;
    return drawer && drawer->_groupMarking == _markingNumber;
}

LayerMask Stage::LayersDrawnOn(const Renderer& renderer) const {
    return IsDrawnByAnother(renderer) ? 0 : MaskOf(renderer.GetNode().Layer());
}

bool Stage::AreMarksCurrent() const {
    return !_areGroupsChanged && Node::ShapeChanges() == _markedShape;
}

void Stage::CloseGaps() {
    if (std::exchange(_gapCount, 0) == 0) {
        return;
    }
    size_t kept = 0;
    for (size_t slot = 0; slot < _renderers.size(); ++slot) {
        if (Renderer* renderer = _renderers[slot]) {
            renderer->_stageSlot = kept;
            _renderers[kept] = renderer;
            _layerMasks[kept] = _layerMasks[slot];
            ++kept;
        }
    }
    _renderers.resize(kept);
    _layerMasks.resize(kept);
}

void Stage::RefreshLayerMasks() {
    const std::uint64_t changes = Node::LayerChanges();
    const bool isMarkingSeen = std::exchange(_maskedMarking, _markingNumber) == _markingNumber;
    if (std::exchange(_maskedLayers, changes) == changes && isMarkingSeen) {
        return;
    }
    for (size_t slot = 0; slot < _renderers.size(); ++slot) {
        const Renderer* renderer = _renderers[slot];
        _layerMasks[slot] = renderer ? LayersDrawnOn(*renderer) : 0;
    }
}

} // namespace engine
