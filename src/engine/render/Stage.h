#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Camera;

/// Knows the enabled cameras and renderers, and records what they show into frames. Needs no GL.
class Stage {
public:
    static Stage& Get() { return AppLocal<Stage>(); }

    /// Records the picture as it is now. The frame stays valid until the next is recorded.
    const Frame& Record();
    /// The picture, if it differs from the last one this gave; costs next to nothing when nobody asked for a redraw.
    const Frame* RecordIfChanged();
    /// Makes the next `RecordIfChanged` give a picture whatever has changed, as when a window is uncovered.
    void ForgetWhatIsShown();

    /// In drawing order.
    const std::vector<Camera*>& Cameras();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    /// A renderer's place in the queue of one camera.
    struct Queued {
        int SortingOrder;
        int Nearness;
        size_t BatchKey;
        size_t Slot;

        auto operator<=>(const Queued&) const = default;
    };

    /// A camera's queue as it was last filled, and in order.
    struct LastSort {
        std::vector<Queued> Filled;
        std::vector<Queued> Sorted;
    };

    /// `place` is the camera's place in the drawing order.
    void RecordCamera(const Camera& camera, size_t place, Frame& frame);
    void FillQueue(const Camera& camera, const Viewpoint& view);
    /// The queue in drawing order. Most pictures fill a camera's queue as the last did, so its order is kept and
    /// only checked.
    const std::vector<Queued>& SortQueue(size_t place);
    void SortAfresh();
    /// Marks the nodes that the groups draw: each group's own and those below it.
    void MarkGroupMembers();
    void MarkBranch(const Node& node) const;
    bool IsDrawnByAnother(const Renderer& renderer) const;
    /// The layers on which the stage draws it, as the groups' members were last marked.
    LayerMask LayersDrawnOn(const Renderer& renderer) const;
    /// Whether the marks of the groups' members are true of the tree as it is now.
    bool AreMarksCurrent() const;
    void CloseGaps();
    void RefreshLayerMasks();

    std::vector<Camera*> _cameras;
    /// In the order they were enabled, with nulls for those disabled since the gaps were last closed.
    std::vector<Renderer*> _renderers;
    /// The layers on which the stage draws each renderer, by slot: its node's, and none for a gap or for what a group
    /// draws. Each camera passes over all of a board's thousands of renderers, most of them on layers that it does not
    /// show: these spare it reading each renderer, and reading each node to learn whether a group draws it. Taken
    /// afresh whenever any node's layer has been set, or the groups' members marked, since.
    std::vector<LayerMask> _layerMasks;
    /// `Node::LayerChanges` and the marking number as they were when the masks were last taken afresh.
    std::uint64_t _maskedLayers = 0;
    std::uint64_t _maskedMarking = 0;
    size_t _gapCount = 0;
    /// The nodes of the renderers that draw their descendants.
    std::vector<const Node*> _groups;
    /// Counts the markings of the nodes that groups draw. Each marks them with its number, since nodes move between
    /// parents: a board's thousands of renderers then learn whether a group draws them at a glance.
    std::uint64_t _markingNumber = 0;
    /// `Node::ShapeChanges` as it was at the last marking.
    std::uint64_t _markedShape = 0;
    bool _areGroupsChanged = true;

    std::vector<Queued> _queue;
    std::vector<Queued> _sortScratch;
    /// By the cameras' places in the drawing order.
    std::vector<LastSort> _lastSorts;
    SpriteAtlas _atlas;
    Frame _frame;
    Frame _previous;
    /// Whether `_frame` is what the window shows.
    bool _isShown = false;
};

} // namespace engine
