#pragma once

#include "engine/render/Frame.h"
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

    void RecordCamera(const Camera& camera, Frame& frame);
    void FillQueue(const Camera& camera, const Viewpoint& view);
    void SortQueue();
    /// Lists the nodes that the groups draw: each group's own and those below it.
    void FindGroupMembers();
    bool IsDrawnByAnother(const Renderer& renderer) const;
    void CloseGaps();

    std::vector<Camera*> _cameras;
    /// In the order they were enabled, with nulls for those disabled since the gaps were last closed.
    std::vector<Renderer*> _renderers;
    size_t _gapCount = 0;
    /// The nodes of the renderers that draw their descendants.
    std::vector<const Node*> _groups;
    /// Sorted; made again for every picture, since nodes move between parents.
    std::vector<const Node*> _groupMembers;

    std::vector<Queued> _queue;
    std::vector<Queued> _sortScratch;
    SpriteAtlas _atlas;
    Frame _frame;
    Frame _previous;
    /// Whether `_frame` is what the window shows.
    bool _isShown = false;
};

} // namespace engine
