#pragma once

#include "engine/core/Color.h"
#include "engine/render/Layers.h"
#include "engine/render/Ray.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its node's forward axis and fills the screen. Every enabled camera draws, lowest order first.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. The z of either is
/// the distance in front of the camera.
class Camera : public Component {
public:
    /// The enabled camera that draws first, or null.
    static Camera* Main();

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic);
    /// Half the height of the view, in world units. An orthographic camera also sees what is behind it.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// From top to bottom, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// The screen's width over its height.
    float Aspect() const;

    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers);
    int Order() const { return _order; }
    void SetOrder(int order);
    /// Makes sure that `overlay` is drawn over this camera.
    void Stack(Camera& overlay) const;
    /// The screen starts as the background of the first camera that has one; black when none has.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color);

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ViewportRay(Vec2 viewport) const;
    Ray ScreenRay(Vec2 screen) const;

    Viewpoint View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a depth.
    Vec2 HalfExtent(float depth) const;

    bool _isOrthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    LayerMask _layers = AllLayers;
    int _order = 0;
    std::optional<Color> _background;
};

} // namespace engine
